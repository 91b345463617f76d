/*
 * Measures how well one colour reads on another and shifts a text colour until it reads well
 * enough. Translucent colours are flattened first, because the luminance formula ignores alpha;
 * the search then mixes the flattened text towards black or white and measures each candidate
 * against the same base.
 */
#include "ui/contrast.hpp"

#include <algorithm>
#include <cmath>

namespace varnolith::ui {
namespace {

Color mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, 1};
}

}  // namespace

Color over(Color top, Color bottom) {
    const float a = top.a;
    return {top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a),
            top.b * a + bottom.b * (1 - a), 1};
}

float luminance(Color c) {
    auto channel = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

float contrast(Color a, Color b) {
    const float x = luminance(a), y = luminance(b);
    // Taking the larger over the smaller makes the argument order irrelevant, and the 0.05 keeps
    // the divisor above zero for black.
    return (std::max(x, y) + 0.05f) / (std::min(x, y) + 0.05f);
}

float legible_ratio(float size, bool bold) {
    return size >= 24 || (bold && size >= 18.66f) ? 3 : 4.5f;
}

Color legible(Color text, Color behind, float ratio) {
    const Color base = over(behind, Color::black());  // the backdrop is opaque
    const Color drawn = over(text, base);
    if (contrast(drawn, base) >= ratio) return drawn;
    const Color towards = contrast(Color::black(), base) >= contrast(Color::white(), base)
                              ? Color::black()
                              : Color::white();
    // The least step towards black or white that reads: contrast grows along the way.
    float lo = 0, hi = 1;
    // Sixteen halvings narrow the step to 1/65536. hi moves only to a mix that reached the ratio,
    // so a ratio out of reach leaves it at 1, the full black or white.
    for (int i = 0; i < 16; ++i) {
        const float mid = (lo + hi) / 2;
        (contrast(mix(drawn, towards, mid), base) >= ratio ? hi : lo) = mid;
    }
    return mix(drawn, towards, hi);
}

}  // namespace varnolith::ui
