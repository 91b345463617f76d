/*
 * A plain value type whose operations return new colours and work in constant expressions. Alpha
 * is kept apart from the other components, which are not premultiplied by it, and nothing here
 * clamps to the range.
 */
#pragma once

// A colour as four floats in 0..1, the way styles and palettes write them.

#include <cstdint>

namespace varnolith::ui {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color transparent() { return {0, 0, 0, 0}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    // From 0xRRGGBB.
    static constexpr Color from_hex(std::uint32_t rgb, float alpha = 1) {
        // 0x3B82F6 gives 59, 130 and 246 over 255; bits above the lowest 24 are masked off.
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                static_cast<float>(rgb & 0xff) / 255.0f, alpha};
    }

    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color scale_alpha(float factor) const { return {r, g, b, a * factor}; }
    constexpr bool is_visible() const { return a > 0; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace varnolith::ui
