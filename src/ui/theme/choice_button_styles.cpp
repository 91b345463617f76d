/*
 * Builds button style functions for state the view knows before drawing: a flag, a colour or a
 * pulse phase. Each factory fixes that state at once and returns a ButtonStyleFn, which is called
 * later with the theme and status. Flag styles choose between two constant looks, colour styles
 * capture their colours by value, and pulsing styles draw a constant look and then lay a glow over
 * it. Looks are passed on by reference, so they have static storage. The captured state does not
 * update itself: a new flag or phase shows only after the view asks for a new style.
 */
#include "ui/theme/choice_button_styles.hpp"

#include <algorithm>

#include "ui/theme/button_look.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/pulse.hpp"

namespace varnolith::ui::theme {
namespace {

using namespace roles;

// Shared by the tabs, rows and choices below, so one edit changes the hover of all of them. It
// names only a fill and leaves text and border alone.
constexpr Change hover_muted{.fill = surface_muted};

// The live look of both toggle_primary_button_style and nonblank_submit_button_style.
constexpr ButtonLook primary_look{
    .fill = primary, .text = white, .radius = round(6), .hovered = Change{.fill = primary_hover}};
// Names no hovered or pressed change, so the button gives no sign of being clickable. Its colours
// are theme roles, unlike the fixed grey of greyed_look.
constexpr ButtonLook inactive_look{.fill = surface_muted, .text = text_faint, .radius = round(6)};
// A fixed grey instead of a theme role, so it is the same in light and dark themes.
constexpr ButtonLook greyed_look{.fill = hex(0xB2B2B2), .text = white, .radius = round(6)};

constexpr ButtonLook tab_selected{.fill = primary, .text = white, .radius = round(4)};
// Also the base of the pulsing tab, which is why it is a named constant and not written inside the
// macro call like most other looks.
constexpr ButtonLook tab_other{.text = text_muted, .radius = round(4), .hovered = hover_muted};

constexpr ButtonLook pulsing_icon{.text = text_muted,
                                  .radius = round(4),
                                  .hovered = hover_muted,
                                  .pressed = Change{.fill = highlight}};
// Like primary_look, but with a pressed fill equal to the hover fill, so the button keeps its
// hover colour while held down.
constexpr ButtonLook new_item{.fill = primary,
                              .text = white,
                              .radius = round(6),
                              .hovered = Change{.fill = primary_hover},
                              .pressed = Change{.fill = primary_hover}};

// Multiplies each channel and caps it at 1: a channel of 0.95 scaled by 1.1 would be 1.045 and
// becomes 1, while 0.8 scaled by 0.85 gives 0.68. Black stays black at any factor. Alpha is set to
// 1, so a translucent colour turns opaque when scaled.
Color scaled(Color c, float factor) {
    const auto channel = [factor](float v) { return std::min(v * factor, 1.0f); };
    return {channel(c.r), channel(c.g), channel(c.b), 1};
}

// The captured colour at rest; hovered and pressed scale its channels.
ButtonStyleFn user_colour(Color colour, float radius, float hovered,
                          std::optional<float> pressed = std::nullopt) {
    return [=](const Theme&, ButtonStatus status) {
        ButtonStyle style{.background = colour,
                          .text_color = Color::white(),
                          .border = {.radius = Radius::all(radius)}};
        // Hovered and Pressed are distinct statuses, so without a pressed factor a held button
        // drops back to the unscaled colour.
        if (status == ButtonStatus::Hovered) style.background = scaled(colour, hovered);
        // Scales the captured colour again, not the hovered result, so the two factors do not
        // multiply.
        if (status == ButtonStatus::Pressed && pressed) style.background = scaled(colour, *pressed);
        return style;
    };
}

// The glow function is a template argument, so the closure holds only a reference and a float.
template <void (*glow)(ButtonStyle&, float)>
ButtonStyleFn glowing(const ButtonLook& look, float p) {
    // The look is captured by reference and read at every draw. Pass only constants with static
    // storage, as the callers below do; a local or temporary look would be gone by the time the
    // style is called.
    return [&look, p](const Theme& theme, ButtonStatus status) {
        // The status is applied before the glow, so a pulsing button still reacts to hovering and
        // pressing.
        ButtonStyle style = draw(look, theme, status);
        glow(style, p);
        return style;
    };
}

}  // namespace

// A style of two looks, the first while the captured flag is set.
#define VARNOLITH_CHOICE(name, on, off)             \
    ButtonStyleFn name(bool flag) {                 \
        static constexpr ButtonLook on_look = on;   \
        static constexpr ButtonLook off_look = off; \
        return either(flag, on_look, off_look);     \
    }

// The first look is used when the flag is true. A look written in place needs its outer
// parentheses, because the preprocessor does not treat braces as grouping and would split the
// arguments at the commas between the fields. The macro stores both looks as static constants, so
// they outlive the factory call that passes them to either.
VARNOLITH_CHOICE(toggle_primary_button_style, primary_look, inactive_look)
VARNOLITH_CHOICE(confirm_danger_button_style,
                 (ButtonLook{.fill = level_colors.error,
                             .text = white,
                             .radius = round(6),
                             .hovered = Change{.fill = hex(0xD62B2B)}}),
                 greyed_look)
VARNOLITH_CHOICE(submit_request_button_style,
                 (ButtonLook{.fill = hex(0x3D78F5),
                             .text = white,
                             .radius = round(6),
                             .hovered = Change{.fill = hex(0x2E61D1)}}),
                 greyed_look)
VARNOLITH_CHOICE(nonblank_submit_button_style, primary_look, inactive_look)
VARNOLITH_CHOICE(view_tab_style, tab_selected, tab_other)
VARNOLITH_CHOICE(menu_row_style, (ButtonLook{.fill = highlight, .text = text, .radius = round(4)}),
                 (ButtonLook{.text = text,
                             .radius = round(4),
                             .hovered = hover_muted,
                             .pressed = Change{.fill = highlight}}))

ButtonStyleFn all_channels_row_style(const std::optional<std::string>& selected_channel) {
    // The flag is inverted: no value means this row is the selected one. Only the presence of a
    // value counts, so an empty channel name would still leave the row unhighlighted.
    return menu_row_style(!selected_channel.has_value());
}

VARNOLITH_CHOICE(tree_row_style, (ButtonLook{.fill = highlight, .text = text, .radius = round(4)}),
                 (ButtonLook{.text = text, .radius = round(4), .hovered = hover_muted}))

VARNOLITH_CHOICE(template_row_style,
                 (ButtonLook{.fill = highlight, .text = text, .radius = round(6)}),
                 (ButtonLook{.text = text, .radius = round(6), .hovered = hover_muted}))

VARNOLITH_CHOICE(list_row_style,
                 (ButtonLook{.fill = surface_muted, .text = text, .radius = round(4)}),
                 (ButtonLook{.text = text, .radius = round(4), .hovered = hover_muted}))

VARNOLITH_CHOICE(
    settings_tab_style,
    (ButtonLook{
        .fill = surface_muted, .text = text, .border = Edge{border_strong}, .radius = round(4)}),
    (ButtonLook{.text = text, .border = Edge{none}, .radius = round(4), .hovered = hover_muted}))

VARNOLITH_CHOICE(sidebar_choice_style,
                 (ButtonLook{.fill = surface_muted, .text = text, .border = Edge{primary, 2}}),
                 (ButtonLook{.text = text, .hovered = hover_muted}))

VARNOLITH_CHOICE(choice_button_style,
                 (ButtonLook{
                     .fill = primary, .text = text, .border = Edge{none}, .radius = round(6)}),
                 (ButtonLook{.fill = surface,
                             .text = text,
                             .border = Edge{border_strong},
                             .radius = round(6),
                             .hovered = hover_muted}))

VARNOLITH_CHOICE(template_choice_style,
                 (ButtonLook{
                     .fill = primary, .text = white, .border = Edge{primary}, .radius = round(6)}),
                 (ButtonLook{.fill = surface,
                             .text = text,
                             .border = Edge{border},
                             .radius = round(6),
                             .hovered = hover_muted}))

VARNOLITH_CHOICE(tool_button_style,
                 (ButtonLook{.fill = highlight, .text = white, .radius = round(6)}),
                 (ButtonLook{.text = text, .radius = round(6), .hovered = hover_muted}))

VARNOLITH_CHOICE(
    terminal_tab_style,
    (ButtonLook{.text = text, .border = Edge{primary}, .radius = round(6), .hovered = hover_muted}),
    (ButtonLook{.text = text, .border = Edge{border}, .radius = round(6), .hovered = hover_muted}))

VARNOLITH_CHOICE(status_row_button_style, (ButtonLook{.text = text_muted, .radius = round(4)}),
                 (ButtonLook{.text = text_muted, .radius = round(4), .hovered = hover_muted}))

VARNOLITH_CHOICE(wizard_option_style,
                 (ButtonLook{.fill = accent.at(0.1f),
                             .text = toolkit_text,
                             .border = Edge{accent.at(0.5f)},
                             .radius = round(8)}),
                 (ButtonLook{.text = toolkit_text,
                             .radius = round(8),
                             .hovered = Change{.fill = toolkit_weak_background}}))

VARNOLITH_CHOICE(wizard_chip_style,
                 (ButtonLook{.fill = accent.at(0.2f),
                             .text = toolkit_text,
                             .border = Edge{accent.at(0.6f)},
                             .radius = round(16)}),
                 (ButtonLook{.text = toolkit_text,
                             .border = Edge{toolkit_strong_background},
                             .radius = round(16),
                             .hovered = Change{.fill = toolkit_weak_background}}))

#undef VARNOLITH_CHOICE

ButtonStyleFn note_row_style(bool marked, bool dimmed, bool selected) {
    static constexpr ButtonLook marked_look{.fill = hex(0x4D80E5, 0.3f),
                                            .text = text,
                                            .border = Edge{hex(0x4D80E5), 2},
                                            .radius = round(4)};
    // Differs from marked_look only in its fainter text; fill and edge stay, so the mark remains
    // visible on a dimmed note.
    static constexpr ButtonLook marked_dimmed{.fill = hex(0x4D80E5, 0.3f),
                                              .text = text_faint,
                                              .border = Edge{hex(0x4D80E5), 2},
                                              .radius = round(4)};
    // No hover change here, in contrast to the selected and plain rows.
    static constexpr ButtonLook dimmed_look{
        .fill = hex(0x808080, 0.2f), .text = text_faint, .radius = round(4)};
    static constexpr ButtonLook selected_look{
        .fill = highlight, .text = text, .radius = round(4), .hovered = hover_muted};
    static constexpr ButtonLook plain_look{
        .text = text, .radius = round(4), .hovered = hover_muted};
    // Marked wins over dimmed, and dimmed over selected. A note that is dimmed and selected gets
    // dimmed_look and shows no selection; one that is marked and selected looks the same as one
    // only marked.
    const ButtonLook& look = marked     ? (dimmed ? marked_dimmed : marked_look)
                             : dimmed   ? dimmed_look
                             : selected ? selected_look
                                        : plain_look;
    return always(look);
}

// Hovering darkens every channel to 85 percent; with no pressed factor, pressing shows the full
// colour again.
ButtonStyleFn tinted_button_style(Color colour) { return user_colour(colour, 4, 0.85f); }
ButtonStyleFn tinted_chip_button_style(Color colour) { return user_colour(colour, 3, 0.85f); }
// Brightens on hover and darkens on press: a channel of 0.5 becomes 0.55 hovered and 0.45 pressed.
ButtonStyleFn empty_state_button_style(Color colour) { return user_colour(colour, 6, 1.1f, 0.9f); }

// Both parameters are colours, so swapping them compiles without complaint: the hovered one comes
// first. Pressing counts as not hovered and shows at_rest.
ButtonStyleFn template_colour_button_style(Color hovered, Color at_rest) {
    return [=](const Theme&, ButtonStatus status) {
        return ButtonStyle{.background = status == ButtonStatus::Hovered ? hovered : at_rest,
                           .text_color = Color::black(),
                           .border = {.radius = Radius::all(4)}};
    };
}

// The edge is 2 wide whether selected or not and merely transparent when unselected, so selecting
// does not change its width. The selected edge takes the theme's text colour at draw time and so
// follows a theme change.
ButtonStyleFn colour_swatch_style(Color colour, bool selected) {
    return [=](const Theme& theme, ButtonStatus) {
        return ButtonStyle{.background = colour,
                           .text_color = Color::black(),
                           .border = {.color = selected ? theme.palette.text : Color::transparent(),
                                      .width = 2,
                                      .radius = Radius::all(12)}};
    };
}

ButtonStyleFn annotation_swatch_style(Color colour, bool selected) {
    // Needs no theme, so the edge is settled here once. Unselected, it has the swatch's own colour
    // and blends into the fill.
    const Border edge = selected ? Border{.color = Color::white(), .width = 2}
                                 : Border{.color = colour, .width = 1};
    return [colour, edge](const Theme&, ButtonStatus) {
        ButtonStyle style{.background = colour, .text_color = Color::black(), .border = edge};
        // Neither Border above sets a radius, so it is added here for both cases.
        style.border.radius = Radius::all(4);
        return style;
    };
}

// Selection wins over the pulse: a tab already open has no need of a hint and gets the normal
// selected look.
ButtonStyleFn pulsing_view_tab_style(bool selected, bool pulsing, float phase) {
    if (selected || !pulsing) return view_tab_style(selected);
    // Only an unselected tab gets here, hence tab_other as the base. The intensity is computed
    // once from the phase, so the view must request a new style for each step of the animation.
    return glowing<add_borderless_glow>(tab_other, pulse_intensity(phase));
}

ButtonStyleFn pulsing_icon_button_style(bool pulsing, float phase) {
    if (!pulsing) return always(pulsing_icon);
    return glowing<add_borderless_glow>(pulsing_icon, pulse_intensity(phase));
}

// Uses the glow for filled buttons, where the icon and tab hints use the borderless one.
ButtonStyleFn new_item_button_style(bool pulsing, float phase) {
    if (!pulsing) return always(new_item);
    return glowing<add_filled_glow>(new_item, pulse_intensity(phase));
}

ButtonStyleFn pulsing_default_button_style(bool pulsing, float phase) {
    if (!pulsing) return toolkit_default_button_style;
    // The default look is a function and not a ButtonLook, so glowing cannot draw it; this closure
    // repeats the same order, look first and glow second.
    return [p = pulse_intensity(phase)](const Theme& theme, ButtonStatus status) {
        ButtonStyle style = toolkit_default_button_style(theme, status);
        add_filled_glow(style, p);
        return style;
    };
}

}  // namespace varnolith::ui::theme
