/*
 * Small constexpr value types for describing a layout: a Length asks for space along one axis,
 * Padding and Alignment adjust it, and Point, Size and Rect carry plain coordinates. They own
 * nothing and compare member by member, so they can be copied freely and tested for change. A
 * Length is a tag plus one float, and the tag decides whether that float is pixels, a share or
 * nothing.
 */
#pragma once

// Sizes, paddings and alignments of the layout, with iced's meaning.

#include <cstdint>
#include <limits>

namespace varnolith::ui {

// Infinity exceeds every finite width, so std::min against it returns the other operand and an
// unset maximum needs no special case.
inline constexpr float unbounded = std::numeric_limits<float>::infinity();

class Length {
public:
    enum class Kind : std::uint8_t { Shrink, Fill, FillPortion, Fixed };

    static constexpr Length shrink() { return {Kind::Shrink, 0}; }
    static constexpr Length fill() { return {Kind::Fill, 1}; }
    // A portion of 0 keeps its kind but has a fill factor of 0, so is_fill() is false and fluid()
    // gives Shrink.
    static constexpr Length fill_portion(std::uint16_t n) { return {Kind::FillPortion, float(n)}; }
    static constexpr Length fixed(float px) { return {Kind::Fixed, px}; }
    constexpr Length(float px) : Length(Kind::Fixed, px) {}  // NOLINT: a number is a fixed size

    constexpr Kind kind() const { return kind_; }
    constexpr float value() const { return value_; }
    // 0 for lengths that do not fill; the share of the remaining space otherwise.
    constexpr float fill_factor() const {
        return kind_ == Kind::Fill || kind_ == Kind::FillPortion ? value_ : 0;
    }
    constexpr bool is_fill() const { return fill_factor() > 0; }
    // A filling length becomes plain Fill, any other Shrink: what a parent inherits.
    constexpr Length fluid() const { return is_fill() ? fill() : shrink(); }
    // Kinds count as well as values: Fill and FillPortion(1) differ although both have a fill
    // factor of 1.
    friend constexpr bool operator==(const Length&, const Length&) = default;

private:
    constexpr Length(Kind kind, float value) : kind_(kind), value_(value) {}
    Kind kind_;
    float value_;
};

inline constexpr Length Fill = Length::fill();
inline constexpr Length Shrink = Length::shrink();
constexpr Length FillPortion(std::uint16_t n) { return Length::fill_portion(n); }
constexpr Length Fixed(float px) { return Length::fixed(px); }

struct Padding {
    float top = 0, right = 0, bottom = 0, left = 0;

    constexpr Padding() = default;
    constexpr Padding(float all) : top(all), right(all), bottom(all), left(all) {}  // NOLINT
    // Padding(4, 8) puts 4 above and below and 8 on each side, so vertical() is 8 and horizontal()
    // is 16.
    constexpr Padding(float vertical, float horizontal)
        : top(vertical), right(horizontal), bottom(vertical), left(horizontal) {}
    constexpr Padding(float t, float r, float b, float l) : top(t), right(r), bottom(b), left(l) {}

    constexpr float horizontal() const { return left + right; }
    constexpr float vertical() const { return top + bottom; }
    friend constexpr bool operator==(const Padding&, const Padding&) = default;
};

enum class Alignment : std::uint8_t { Start, Center, End };
inline constexpr Alignment Start = Alignment::Start;
inline constexpr Alignment Center = Alignment::Center;
inline constexpr Alignment End = Alignment::End;

struct Point {
    float x = 0, y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Size {
    float width = 0, height = 0;
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool contains(Point p) const {
        // The right and bottom edges are outside, so a point on the edge shared by two adjacent
        // rects belongs to one of them.
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace varnolith::ui
