/*
 * Turns a theme, and sometimes a flag or a colour, into the colour of an icon or the parts of a
 * check box. Plain functions look their colour up at once; the ones returning a function capture a
 * `Paint` and look it up when that function is called, so they follow a theme change but keep the
 * flag they were built with.
 */
#include "ui/theme/icon_styles.hpp"

#include "ui/theme/paint.hpp"
#include "ui/theme/pulse.hpp"

namespace varnolith::ui::theme {
namespace {

using namespace roles;

}  // namespace

// The `Paint(...)` wrapper lets one macro accept a palette role, a fixed colour or a role with its
// own alpha.
#define VARNOLITH_ICON(name, paint) \
    SvgStyle name(const Theme& theme) { return {.color = Paint(paint)(theme)}; }

VARNOLITH_ICON(muted_icon_style, text_muted)
VARNOLITH_ICON(faint_icon_style, text_faint)
VARNOLITH_ICON(text_icon_style, text)
VARNOLITH_ICON(toolkit_text_icon_style, toolkit_text)
VARNOLITH_ICON(white_icon_style, white)
VARNOLITH_ICON(dim_white_icon_style, white.at(0.8f))
VARNOLITH_ICON(grey_icon_style, hex(0x808080))
VARNOLITH_ICON(pending_icon_style, hex(0x999999))
VARNOLITH_ICON(done_icon_style, hex(0x61BA78))
VARNOLITH_ICON(help_icon_style, hex(0xE5BF4D))
VARNOLITH_ICON(delete_icon_style, hex(0xB24040))
VARNOLITH_ICON(edit_icon_style, hex(0x4073B2))
VARNOLITH_ICON(unsaved_icon_style, hex(0xEF4444))

#undef VARNOLITH_ICON

SvgStyleFn tinted_icon_style(Color colour) { return coloured<SvgStyle>(colour); }
SvgStyleFn active_icon_style(bool active) {
    return coloured<SvgStyle>(active ? primary : text_muted);
}
SvgStyleFn selected_tree_icon_style(bool selected) {
    return coloured<SvgStyle>(selected ? primary : text_faint);
}
SvgStyleFn header_icon_style(bool selected) {
    return coloured<SvgStyle>(selected ? white : text_muted);
}
SvgStyleFn annotation_tool_icon_style(bool selected) {
    // The fixed grey becomes a `Paint` so that both branches have one type; it stays the same in
    // both themes.
    return coloured<SvgStyle>(selected ? white : hex(0xB3B3B3));
}

SvgStyleFn pulse_icon_style(bool pulsing, float phase) {
    if (!pulsing) return coloured<SvgStyle>(text_muted);
    // Intensity runs from 0.3 to 1, so alpha runs from 0.79 (0.7 + 0.3 * 0.3) to 1 and the icon
    // never fades out.
    return coloured<SvgStyle>(accent.at(0.7f + 0.3f * pulse_intensity(phase)));
}

CheckboxStyle status_checkbox_style(const Theme& theme, CheckboxStatus status, bool ticked) {
    const Palette& p = theme.palette;
    CheckboxStyle style{.background = ticked ? p.primary : p.surface,
                        .icon_color = Color::white(),
                        .border = {.color = p.border, .width = 1, .radius = Radius::all(4)},
                        .text_color = p.text};
    // Starts from the active look and replaces one part. Disabled overrides the fill chosen by
    // `ticked`, so ticked and unticked boxes then share the muted fill.
    switch (status) {
        case CheckboxStatus::Active:
            break;
        case CheckboxStatus::Hovered:
            style.border.color = p.primary;
            break;
        case CheckboxStatus::Disabled:
            style.background = p.surface_muted;
            break;
    }
    return style;
}

}  // namespace varnolith::ui::theme
