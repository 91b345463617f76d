#include "ui/color_text.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace varnolith::ui {
namespace {

int component_byte(float component) {
    return static_cast<int>(std::clamp(std::lround(component * 255.0f), 0L, 255L));
}

std::optional<int> hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

}  // namespace

std::string to_hex_text(Color colour) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02X%02X%02X", component_byte(colour.r),
                  component_byte(colour.g), component_byte(colour.b));
    return text.data();
}

std::optional<Color> try_parse_hex_colour(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of('#'), text.size()));
    if (text.size() != 6) return std::nullopt;
    std::array<float, 3> components{};
    for (std::size_t i = 0; i < components.size(); ++i) {
        const auto high = hex_digit(text[2 * i]);
        const auto low = hex_digit(text[2 * i + 1]);
        if (!high || !low) return std::nullopt;
        components[i] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return Color{components[0], components[1], components[2], 1};
}

}  // namespace varnolith::ui
