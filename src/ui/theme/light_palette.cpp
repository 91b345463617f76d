/*
 * Supplies the light theme as one shared constant with the same roles as the dark one, so a style
 * written against roles works with either. Text steps towards the page as it gets less important:
 * the red channel goes 0.067, 0.42, 0.612 against a background of 0.976.
 */
#include "ui/theme/theme.hpp"

namespace varnolith::ui {

// The object is a local static, so the returned reference stays valid between calls and callers
// need not copy it.
const Theme& Theme::light() {
    // The info and warning tints are translucent at 0.25 and let what lies beneath show through,
    // while success and primary have alpha 1 and cover it. `Paint::at` replaces these alphas
    // rather than scaling them: 0.5 on the info tint gives 0.5, not 0.125.
    static const Theme theme{
        .kind = ThemeKind::Light,
        .palette = {.background = {0.976f, 0.98f, 0.984f, 1},
                    .surface = {1.0f, 1.0f, 1.0f, 1},
                    .surface_muted = {0.949f, 0.957f, 0.965f, 1},
                    .border = {0.898f, 0.906f, 0.922f, 1},
                    .border_strong = {0.82f, 0.835f, 0.859f, 1},
                    .text = {0.067f, 0.094f, 0.153f, 1},
                    .text_muted = {0.42f, 0.447f, 0.502f, 1},
                    .text_faint = {0.612f, 0.639f, 0.686f, 1},
                    .primary = {0.145f, 0.388f, 0.922f, 1},
                    .primary_hover = {0.114f, 0.306f, 0.847f, 1},
                    .highlight = {0.22f, 0.455f, 0.89f, 1}},
        .toolkit = {.background = Color::from_hex(0xFFFFFF),
                    .text = Color::from_hex(0x000000),
                    .weak_background = Color::from_hex(0xEDEDED),
                    .weak_background_text = Color::from_hex(0x000000),
                    .strong_background = Color::from_hex(0xCBCBCB),
                    .primary = Color::from_hex(0x5E7CE2),
                    .weak_primary = Color::from_hex(0xB6BFEE),
                    .strong_primary = Color::from_hex(0x3359DA),
                    .strong_primary_text = Color::from_hex(0xFFFFFF),
                    .secondary = Color::from_hex(0xE7E7E7),
                    .secondary_text = Color::from_hex(0x000000),
                    .strong_secondary = Color::from_hex(0xC5C5C5),
                    .danger = Color::from_hex(0xC3423F),
                    .danger_text = Color::from_hex(0xFFFFFF),
                    .strong_danger = Color::from_hex(0xCF6866),
                    .weak_danger = Color::from_hex(0xDEB0AF)},
        .tints = {.info = {0.0f, 0.6f, 1.0f, 0.25f},
                  .warning = {1.0f, 0.5f, 0.0f, 0.25f},
                  .success = {0.937f, 0.988f, 0.953f, 1},
                  .primary = {0.937f, 0.949f, 0.996f, 1}},
    };
    return theme;
}

}  // namespace varnolith::ui
