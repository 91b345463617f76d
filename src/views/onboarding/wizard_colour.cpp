#include "views/onboarding/wizard_colour.hpp"

#include "ui/color_text.hpp"

namespace varnolith {

ui::Color wizard_hex_colour(std::string_view text) {
    while (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6) return {0.5f, 0.5f, 0.5f, 1};
    // A pair that does not read is mid grey in that channel.
    const auto channel = [&](std::size_t at) {
        return static_cast<float>(ui::read_hex_pair(text.substr(at, 2)).value_or(128)) / 255.0f;
    };
    return {channel(0), channel(2), channel(4), 1};
}

}  // namespace varnolith
