#include "views/components/text_sizes.hpp"

#include <cmath>

namespace varnolith {

float text_size_factor(TextSize size) {
    switch (size) {
        case TextSize::Small:
            return 0.85f;
        case TextSize::Medium:
            return 1.0f;
        case TextSize::Large:
            return 1.15f;
        case TextSize::ExtraLarge:
            return 1.3f;
    }
    return 1.0f;
}

std::uint16_t text_size_scale(std::uint16_t base, TextSize size) {
    // Float on purpose: 13 x 1.15 must land on 14.95 as the sizes were chosen, not on a double.
    return static_cast<std::uint16_t>(
        std::lround(static_cast<float>(base) * text_size_factor(size)));
}

std::uint16_t text_size_step(std::uint16_t first, std::uint16_t step, TextSize size) {
    return static_cast<std::uint16_t>(first + step * static_cast<std::uint16_t>(size));
}

}  // namespace varnolith
