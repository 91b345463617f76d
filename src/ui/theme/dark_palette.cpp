/*
 * Supplies the dark theme as one shared constant: palette roles as fractions from 0 to 1, toolkit
 * colours as 24-bit hex, and translucent tints. Styles built on roles read these values when they
 * are drawn, so a number changed here reaches them without edits to the styles. Looks that name a
 * fixed colour don't follow it.
 */
#include "ui/theme/theme.hpp"

namespace varnolith::ui {

const Theme& Theme::dark() {
    // Built on the first call and only once, even when threads race to it. The initialisers have
    // to stay in the order the members are declared, or the code won't compile. `surface_muted`
    // and `border` hold the same value here, so a `border` line around a muted fill blends into
    // that fill.
    static const Theme theme{
        .kind = ThemeKind::Dark,
        .palette = {.background = {0.059f, 0.059f, 0.059f, 1},
                    .surface = {0.067f, 0.094f, 0.153f, 1},
                    .surface_muted = {0.122f, 0.161f, 0.216f, 1},
                    .border = {0.122f, 0.161f, 0.216f, 1},
                    .border_strong = {0.216f, 0.255f, 0.318f, 1},
                    .text = {0.976f, 0.98f, 0.984f, 1},
                    .text_muted = {0.612f, 0.639f, 0.686f, 1},
                    .text_faint = {0.42f, 0.447f, 0.502f, 1},
                    .primary = {0.231f, 0.51f, 0.965f, 1},
                    .primary_hover = {0.145f, 0.388f, 0.922f, 1},
                    .highlight = {0.118f, 0.227f, 0.373f, 1}},
        .toolkit = {.background = Color::from_hex(0x202225),
                    .text = Color::from_hex(0xE5E5E5),
                    .weak_background = Color::from_hex(0x656666),
                    .weak_background_text = Color::from_hex(0xFFFFFF),
                    .strong_background = Color::from_hex(0x9A9A9B),
                    .primary = Color::from_hex(0x5E7CE2),
                    .weak_primary = Color::from_hex(0x4C64B5),
                    .strong_primary = Color::from_hex(0x3359DA),
                    .strong_primary_text = Color::from_hex(0xFFFFFF),
                    .secondary = Color::from_hex(0x727373),
                    .secondary_text = Color::from_hex(0xFFFFFF),
                    .strong_secondary = Color::from_hex(0xA1A1A1),
                    .danger = Color::from_hex(0xC3423F),
                    .danger_text = Color::from_hex(0xFFFFFF),
                    .strong_danger = Color::from_hex(0xCF6866),
                    .weak_danger = Color::from_hex(0x9C3836)},
        .tints = {.info = {0.0f, 0.6f, 1.0f, 0.15f},
                  .warning = {1.0f, 0.5f, 0.0f, 0.15f},
                  .success = {0.133f, 0.773f, 0.369f, 0.15f},
                  .primary = {0.231f, 0.51f, 0.965f, 0.15f}},
    };
    return theme;
}

}  // namespace varnolith::ui
