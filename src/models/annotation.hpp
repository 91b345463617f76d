#pragma once

// A captured picture, the screens and windows offered for capturing, and the annotation shapes
// drawn over a picture. Shape coordinates are image pixels; the display zoom never reaches them.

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

    bool operator==(const CaptureMonitor&) const = default;
};

struct CaptureWindow {
    std::string title;
    std::string app_name;
    std::uint32_t id = 0;  // position among the windows offered
    std::uint32_t width = 0, height = 0;

    bool operator==(const CaptureWindow&) const = default;
};

// A position in the list offered; capturing lists again and takes the entry at that position.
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

}  // namespace varnolith
