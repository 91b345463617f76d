#include "views/onboarding/wizard_colour.hpp"

#include <charconv>
#include <cstdint>

namespace varnolith {
namespace {

constexpr std::uint8_t unreadable_pair = 128;

// Two hexadecimal digits, or a '+' sign and one digit.
std::uint8_t read_pair(std::string_view pair) {
    if (pair.front() == '+') pair.remove_prefix(1);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
    if (error != std::errc{} || end != pair.data() + pair.size()) return unreadable_pair;
    return static_cast<std::uint8_t>(value);
}

}  // namespace

ui::Color wizard_hex_colour(std::string_view text) {
    while (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6) return {0.5f, 0.5f, 0.5f, 1};
    const auto channel = [&](std::size_t at) { return read_pair(text.substr(at, 2)) / 255.0f; };
    return {channel(0), channel(2), channel(4), 1};
}

}  // namespace varnolith
