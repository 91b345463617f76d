/*
 * Converts between colours and hexadecimal text. Both whole-colour readers share one pass that
 * yields three optional components, and differ in what they do with the gaps: the strict one
 * rejects the text, the lenient one fills them from the fallback. The single-pair reader stands
 * apart and shares just the digit lookup.
 */
#include "ui/color_text.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace varnolith::ui {
namespace {

int component_byte(float component) {
    // Rounded first, then clamped: 0.5 gives 127.5 and so 128, while 1.2 gives 306 and so 255.
    return static_cast<int>(std::clamp(std::lround(component * 255.0f), 0L, 255L));
}

std::optional<int> hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Each pair read alone, so that a caller can fall back per component; `six_bytes` tells
// whether the text had the length of one.
std::array<std::optional<float>, 3> hex_colour_pairs(std::string_view text, bool& six_bytes) {
    // A text of nothing but '#' finds no other character; the min turns that npos into the full
    // length and leaves the text empty.
    text.remove_prefix(std::min(text.find_first_not_of('#'), text.size()));
    std::array<std::optional<float>, 3> components{};
    six_bytes = text.size() == 6;
    if (!six_bytes) return components;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const auto high = hex_digit(text[2 * i]);
        const auto low = hex_digit(text[2 * i + 1]);
        // "#3BZZF6" gives 59/255, none and 246/255.
        if (high && low) components[i] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return components;
}

}  // namespace

std::optional<std::uint8_t> read_hex_pair(std::string_view pair) {
    if (pair.size() != 2) return std::nullopt;
    const auto low = hex_digit(pair[1]);
    if (!low) return std::nullopt;
    // The low digit has already been checked, so "+F" gives 15 while "F+" and "++" give none.
    if (pair[0] == '+') return static_cast<std::uint8_t>(*low);
    const auto high = hex_digit(pair[0]);
    if (!high) return std::nullopt;
    return static_cast<std::uint8_t>(*high * 16 + *low);
}

std::string to_hex_text(Color colour) {
    // Seven characters and the terminating null.
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02X%02X%02X", component_byte(colour.r),
                  component_byte(colour.g), component_byte(colour.b));
    return text.data();
}

std::optional<Color> try_parse_hex_colour(std::string_view text) {
    bool six_bytes = false;
    const auto pairs = hex_colour_pairs(text, six_bytes);
    // A wrong length leaves all three empty, so this test covers it too.
    if (!pairs[0] || !pairs[1] || !pairs[2]) return std::nullopt;
    return Color{*pairs[0], *pairs[1], *pairs[2], 1};
}

Color parse_hex_colour(std::string_view text, Color fallback) {
    bool six_bytes = false;
    const auto pairs = hex_colour_pairs(text, six_bytes);
    // The fallback's own alpha is dropped here, as the result is opaque on every path.
    if (!six_bytes) return Color{fallback.r, fallback.g, fallback.b, 1};
    return Color{pairs[0].value_or(fallback.r), pairs[1].value_or(fallback.g),
                 pairs[2].value_or(fallback.b), 1};
}

}  // namespace varnolith::ui
