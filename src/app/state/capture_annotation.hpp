#pragma once

// What pointer input, the text entry and the zoom do to the annotations of a capture session.
// Shapes are kept in image pixels; the zoom only scales how they are shown.

#include <cstdint>

#include "app/state/capture_session.hpp"

namespace varnolith {

inline constexpr float min_annotation_zoom = 0.25f;
inline constexpr float max_annotation_zoom = 3.0f;
inline constexpr float min_stroke_width = 1.0f;
inline constexpr float max_stroke_width = 64.0f;

// A press starts the shape of the selected tool, moves extend it and the release stores it with
// the colour and width in effect then.
void handle_annotation_input(CaptureSession& session, const CanvasInput& input);

// Stores the placed text when there is one and some text was typed; closes the entry either way.
void commit_text_annotation(CaptureSession& session);

// The scale at which a picture first shows: fitted into 1000 by 700, never enlarged.
float capture_fit_zoom(std::uint32_t width, std::uint32_t height);

// Within the range the zoom control keeps.
float clamp_annotation_zoom(float zoom);

// Within 1 to 64, or none for a value that is no number.
std::optional<float> checked_stroke_width(float width);

// The finished shapes changed: they are drawn again on the next pass.
void forget_drawn_shapes(CaptureSession& session);

}  // namespace varnolith
