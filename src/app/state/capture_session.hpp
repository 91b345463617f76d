#pragma once

// A screen capture of one item: choosing a screen or window, the countdown, the picture and its
// annotations. Shape coordinates are image pixels; the display zoom never reaches them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ui/length.hpp"

namespace varnolith {

namespace ui {
struct RgbaImage;
}

struct CaptureMonitor {
    std::string name;
    std::uint32_t id = 0;  // position in the display list
    std::uint32_t width = 0, height = 0;
    bool primary = false;

    bool operator==(const CaptureMonitor&) const = default;
};

struct CaptureWindow {
    std::string title;
    std::string app_name;
    std::uint32_t id = 0;  // position among the windows offered
    std::uint32_t width = 0, height = 0;

    bool operator==(const CaptureWindow&) const = default;
};

// A position in the list offered, not a system identifier: capturing lists again and takes the
// entry at that position.
struct CaptureTarget {
    enum class Kind : std::uint8_t { Monitor, Window };
    Kind kind = Kind::Monitor;
    std::uint32_t id = 0;

    bool operator==(const CaptureTarget&) const = default;
};

struct CapturedImage {
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom

    bool operator==(const CapturedImage&) const = default;
};

enum class AnnotationTool : std::uint8_t {
    Select,
    Text,
    Arrow,
    Rectangle,
    Ellipse,
    Freehand,
    Blur
};

namespace shape {
struct Arrow {
    ui::Point start, end;  // tail and head
    float width = 0;
    std::uint8_t colour = 0;
    bool operator==(const Arrow&) const = default;
};
struct Rectangle {
    ui::Point min, max;
    float width = 0;
    std::uint8_t colour = 0;
    bool filled = false;
    bool operator==(const Rectangle&) const = default;
};
struct Ellipse {
    ui::Point centre;
    float radius_x = 0, radius_y = 0;
    float width = 0;
    std::uint8_t colour = 0;
    bool filled = false;
    bool operator==(const Ellipse&) const = default;
};
struct Freehand {
    std::vector<ui::Point> points;  // in drawing order
    float width = 0;
    std::uint8_t colour = 0;
    bool operator==(const Freehand&) const = default;
};
struct Blur {
    ui::Point min, max;
    float strength = 0;
    bool operator==(const Blur&) const = default;
};
struct Text {
    std::string text;
    ui::Point position;  // top left of the text
    float size = 0;
    std::uint8_t colour = 0;
    bool operator==(const Text&) const = default;
};
}  // namespace shape

// Colours are indexes into the fixed table of six annotation colours.
using AnnotationShape = std::variant<shape::Arrow, shape::Rectangle, shape::Ellipse,
                                     shape::Freehand, shape::Blur, shape::Text>;

// The shape between a press and its release. The dragged shapes run from where the button went
// down to the last position seen.
namespace in_progress {
struct Arrow {
    ui::Point start, current;
    bool operator==(const Arrow&) const = default;
};
struct Rectangle {
    ui::Point start, current;
    bool operator==(const Rectangle&) const = default;
};
struct Ellipse {
    ui::Point start, current;
    bool operator==(const Ellipse&) const = default;
};
struct Blur {
    ui::Point start, current;
    bool operator==(const Blur&) const = default;
};
struct Freehand {
    std::vector<ui::Point> points;
    bool operator==(const Freehand&) const = default;
};
// Where a Text-tool press placed the text.
struct TextPoint {
    ui::Point position;
    bool operator==(const TextPoint&) const = default;
};
}  // namespace in_progress

using ShapeInProgress =
    std::variant<in_progress::Arrow, in_progress::Rectangle, in_progress::Ellipse,
                 in_progress::Blur, in_progress::Freehand, in_progress::TextPoint>;

// The defaults are the values of a session that has just opened for an item.
struct CaptureSession {
    std::string item_id;
    bool picking = true;  // the target picker is shown
    std::vector<CaptureMonitor> monitors;
    std::vector<CaptureWindow> windows;
    bool countdown_requested = false;
    std::uint32_t countdown_seconds = 0;
    std::optional<CaptureTarget> target;  // waiting for the countdown to end
    std::optional<CapturedImage> image;
    std::shared_ptr<const ui::RgbaImage> preview;  // the picture as the view shows it

    AnnotationTool tool = AnnotationTool::Select;
    std::uint8_t colour_index = 0;
    float stroke_width = 3.0f;
    float zoom = 1.0f;
    std::vector<AnnotationShape> shapes;  // oldest first, drawn in this order
    std::optional<ShapeInProgress> shape_in_progress;
    bool text_entry_open = false;
    std::string text_input;
};

}  // namespace varnolith
