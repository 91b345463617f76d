#pragma once

// The annotations as the canvas over the captured picture shows them: a preview of what the saved
// PNG holds, scaled by the zoom. Ellipses show as circles and blur regions as a grey veil.

#include <vector>

#include "app/state/capture_session.hpp"
#include "ui/node.hpp"

namespace varnolith {

// The colour of an annotation colour index.
ui::Color annotation_colour(std::uint8_t index);

// The finished shapes, reused from the session's cache while it was drawn for this size, then the
// shape in progress, drawn anew.
std::vector<ui::draw::Command> draw_annotations(const CaptureSession& session, ui::Size canvas);

// The open head of an arrow: two wings 4 widths long, 30 degrees off the shaft either side.
void draw_arrowhead(std::vector<ui::draw::Command>& frame, ui::Color colour, ui::Point tail,
                    ui::Point tip, float width);

}  // namespace varnolith
