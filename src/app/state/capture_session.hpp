#pragma once

// A screen capture of one item: choosing a screen or window, the countdown, the picture and its
// annotations.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "models/annotation.hpp"
#include "ui/node.hpp"

namespace varnolith {

// The shape between a press and its release. The dragged shapes run from where the button went
// down to the last position seen.
namespace in_progress {
struct Arrow {
    ImagePoint start, current;
    bool operator==(const Arrow&) const = default;
};
struct Rectangle {
    ImagePoint start, current;
    bool operator==(const Rectangle&) const = default;
};
struct Ellipse {
    ImagePoint start, current;
    bool operator==(const Ellipse&) const = default;
};
struct Blur {
    ImagePoint start, current;
    bool operator==(const Blur&) const = default;
};
struct Freehand {
    std::vector<ImagePoint> points;
    bool operator==(const Freehand&) const = default;
};
// Where a Text-tool press placed the text.
struct TextPoint {
    ImagePoint position;
    bool operator==(const TextPoint&) const = default;
};
}  // namespace in_progress

using ShapeInProgress =
    std::variant<in_progress::Arrow, in_progress::Rectangle, in_progress::Ellipse,
                 in_progress::Blur, in_progress::Freehand, in_progress::TextPoint>;

// The finished shapes drawn once for one canvas size, so moving the pointer redraws only the
// shape in progress. Filled while drawing and emptied by every change of the shapes.
struct AnnotationLayerCache {
    float width = 0, height = 0;
    std::optional<std::vector<ui::draw::Command>> commands;  // none: to be drawn
};

// The defaults are the values of a session that has just opened for an item.
struct CaptureSession {
    std::string item_id;
    bool picking = true;  // the target picker is shown
    std::vector<CaptureMonitor> monitors;
    std::vector<CaptureWindow> windows;
    bool countdown_requested = false;
    std::uint32_t countdown_seconds = 0;
    std::optional<CaptureTarget> target;  // waiting for the countdown or the layer to go
    // The layer is off screen until the picture is taken, so the picture does not show it.
    bool grabbing = false;
    std::shared_ptr<const CapturedImage> image;    // none until the picture arrives
    std::shared_ptr<const ui::RgbaImage> preview;  // the picture as the view shows it

    AnnotationTool tool = AnnotationTool::Select;
    std::uint8_t colour_index = 0;
    float stroke_width = 3.0f;
    float zoom = 1.0f;
    std::vector<AnnotationShape> shapes;  // oldest first, drawn in this order
    std::optional<ShapeInProgress> shape_in_progress;
    bool text_entry_open = false;
    std::string text_input;
    std::shared_ptr<AnnotationLayerCache> canvas_cache = std::make_shared<AnnotationLayerCache>();

    std::uint64_t serial = 0;  // tells this session apart from those opened before it
    bool saving = false;       // a save of this session runs; Save waits for its answer
};

}  // namespace varnolith
