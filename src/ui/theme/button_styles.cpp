/*
 * Turns a table of constant looks into button style functions. Each VARNOLITH_BUTTON entry becomes
 * a function that hands its look to draw together with the theme and status it was called with. A
 * look holds paints rather than finished colours, and draw evaluates them with that theme, so
 * nothing is carried over from one call to the next. The three functions after the table use no
 * look: they forward to the button namespace, which has its own rules for hovered and disabled
 * buttons.
 */
#include "ui/theme/button_styles.hpp"

#include "ui/theme/button.hpp"
#include "ui/theme/button_look.hpp"

namespace varnolith::ui::theme {
namespace {

using namespace roles;

// Serves as the pressed and disabled change of toolkit_outline_button_style and
// use_external_button_style. Since draw then returns an empty ButtonStyle, the look's own text,
// edge and radius go too: pressing toolkit_outline_button_style drops the
// toolkit_strong_background edge and the radius of 6 and leaves black text on no fill. That
// differs from leaving the status out, as wizard_outline_button_style does with the same resting
// look: there a press keeps the edge and toolkit_text. A fill, text or border set next to the flag
// would have no effect.
constexpr Change plain{.plain = true};
// Must be constexpr because the looks that use it are compile-time constants. It feeds
// dismiss_error_button_style three times, as the text, as the hovered fill through at(0.1f) and as
// the hovered edge through at(0.3f), and trash_button_style once, as the hovered fill. Changing it
// therefore alters both buttons, but not the text of the trash button, which has its own
// hex(0xEF4444) and would have to be changed separately to keep matching.
constexpr Paint alert = level_colors.error;

}  // namespace

// Arguments after the name become designated initializers of ButtonLook, so they must follow its
// field order: fill, text, border, radius, hovered, pressed, disabled. They are variadic because
// braces do not shield commas from the preprocessor: Radius{4, 0, 0, 4} alone splits into four
// arguments. With none, as in bare_button_style, the look has no fill, black text and no edge. A
// status left out draws the look at rest, not the nearest one: pressing primary_button_style goes
// from primary_hover back to primary, while primary_pressable_button_style repeats primary_hover
// under .pressed to hold it.
#define VARNOLITH_BUTTON(name, ...)                             \
    ButtonStyle name(const Theme& theme, ButtonStatus status) { \
        static constexpr ButtonLook look{__VA_ARGS__};          \
        return draw(look, theme, status);                       \
    }

// Filled buttons.
VARNOLITH_BUTTON(primary_button_style, .fill = primary, .text = white, .radius = round(6),
                 .hovered = Change{.fill = primary_hover})
VARNOLITH_BUTTON(primary_pressable_button_style, .fill = primary, .text = white, .radius = round(6),
                 .hovered = Change{.fill = primary_hover}, .pressed = Change{.fill = primary_hover})
// Disabled it greys out, so an "Add" without its input does not look live.
VARNOLITH_BUTTON(small_primary_button_style, .fill = primary, .text = white, .radius = round(4),
                 .hovered = Change{.fill = primary_hover},
                 .disabled = Change{.fill = surface_muted, .text = text_faint})
VARNOLITH_BUTTON(dialog_primary_button_style, .fill = primary, .text = white, .radius = round(4),
                 .hovered = Change{.fill = primary_hover},
                 .disabled = Change{.fill = primary.at(0.5f)})
VARNOLITH_BUTTON(static_primary_button_style, .fill = primary, .text = white, .radius = round(6))
VARNOLITH_BUTTON(violet_button_style, .fill = hex(0x8B5CF6), .text = white, .radius = round(6),
                 .hovered = Change{.fill = hex(0x7C4DEA)})
VARNOLITH_BUTTON(violet_pressable_button_style, .fill = hex(0x8B5CF6), .text = white,
                 .radius = round(6), .hovered = Change{.fill = hex(0x7C4DEA)},
                 .pressed = Change{.fill = hex(0x7C4DEA)})
VARNOLITH_BUTTON(danger_button_style, .fill = hex(0xE54D4D), .text = white, .radius = round(6),
                 .hovered = Change{.fill = hex(0xCC3333)})
VARNOLITH_BUTTON(red_button_style, .fill = hex(0xEF4444), .text = white, .radius = round(6),
                 .hovered = Change{.fill = hex(0xD62B2B)})
VARNOLITH_BUTTON(delete_button_style, .fill = hex(0xEF4444), .text = white, .radius = round(6),
                 .hovered = Change{.fill = hex(0xCC3333)})
VARNOLITH_BUTTON(green_button_style, .fill = hex(0x98C379), .text = white, .radius = round(6),
                 .hovered = Change{.fill = hex(0x7AA55B)})
VARNOLITH_BUTTON(keep_changes_button_style, .fill = hex(0x61B861), .text = white,
                 .radius = round(6), .hovered = Change{.fill = hex(0x479E47)})
VARNOLITH_BUTTON(complete_button_style, .fill = hex(0x33B366), .text = white, .radius = round(6),
                 .hovered = Change{.fill = hex(0x2A9A56)})
VARNOLITH_BUTTON(wizard_next_button_style, .fill = accent, .text = white, .radius = round(6),
                 .hovered = Change{.fill = hex(0x478CC4)})
VARNOLITH_BUTTON(warning_button_style, .fill = hex(0xE59933), .text = white, .radius = round(6),
                 .hovered = Change{.fill = hex(0xD98026)})
VARNOLITH_BUTTON(danger_fill_button_style, .fill = toolkit_danger, .text = toolkit_danger_text,
                 .radius = round(2))

// Bordered buttons.
VARNOLITH_BUTTON(secondary_button_style, .fill = surface, .text = text, .border = Edge{border},
                 .radius = round(6), .hovered = Change{.fill = surface_muted})
VARNOLITH_BUTTON(strong_secondary_button_style, .fill = surface, .text = text,
                 .border = Edge{border_strong}, .radius = round(6),
                 .hovered = Change{.fill = surface_muted})
VARNOLITH_BUTTON(small_secondary_button_style, .fill = surface, .text = text,
                 .border = Edge{border}, .radius = round(4),
                 .hovered = Change{.fill = surface_muted})
VARNOLITH_BUTTON(muted_secondary_button_style, .fill = surface, .text = text_muted,
                 .border = Edge{border_strong}, .radius = round(6),
                 .hovered = Change{.fill = surface_muted})
VARNOLITH_BUTTON(card_button_style, .fill = surface, .text = text, .border = Edge{border},
                 .radius = round(6), .hovered = Change{.fill = surface_muted},
                 .pressed = Change{.fill = highlight})
VARNOLITH_BUTTON(flow_card_button_style, .fill = surface, .text = text, .border = Edge{border},
                 .radius = round(6),
                 .hovered = Change{.fill = surface_muted, .border = Edge{primary}},
                 .pressed = Change{.fill = surface_muted})
VARNOLITH_BUTTON(refresh_button_style, .fill = surface_muted, .text = text, .border = Edge{border},
                 .radius = round(6), .hovered = Change{.fill = surface},
                 .pressed = Change{.fill = background}, .disabled = Change{.text = text_muted})
VARNOLITH_BUTTON(project_card_button_style, .fill = surface_muted, .text = text,
                 .border = Edge{border}, .radius = round(8),
                 .hovered = Change{.fill = surface, .border = Edge{toolkit_primary}},
                 .pressed = Change{.fill = background, .border = Edge{toolkit_primary}},
                 .disabled = Change{.text = text_muted})
VARNOLITH_BUTTON(inactive_button_style, .fill = surface, .text = text_faint, .border = Edge{border},
                 .radius = round(6))
VARNOLITH_BUTTON(disabled_button_style, .fill = surface_muted, .text = text_muted,
                 .border = Edge{border_strong}, .radius = round(6))
VARNOLITH_BUTTON(segment_left_button_style, .fill = surface, .text = text, .border = Edge{border},
                 .radius = Radius{4, 0, 0, 4}, .hovered = Change{.fill = surface_muted})
VARNOLITH_BUTTON(segment_remove_button_style, .fill = surface, .text = text_faint,
                 .border = Edge{border}, .radius = Radius{0, 4, 4, 0},
                 .hovered = Change{.fill = hex(0xEF4444), .text = white})
VARNOLITH_BUTTON(outline_button_style, .text = text, .border = Edge{border}, .radius = round(4),
                 .hovered = Change{.fill = surface_muted})
VARNOLITH_BUTTON(rounded_outline_button_style, .text = text, .border = Edge{border},
                 .radius = round(6), .hovered = Change{.fill = surface_muted})
VARNOLITH_BUTTON(muted_outline_button_style, .text = text_muted, .border = Edge{border_strong},
                 .radius = round(4), .hovered = Change{.fill = surface_muted})
VARNOLITH_BUTTON(rounded_muted_outline_button_style, .text = text_muted,
                 .border = Edge{border_strong}, .radius = round(6),
                 .hovered = Change{.fill = surface_muted})
VARNOLITH_BUTTON(strong_outline_button_style, .text = text, .border = Edge{border_strong},
                 .radius = round(4), .hovered = Change{.fill = surface_muted})
VARNOLITH_BUTTON(column_add_button_style, .text = text_muted, .border = Edge{border},
                 .radius = round(4), .hovered = Change{.fill = surface_muted},
                 .pressed = Change{.fill = highlight})
VARNOLITH_BUTTON(lane_button_style, .text = text_muted, .border = Edge{border}, .radius = round(4),
                 .hovered = Change{.fill = surface_muted, .text = text, .border = Edge{primary}})
VARNOLITH_BUTTON(danger_outline_button_style, .text = hex(0xEF4444), .border = Edge{hex(0xEF4444)},
                 .radius = round(6), .hovered = Change{.fill = hex(0xFEE2E2)})
VARNOLITH_BUTTON(small_danger_outline_button_style, .text = hex(0xEF4444),
                 .border = Edge{hex(0xEF4444)}, .radius = round(4),
                 .hovered = Change{.fill = surface_muted})
VARNOLITH_BUTTON(delete_outline_button_style, .text = hex(0xEF4444), .border = Edge{hex(0xEF4444)},
                 .radius = round(4), .hovered = Change{.fill = hex(0xEF4444, 0.1f)})
VARNOLITH_BUTTON(delete_folder_button_style, .text = hex(0xE54D4D), .border = Edge{border},
                 .radius = round(6), .hovered = Change{.fill = surface_muted})
VARNOLITH_BUTTON(dismiss_error_button_style, .text = alert,
                 .border = Edge{toolkit_strong_background}, .radius = round(6),
                 .hovered = Change{.fill = alert.at(0.1f), .border = Edge{alert.at(0.3f)}})
VARNOLITH_BUTTON(toolkit_outline_button_style, .text = toolkit_text,
                 .border = Edge{toolkit_strong_background}, .radius = round(6),
                 .hovered = Change{.fill = toolkit_weak_background}, .pressed = plain,
                 .disabled = plain)
VARNOLITH_BUTTON(wizard_outline_button_style, .text = toolkit_text,
                 .border = Edge{toolkit_strong_background}, .radius = round(6),
                 .hovered = Change{.fill = toolkit_weak_background})
VARNOLITH_BUTTON(use_external_button_style, .text = toolkit_primary,
                 .border = Edge{toolkit_primary}, .radius = round(6),
                 .hovered = Change{.fill = toolkit_primary.at(0.1f)}, .pressed = plain,
                 .disabled = plain)

// Borderless buttons.
VARNOLITH_BUTTON(ghost_button_style, .text = text_muted, .radius = round(4),
                 .hovered = Change{.fill = surface_muted})
VARNOLITH_BUTTON(menu_item_button_style, .text = text, .radius = round(4),
                 .hovered = Change{.fill = surface_muted}, .pressed = Change{.fill = highlight})
VARNOLITH_BUTTON(lane_header_button_style, .text = text, .radius = round(4),
                 .hovered = Change{.fill = surface_muted}, .pressed = Change{.fill = surface})
VARNOLITH_BUTTON(dashboard_row_button_style, .text = text, .radius = round(4),
                 .hovered = Change{.fill = surface_muted}, .pressed = Change{.fill = surface},
                 .disabled = Change{.text = text_muted})
VARNOLITH_BUTTON(epic_toggle_button_style, .text = text_muted, .radius = round(4),
                 .hovered = Change{.fill = surface_muted, .text = text})
VARNOLITH_BUTTON(primary_text_button_style, .text = primary, .radius = round(4),
                 .hovered = Change{.fill = surface_muted})
VARNOLITH_BUTTON(flow_link_button_style, .text = hex(0x6699E5), .radius = round(4),
                 .hovered = Change{.fill = surface_muted, .text = primary})
VARNOLITH_BUTTON(link_button_style, .text = text_muted, .hovered = Change{.text = text})
VARNOLITH_BUTTON(close_icon_button_style, .text = text_faint,
                 .hovered = Change{.text = hex(0xEF4444)})
VARNOLITH_BUTTON(wizard_back_button_style, .text = hex(0x808080), .radius = round(6),
                 .hovered = Change{.fill = toolkit_weak_background})
VARNOLITH_BUTTON(plain_hover_button_style, .text = black, .radius = round(4),
                 .hovered = Change{.fill = toolkit_weak_background})
VARNOLITH_BUTTON(close_button_style, .text = black, .radius = round(4),
                 .hovered = Change{.fill = black.at(0.1f)})
VARNOLITH_BUTTON(plain_row_button_style, .text = black, .radius = round(4),
                 .hovered = Change{.fill = surface_muted})
VARNOLITH_BUTTON(collapsible_header_button_style, .text = black,
                 .hovered = Change{.fill = surface_muted})
VARNOLITH_BUTTON(toast_close_button_style, .text = white, .radius = round(4),
                 .hovered = Change{.fill = white.at(0.3f)},
                 .pressed = Change{.fill = white.at(0.4f)})
VARNOLITH_BUTTON(chip_remove_button_style, .text = white)
VARNOLITH_BUTTON(icon_hover_button_style, .text = text, .radius = round(4),
                 .hovered = Change{.fill = surface_muted})
VARNOLITH_BUTTON(trash_button_style, .text = hex(0xEF4444), .radius = round(6),
                 .hovered = Change{.fill = alert.at(0.1f)})
VARNOLITH_BUTTON(muted_button_style, .fill = surface_muted, .text = text, .radius = round(6))
VARNOLITH_BUTTON(palette_row_button_style, .text = text, .hovered = Change{.fill = surface_muted})
VARNOLITH_BUTTON(palette_selected_row_button_style, .fill = primary.at(0.15f), .text = text)
VARNOLITH_BUTTON(toolkit_link_button_style, .text = toolkit_primary)
VARNOLITH_BUTTON(delete_text_button_style, .text = hex(0xEF4444), .radius = round(4),
                 .hovered = Change{.fill = hex(0xEF4444, 0.1f)})

// Click areas and item cards.
VARNOLITH_BUTTON(backdrop_button_style, .fill = black.at(0.5f))
VARNOLITH_BUTTON(palette_backdrop_button_style, .fill = black.at(0.6f))
VARNOLITH_BUTTON(bare_button_style)
VARNOLITH_BUTTON(invisible_button_style, .fill = none)
VARNOLITH_BUTTON(item_card_button_style, .text = text, .border = Edge{none}, .radius = round(4),
                 .hovered = Change{.fill = surface_muted, .border = Edge{border_strong}},
                 .pressed = Change{.fill = highlight})
VARNOLITH_BUTTON(dragged_card_button_style, .fill = hex(0x4D80E5, 0.3f), .text = hex(0x808080),
                 .border = Edge{hex(0x4D80E5), 2}, .radius = round(4))

#undef VARNOLITH_BUTTON

ButtonStyle toolkit_default_button_style(const Theme& theme, ButtonStatus status) {
    // The qualifier selects the function in the button namespace; the bare name primary is used as
    // a paint in the table above. The result differs from primary_button_style in more than
    // colour: the corners have radius 2 instead of 6, and Disabled scales the alpha of fill and
    // text by 0.5, whereas primary_button_style names no disabled change and so looks the same
    // disabled as at rest.
    return button::primary(theme, status);
}
// Has the same signature as the table's functions, so it fits a ButtonStyleFn just as they do. It
// is not a variant of secondary_button_style: that look has an Edge{border}, while the record
// built here leaves the border width at 0 and relies on its fill alone.
ButtonStyle toolkit_secondary_button_style(const Theme& theme, ButtonStatus status) {
    // Hovering moves the fill from secondary to strong_secondary and leaves the text as it was;
    // the text changes only for Disabled. The status goes through untouched because
    // button::secondary makes the whole choice, so a status rule added to draw or to ButtonLook
    // does not reach this function.
    return button::secondary(theme, status);
}
// Not interchangeable with danger_fill_button_style, although both have radius 2: that look names
// no changes, so hovering or disabling it alters nothing, while this one reacts to both.
ButtonStyle toolkit_danger_button_style(const Theme& theme, ButtonStatus status) {
    // Hovered replaces the danger fill with strong_danger. Disabled starts from danger again and
    // fades that, so a button that turns disabled under the pointer loses its hover shade instead
    // of showing a faded strong_danger.
    return button::danger(theme, status);
}

}  // namespace varnolith::ui::theme
