/*
 * Turns a pulse phase into an intensity and lays a glow of that strength over an existing button
 * style, changing it in place.
 */
#include "ui/theme/pulse.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/theme/theme.hpp"

namespace varnolith::ui::theme {

float pulse_intensity(float phase) {
    // Taking the absolute value gives two swells per unit of phase; phase 0.125 gives about 0.79.
    return 0.3f + 0.7f * std::fabs(std::sin(2.0f * std::numbers::pi_v<float> * phase));
}

void add_borderless_glow(ButtonStyle& style, float p) {
    style.text_color = getting_started_accent.with_alpha(0.7f + 0.3f * p);
    style.border.color = getting_started_accent.with_alpha(0.6f * p);
    style.border.width = 2.0f + p;
    style.shadow = {.color = getting_started_accent.with_alpha(0.4f * p), .blur = 6.0f + 6.0f * p};
}

void add_filled_glow(ButtonStyle& style, float p) {
    // A style without a fill stays without one. Channels are capped at 1: at p = 1, 0.8 becomes
    // 1.04 and is cut to 1. The result is opaque whatever alpha the fill had.
    if (style.background) {
        const auto brighten = [p](float c) { return std::min(c * (1.0f + 0.3f * p), 1.0f); };
        const Color base = *style.background;
        style.background = Color{brighten(base.r), brighten(base.g), brighten(base.b), 1};
    }
    style.border.color = getting_started_accent.with_alpha(0.4f * p);
    style.border.width = 2.0f + 2.0f * p;
    style.shadow = {.color = getting_started_accent.with_alpha(0.5f * p), .blur = 8.0f + 8.0f * p};
}

}  // namespace varnolith::ui::theme
