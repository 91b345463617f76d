#pragma once

// A captured picture, the screens and windows offered for capturing, and the annotation shapes
// drawn over a picture. Shape coordinates are image pixels; the display zoom never reaches them.

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace varnolith {

struct ImagePoint {
    float x = 0, y = 0;
    bool operator==(const ImagePoint&) const = default;
};

struct CaptureMonitor {
    std::string name;
    std::uint32_t id = 0;  // position in the display list
    std::uint32_t width = 0, height = 0;
    bool primary = false;
    std::uint64_t system_id = 0;  // what the display system calls it (a RandR output)

    bool operator==(const CaptureMonitor&) const = default;
};

struct CaptureWindow {
    std::string title;
    std::string app_name;
    std::uint32_t id = 0;  // position among the windows offered
    std::uint32_t width = 0, height = 0;
    std::uint64_t system_id = 0;  // what the display system calls it (a window id)

    bool operator==(const CaptureWindow&) const = default;
};

// A position in the list offered and the system identity of the entry there: capturing takes
// that very screen or window, or fails when it is gone, rather than whatever moved into its place.
struct CaptureTarget {
    enum class Kind : std::uint8_t { Monitor, Window };
    Kind kind = Kind::Monitor;
    std::uint32_t id = 0;
    std::uint64_t system_id = 0;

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
    ImagePoint start, end;  // tail and head
    float width = 0;
    std::uint8_t colour = 0;
    bool operator==(const Arrow&) const = default;
};
struct Rectangle {
    ImagePoint min, max;
    float width = 0;
    std::uint8_t colour = 0;
    bool filled = false;
    bool operator==(const Rectangle&) const = default;
};
struct Ellipse {
    ImagePoint centre;
    float radius_x = 0, radius_y = 0;
    float width = 0;
    std::uint8_t colour = 0;
    bool filled = false;
    bool operator==(const Ellipse&) const = default;
};
struct Freehand {
    std::vector<ImagePoint> points;  // in drawing order
    float width = 0;
    std::uint8_t colour = 0;
    bool operator==(const Freehand&) const = default;
};
struct Blur {
    ImagePoint min, max;
    float strength = 0;
    bool operator==(const Blur&) const = default;
};
struct Text {
    std::string text;
    ImagePoint position;  // top left of the text
    float size = 0;
    std::uint8_t colour = 0;
    bool operator==(const Text&) const = default;
};
}  // namespace shape

// Colours are indexes into the fixed table of six annotation colours.
using AnnotationShape = std::variant<shape::Arrow, shape::Rectangle, shape::Ellipse,
                                     shape::Freehand, shape::Blur, shape::Text>;

struct AnnotationColour {
    float red = 0, green = 0, blue = 0;  // opaque
};

// Red, yellow, green, blue, near-black and near-white; shapes store an index into it.
inline constexpr std::array<AnnotationColour, 6> ANNOTATION_COLOURS{{
    {0.92f, 0.24f, 0.24f},
    {0.95f, 0.77f, 0.06f},
    {0.15f, 0.68f, 0.38f},
    {0.20f, 0.47f, 0.96f},
    {0.10f, 0.10f, 0.10f},
    {0.95f, 0.95f, 0.95f},
}};

// One pointer event over the annotation canvas, in image pixels.
struct CanvasInput {
    enum class Kind : std::uint8_t { Pressed, Moved, Released };
    Kind kind = Kind::Pressed;
    ImagePoint point;

    bool operator==(const CanvasInput&) const = default;
};

}  // namespace varnolith
