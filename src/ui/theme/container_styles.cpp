/*
 * Turns constant descriptions of containers into ContainerStyle values for the current theme.
 * Fixed styles are plain functions generated by a macro; styles with a flag or a colour are
 * factories that return a ContainerStyleFn to be called later with the theme. Constant looks go
 * through draw, which resolves their paints against the theme, so they follow a theme change
 * without being rebuilt. Factories that take a Color capture it by value, while the channel styles
 * keep the colour as text and parse it on each draw.
 */
#include "ui/theme/container_styles.hpp"

#include <optional>

#include "ui/color_text.hpp"
#include "ui/theme/paint.hpp"

namespace varnolith::ui::theme {
namespace {

using namespace roles;

// Describes a container without a theme. The initialisers in this file are designated, and C++
// requires those in declaration order, so moving a field here breaks every look that names it
// together with a field it has passed.
struct ContainerLook {
    // Empty means the style's background is not set at all. That differs from the paint none,
    // which is still resolved and assigned, as in clear_style compared with transparent_style.
    std::optional<Paint> fill{};
    std::optional<Edge> border{};
    Radius radius{};
    std::optional<Drop> shadow{};
    // Left empty by nearly all looks, so that the container does not impose a colour on the text
    // inside it.
    std::optional<Paint> text{};
};

// The border is built even when the look has no edge, because the radius travels inside it:
// muted_rounded_style has round corners and no edge.
ContainerStyle draw(const ContainerLook& look, const Theme& theme) {
    ContainerStyle style{.border = border_of(look.border, look.radius, theme),
                         .shadow = shadow_of(look.shadow)};
    // Paints are resolved here, at draw time, since a role such as surface has no colour until a
    // theme is given.
    if (look.fill) style.background = (*look.fill)(theme);
    if (look.text) style.text_color = (*look.text)(theme);
    return style;
}

// One look in every theme; styles with a flag pick one of two.
ContainerStyleFn either(bool flag, const ContainerLook& on, const ContainerLook& off) {
    // Keeps a pointer, not a copy, so both looks must have static storage. The callers below
    // declare theirs static constexpr; dropping static would leave the returned function pointing
    // at a dead local.
    const ContainerLook* look = flag ? &on : &off;
    return [look](const Theme& theme) { return draw(*look, theme); };
}

// A captured colour as the fill; the radius is part of the style's type so the function stays
// small enough to be kept without allocating.
template <int radius>
ContainerStyleFn colour_fill(Color colour) {
    return [colour](const Theme&) {
        return ContainerStyle{.background = colour, .border = {.radius = Radius::all(radius)}};
    };
}

// Takes a Paint rather than a Color so that the caller can pass either a role or a fixed hex
// value; it is resolved with the theme on each draw. The fill is explicitly transparent, leaving
// only the line visible.
ContainerStyleFn outline_at(float radius, Paint colour, float width) {
    return [=](const Theme& theme) {
        return ContainerStyle{
            .background = Color::transparent(),
            .border = {.color = colour(theme), .width = width, .radius = Radius::all(radius)}};
    };
}

// Text that does not parse as a hex colour falls back to the theme's primary colour, so a bad
// value still gives a visible swatch or dot and no error. The radius is 4 in both cases.
ContainerStyle channel_colour(const std::string& colour_text, const Theme& theme) {
    return {.background = try_parse_hex_colour(colour_text).value_or(theme.palette.primary),
            .border = {.radius = Radius::all(4)}};
}

}  // namespace

// Takes the fields as variadic arguments because their commas would otherwise end the macro
// argument; __VA_ARGS__ puts them back together, so no parentheses are needed here. With no fields
// at all, as in transparent_style, the look is empty and draw leaves background, text and shadow
// unset. Each generated function has its own static look.
#define VARNOLITH_LOOK(name, ...)                         \
    ContainerStyle name(const Theme& theme) {             \
        static constexpr ContainerLook look{__VA_ARGS__}; \
        return draw(look, theme);                         \
    }

// Page fills, backdrops and lines.
VARNOLITH_LOOK(page_background_style, .fill = background)
VARNOLITH_LOOK(bordered_page_style, .fill = background, .border = Edge{border})
VARNOLITH_LOOK(modal_backdrop_style, .fill = black.at(0.5f))
VARNOLITH_LOOK(terminal_background_style, .fill = black)
VARNOLITH_LOOK(divider_style, .fill = border)
VARNOLITH_LOOK(tool_divider_style, .fill = border_strong)
VARNOLITH_LOOK(muted_fill_style, .fill = surface_muted)
VARNOLITH_LOOK(clear_style, .fill = none)
VARNOLITH_LOOK(transparent_style)
VARNOLITH_LOOK(bare_strong_border_style)
VARNOLITH_LOOK(bare_border_style)
VARNOLITH_LOOK(bare_rounded_style, .radius = round(4))

// Panels, cards and boxes.
VARNOLITH_LOOK(sidebar_style, .fill = surface, .border = Edge{border})
VARNOLITH_LOOK(side_panel_style, .fill = surface)
VARNOLITH_LOOK(drawer_style, .fill = surface, .border = Edge{border},
               .shadow = Drop{0.3f, {-4, 0}, 16})
VARNOLITH_LOOK(outline_style, .border = Edge{border})
VARNOLITH_LOOK(card_style, .fill = surface, .border = Edge{border}, .radius = round(8))
VARNOLITH_LOOK(panel_card_style, .fill = surface, .border = Edge{border}, .radius = round(6))
VARNOLITH_LOOK(task_card_style, .fill = surface, .border = Edge{border}, .radius = round(6),
               .shadow = Drop{0.08f, {0, 1}, 2})
VARNOLITH_LOOK(surface_rounded_style, .fill = surface, .radius = round(4))
VARNOLITH_LOOK(key_hint_style, .fill = surface, .border = Edge{border_strong}, .radius = round(3))
VARNOLITH_LOOK(muted_box_style, .fill = surface_muted, .border = Edge{border}, .radius = round(4))
VARNOLITH_LOOK(muted_rounded_style, .fill = surface_muted, .radius = round(4))
VARNOLITH_LOOK(muted_panel_style, .fill = surface_muted, .border = Edge{border}, .radius = round(8))
VARNOLITH_LOOK(muted_field_style, .fill = surface_muted, .border = Edge{border_strong},
               .radius = round(6))
VARNOLITH_LOOK(code_block_style, .fill = surface_muted, .border = Edge{border_strong},
               .radius = round(3))
VARNOLITH_LOOK(palette_footer_style, .fill = surface_muted, .border = Edge{border})
VARNOLITH_LOOK(muted_chip_style, .fill = surface_muted, .radius = round(3))
VARNOLITH_LOOK(column_count_style, .fill = surface_muted, .radius = round(10))
VARNOLITH_LOOK(weak_panel_style, .fill = toolkit_weak_background, .radius = round(8))
VARNOLITH_LOOK(weak_chip_style, .fill = toolkit_weak_background, .radius = round(2))
VARNOLITH_LOOK(tooltip_style, .fill = surface_muted, .border = Edge{border_strong},
               .radius = round(4), .text = text)
VARNOLITH_LOOK(plain_tooltip_style, .fill = surface_muted, .border = Edge{border_strong},
               .radius = round(4))

// Dialogs, menus and floating panels.
VARNOLITH_LOOK(modal_card_style, .fill = toolkit_background,
               .border = Edge{toolkit_strong_background}, .radius = round(8),
               .shadow = Drop{0.3f, {0, 4}, 20})
// The modal card for dialogs laid inside a press target: the button's own text colour would
// otherwise reach every unstyled text of the dialog.
VARNOLITH_LOOK(pressable_modal_card_style, .fill = toolkit_background,
               .border = Edge{toolkit_strong_background}, .radius = round(8),
               .shadow = Drop{0.3f, {0, 4}, 20}, .text = toolkit_text)
VARNOLITH_LOOK(large_modal_card_style, .fill = toolkit_background,
               .border = Edge{toolkit_strong_background}, .radius = round(12),
               .shadow = Drop{0.4f, {0, 8}, 32})
VARNOLITH_LOOK(checklist_card_style, .fill = toolkit_background,
               .border = Edge{toolkit_strong_background}, .radius = round(12),
               .shadow = Drop{0.15f, {0, 4}, 16})
VARNOLITH_LOOK(conflict_card_style, .fill = toolkit_background,
               .border = Edge{Paint(level_colors.warning).at(0.5f), 2}, .radius = round(12),
               .shadow = Drop{0.4f, {0, 8}, 32})
VARNOLITH_LOOK(modal_footer_style, .fill = toolkit_weak_background, .radius = Radius{0, 0, 8, 8})
VARNOLITH_LOOK(small_dialog_style, .fill = surface, .border = Edge{border}, .radius = round(12),
               .shadow = Drop{0.4f, {0, 8}, 32})
VARNOLITH_LOOK(dialog_panel_style, .fill = surface, .border = Edge{border_strong},
               .radius = round(8), .shadow = Drop{0.3f, {0, 4}, 16})
VARNOLITH_LOOK(status_modal_style, .fill = background, .border = Edge{border}, .radius = round(12),
               .shadow = Drop{0.3f, {0, 4}, 16})
VARNOLITH_LOOK(form_modal_style, .fill = background, .border = Edge{border}, .radius = round(8),
               .shadow = Drop{0.2f, {0, 4}, 12})
VARNOLITH_LOOK(dropdown_style, .fill = surface, .border = Edge{border_strong}, .radius = round(6),
               .shadow = Drop{0.3f, {0, 4}, 8})
VARNOLITH_LOOK(command_palette_style, .fill = surface, .border = Edge{border_strong},
               .radius = round(12), .shadow = Drop{0.4f, {0, 8}, 24})

ContainerStyleFn toast_style(Color colour) {
    // Only the colour varies between toasts; radius and shadow are fixed here. The theme is
    // ignored, so a toast keeps its colour when the theme changes.
    return [colour](const Theme&) {
        return ContainerStyle{.background = colour,
                              .border = {.radius = Radius::all(8)},
                              .shadow = shadow_of(Drop{0.3f, {0, 4}, 12})};
    };
}

// Notices and tints.
VARNOLITH_LOOK(warning_box_style, .fill = Paint(level_colors.warning).at(0.1f),
               .border = Edge{Paint(level_colors.warning).at(0.3f)}, .radius = round(4))
VARNOLITH_LOOK(danger_zone_style, .fill = hex(0xE54D4D, 0.1f), .border = Edge{hex(0xE54D4D)},
               .radius = round(8))
VARNOLITH_LOOK(error_box_style, .fill = hex(0xE54D4D, 0.1f), .border = Edge{hex(0xE54D4D, 0.3f)},
               .radius = round(4))
VARNOLITH_LOOK(error_circle_style, .fill = Paint(level_colors.error).at(0.1f), .radius = round(28))
VARNOLITH_LOOK(info_tint_style, .fill = info_tint, .radius = round(4))
VARNOLITH_LOOK(warning_tint_style, .fill = warning_tint, .radius = round(4))
VARNOLITH_LOOK(success_tint_style, .fill = success_tint, .radius = round(4))
VARNOLITH_LOOK(primary_tint_style, .fill = primary_tint, .radius = round(4))
VARNOLITH_LOOK(highlight_card_style, .fill = hex(0xFFCC33, 0.3f), .border = Edge{hex(0xFF9900), 3},
               .radius = round(6))

ContainerStyleFn completion_tint_style(bool complete) {
    // Both looks share the same radius, so completing an item changes the fill and not the shape.
    static constexpr ContainerLook on{.fill = success_tint, .radius = round(4)};
    static constexpr ContainerLook off{.fill = surface, .radius = round(4)};
    return either(complete, on, off);
}

// Chips, badges and swatches in a captured colour.
ContainerStyleFn colour_strip_style(Color colour) { return colour_fill<0>(colour); }
// The number in angle brackets is the corner radius. It must be a compile-time constant; a radius
// known only at run time needs a capturing closure such as the one in accent_fill_style.
ContainerStyleFn small_chip_style(Color colour) { return colour_fill<2>(colour); }
ContainerStyleFn colour_chip_style(Color colour) { return colour_fill<3>(colour); }
ContainerStyleFn rounded_fill_style(Color colour) { return colour_fill<4>(colour); }
ContainerStyleFn colour_tag_style(Color colour) { return colour_fill<5>(colour); }
// Expects a colour that is already parsed. channel_swatch_style and channel_dot_style take the
// channel's colour as text and supply the fallback themselves.
ContainerStyleFn channel_chip_style(Color colour) { return colour_fill<6>(colour); }
// A radius of 10 makes half-circle ends on a pill 20 high; a taller one shows straight sides
// between its corners.
ContainerStyleFn pill_style(Color colour) { return colour_fill<10>(colour); }
ContainerStyleFn rounded_colour_style(Color colour) { return colour_fill<12>(colour); }
ContainerStyleFn agent_task_status_header_style(Color colour) { return colour_fill<8>(colour); }

// Both parameters are colours and easy to swap unnoticed: the fill comes first, then the edge.
ContainerStyleFn tinted_zone_style(Color fill, Color edge) {
    return [fill, edge](const Theme&) {
        return ContainerStyle{.background = fill,
                              .border = {.color = edge, .width = 1, .radius = Radius::all(4)}};
    };
}

// The edge is chosen when the style is made, as neither variant depends on the theme. It grows
// from 1 to 2 when selected, unlike drop-in colours that only change hue.
ContainerStyleFn swatch_style(Color colour, bool selected) {
    const Border edge = selected ? Border{.color = hex(0x3380CC), .width = 2}
                                 : Border{.color = hex(0x000000, 0.2f), .width = 1};
    return [colour, edge](const Theme&) {
        ContainerStyle style{.background = colour, .border = edge};
        // Set afterwards because the two Border values above leave the radius out.
        style.border.radius = Radius::all(4);
        return style;
    };
}

// Draws the same as swatch_style with selected false; change both together if the two kinds of
// swatch are to keep matching.
ContainerStyleFn swatch_outline_style(Color colour) {
    return [colour](const Theme&) {
        return ContainerStyle{
            .background = colour,
            .border = {.color = hex(0x000000, 0.2f), .width = 1, .radius = Radius::all(4)}};
    };
}

// Takes the text by value and moves it into the closure, which then owns it, so the style stays
// valid after the caller's string is gone.
ContainerStyleFn channel_swatch_style(std::string colour_text, bool selected) {
    return [text = std::move(colour_text), selected](const Theme& theme) {
        // Starts with no edge set. The two assignments under the condition are joined by a comma
        // into a single statement, so both depend on selected; turning that comma into a semicolon
        // would give unselected swatches a width of 2 as well.
        ContainerStyle style = channel_colour(text, theme);
        // White marks the chosen swatch on a dark card; on a light one it would not show.
        if (selected)
            style.border.color = theme.is_dark() ? Color::white() : theme.palette.text,
            style.border.width = 2;
        return style;
    };
}

// Owns its text like the swatch above, and gives the same fill and radius as an unselected swatch
// for the same text.
ContainerStyleFn channel_dot_style(std::string colour_text) {
    return
        [text = std::move(colour_text)](const Theme& theme) { return channel_colour(text, theme); };
}

// Fixed chips, badges and dots.
VARNOLITH_LOOK(primary_pill_style, .fill = primary, .radius = round(11))
VARNOLITH_LOOK(primary_avatar_style, .fill = primary, .radius = round(16))
VARNOLITH_LOOK(muted_dot_style, .fill = text_muted, .radius = round(16))
VARNOLITH_LOOK(danger_badge_style, .fill = hex(0xD93333), .radius = round(4))
VARNOLITH_LOOK(blue_badge_style, .fill = hex(0x3887F5), .radius = round(4))
VARNOLITH_LOOK(blue_chip_style, .fill = hex(0x3B82F6), .radius = round(3))
VARNOLITH_LOOK(grey_chip_style, .fill = hex(0x808080), .radius = round(3))

// Drop targets and selection.
ContainerStyleFn connector_drop_style(bool active) {
    // The edge exists only while active. The inactive look keeps nothing but the radius, so the
    // connector paints no fill or edge until something can be dropped on it.
    static constexpr ContainerLook on{
        .fill = hex(0x4D80E5, 0.2f), .border = Edge{hex(0x61ADED), 2}, .radius = round(4)};
    static constexpr ContainerLook off{.radius = round(4)};
    return either(active, on, off);
}

ContainerStyleFn drop_target_style(bool active) {
    static constexpr ContainerLook on{
        .fill = surface.at(0.5f), .border = Edge{primary, 2}, .radius = round(6)};
    // An entirely empty look: no fill, edge or radius, so an idle target adds nothing to what lies
    // beneath it.
    static constexpr ContainerLook off{};
    return either(active, on, off);
}

ContainerStyleFn drop_line_style(bool active) {
    static constexpr ContainerLook on{.fill = primary, .radius = round(2)};
    // Sets the fill to none explicitly instead of leaving it out, and keeps the radius of the
    // active line.
    static constexpr ContainerLook off{.fill = none, .radius = round(2)};
    return either(active, on, off);
}

ContainerStyleFn note_drop_style(bool active) {
    static constexpr ContainerLook on{
        .fill = hex(0x4D80E5, 0.3f), .border = Edge{hex(0x4D80E5), 2}, .radius = round(4)};
    // Unlike the other idle targets above, this one has a fill and an edge of its own, so the note
    // stays a visible box when nothing is dragged.
    static constexpr ContainerLook off{
        .fill = surface_muted, .border = Edge{border}, .radius = round(4)};
    return either(active, on, off);
}

ContainerStyleFn flow_card_style(bool active) {
    // Activity changes both the fill and the edge here, whereas board_column_style keeps its fill
    // and changes the edge alone.
    static constexpr ContainerLook on{
        .fill = surface_muted, .border = Edge{primary, 2}, .radius = round(8)};
    static constexpr ContainerLook off{.fill = surface, .border = Edge{border}, .radius = round(8)};
    return either(active, on, off);
}

ContainerStyleFn board_column_style(bool active) {
    // Only the edge differs from the inactive column: primary and 2 wide in place of the normal
    // border.
    static constexpr ContainerLook on{
        .fill = surface, .border = Edge{primary, 2}, .radius = round(8)};
    static constexpr ContainerLook off{.fill = surface, .border = Edge{border}, .radius = round(8)};
    return either(active, on, off);
}

// Onboarding wizard.
ContainerStyleFn accent_fill_style(float radius) {
    // The radius is a run-time argument and so is captured. The accent is used directly as a
    // colour, without asking the theme.
    return [radius](const Theme&) {
        return ContainerStyle{.background = getting_started_accent,
                              .border = {.radius = Radius::all(radius)}};
    };
}
VARNOLITH_LOOK(accent_box_style, .fill = accent.at(0.1f), .border = Edge{accent.at(0.3f)},
               .radius = round(8))
ContainerStyleFn accent_outline_style(float radius) { return outline_at(radius, accent, 1.5f); }
// Has the same width of 2 as option_outline_style, so switching an option between the two changes
// the line's colour but not its thickness. accent_outline_style is thinner at 1.5.
ContainerStyleFn accent_option_outline_style(float radius) { return outline_at(radius, accent, 2); }
// The grey is a fixed value, not a theme role, and therefore looks the same in light and dark
// themes.
ContainerStyleFn option_outline_style(float radius) { return outline_at(radius, hex(0x999999), 2); }

#undef VARNOLITH_LOOK

}  // namespace varnolith::ui::theme
