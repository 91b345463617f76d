/*
 * Gives texts their colour, from a theme role or from a fixed colour that stays the same in both
 * themes. Functions taking a flag or a backdrop make their choice once, when called, and return a
 * function that resolves the chosen paint against the theme it is drawn with.
 */
#include "ui/theme/text_styles.hpp"

#include "ui/theme/paint.hpp"

namespace varnolith::ui::theme {
namespace {

using namespace roles;

}  // namespace

// Wrapping the argument in `Paint` lets roles and plain colours go through the same lookup.
#define VARNOLITH_TEXT(name, paint) \
    TextStyle name(const Theme& theme) { return {.color = Paint(paint)(theme)}; }

VARNOLITH_TEXT(body_text_style, text)
VARNOLITH_TEXT(muted_text_style, text_muted)
VARNOLITH_TEXT(faint_text_style, text_faint)
VARNOLITH_TEXT(white_text_style, white)
VARNOLITH_TEXT(accent_text_style, primary)
VARNOLITH_TEXT(error_text_style, hex(0xE54D4D))
VARNOLITH_TEXT(danger_text_style, hex(0xEF4444))
VARNOLITH_TEXT(alert_text_style, level_colors.error)
VARNOLITH_TEXT(warning_text_style, level_colors.warning)
VARNOLITH_TEXT(pending_text_style, hex(0xF59E0B))
VARNOLITH_TEXT(caution_text_style, hex(0xE59933))
VARNOLITH_TEXT(success_text_style, hex(0x22C55E))
VARNOLITH_TEXT(epic_text_style, hex(0x8B5CF6))
VARNOLITH_TEXT(wizard_accent_text_style, accent)
VARNOLITH_TEXT(hint_text_style, hex(0x808080))
VARNOLITH_TEXT(soft_white_text_style, white.at(0.8f))
VARNOLITH_TEXT(faded_white_text_style, white.at(0.7f))
VARNOLITH_TEXT(toolkit_text_style, toolkit_text)
VARNOLITH_TEXT(toolkit_danger_text_style, toolkit_danger)
VARNOLITH_TEXT(toolkit_strong_background_text_style, black)

#undef VARNOLITH_TEXT

TextStyleFn contrast_text_style(Color backdrop) {
    // The weights add up to 1, so channels from 0 to 1 give a result from 0 to 1. Hex 22C55E gives
    // about 0.54 and gets black text; a value of exactly 0.5 gets white. Alpha is not counted, so
    // a translucent backdrop is judged as if it were opaque.
    const float luminance = 0.299f * backdrop.r + 0.587f * backdrop.g + 0.114f * backdrop.b;
    return coloured<TextStyle>(luminance > 0.5f ? Color::black() : Color::white());
}

TextStyleFn choice_label_text_style(bool selected) {
    return coloured<TextStyle>(selected ? white : text);
}
TextStyleFn tab_label_text_style(bool selected) {
    return coloured<TextStyle>(selected ? text : text_muted);
}
TextStyleFn toggle_state_text_style(bool on) {
    return coloured<TextStyle>(on ? Paint(hex(0x22C55E)) : text_faint);
}
// A set flag gives the fainter of the two colours.
TextStyleFn status_row_text_style(bool flag) {
    return coloured<TextStyle>(flag ? text_faint : text_muted);
}

}  // namespace varnolith::ui::theme
