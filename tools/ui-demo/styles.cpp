/*
 * Turns the roles of the theme's palette into the style values that the demo's widgets ask for.
 * Looks that depend on the theme or on a widget status are plain functions; those that also need a
 * colour or a flag are factories that return a closure holding a copy of it. Nothing is cached or
 * shared between calls, so a switch between light and dark shows as soon as the styles are called
 * with the other theme.
 */
#include "styles.hpp"

#include "ui/theme/theme.hpp"

namespace varnolith::demo::styles {

using ui::Border;
using ui::Color;
using ui::Radius;
using ui::Shadow;

ui::ContainerStyle page(const ui::Theme& t) { return {.background = t.palette.background}; }

ui::ContainerStyle card(const ui::Theme& t) {
    return {.background = t.palette.surface,
            .border = {.color = t.palette.border, .width = 1, .radius = Radius::all(8)},
            .shadow = {.color = Color::black().with_alpha(0.12f), .offset = {0, 4}, .blur = 16}};
}

ui::ContainerStyle tooltip(const ui::Theme& t) {
    return {.text_color = t.palette.text,
            .background = t.palette.surface_muted,
            .border = {.color = t.palette.border_strong, .width = 1, .radius = Radius::all(4)}};
}

// The theme is ignored: the toast is green with white text in light and dark alike. The channels
// run from 0 to 1, so this green is about 15, 186, 130 on a scale of 255.
ui::ContainerStyle toast(const ui::Theme&) {
    return {.text_color = Color::white(),
            .background = Color{0.06f, 0.73f, 0.51f, 1},
            .border = {.radius = Radius::all(8)},
            .shadow = {.color = Color::black().with_alpha(0.3f), .offset = {0, 4}, .blur = 12}};
}

// The colour is captured by value, so the returned style can outlive the call. One corner has a
// radius of 2 against 10 for the others.
ui::ContainerStyleFn badge(Color color) {
    return [color](const ui::Theme&) {
        return ui::ContainerStyle{.text_color = Color::white(),
                                  .background = color,
                                  .border = {.radius = Radius{10, 10, 10, 2}}};
    };
}

// The flag is fixed when the closure is made, so a change of hover needs a new call; zones() makes
// one on each build of the view.
ui::ContainerStyleFn drop_zone(bool hovered) {
    return [hovered](const ui::Theme& t) {
        return ui::ContainerStyle{
            .background = hovered ? t.palette.primary.with_alpha(0.15f) : t.palette.surface_muted,
            .border = {.color = hovered ? t.palette.primary : t.palette.border,
                       .width = hovered ? 2.0f : 1.5f,
                       .radius = Radius::all(6)}};
    };
}

// Starts from the resting look and changes it by status. The border is 1 wide but transparent at
// rest, so hovering changes its colour and not its width.
ui::ButtonStyle row(const ui::Theme& t, ui::ButtonStatus status) {
    ui::ButtonStyle s{
        .background = std::nullopt,
        .text_color = t.palette.text,
        .border = {.color = Color::transparent(), .width = 1, .radius = Radius::all(4)}};
    if (status == ui::ButtonStatus::Hovered)
        s.background = t.palette.surface_muted, s.border.color = t.palette.border_strong;
    // A status has one value at a time, so a pressed row does not keep the hover border; it goes
    // back to the transparent one.
    if (status == ui::ButtonStatus::Pressed) s.background = t.palette.highlight;
    return s;
}

ui::ButtonStyleFn chip(Color color) {
    return [color](const ui::Theme&, ui::ButtonStatus status) {
        // Each channel is scaled by the same factor, so a channel of 0.8 becomes 0.68 on hover. A
        // pressed chip has the full colour, and alpha is set to 1 whatever the label's colour had.
        const float k = status == ui::ButtonStatus::Hovered ? 0.85f : 1.0f;
        return ui::ButtonStyle{.background = Color{color.r * k, color.g * k, color.b * k, 1},
                               .text_color = Color::white(),
                               .border = {.radius = Radius::all(4)}};
    };
}

// Uses white and not palette colours because it sits on the toast, whose colours do not follow the
// theme either.
ui::ButtonStyle toast_close(const ui::Theme&, ui::ButtonStatus status) {
    ui::ButtonStyle s{.background = std::nullopt,
                      .text_color = Color::white(),
                      .border = {.radius = Radius::all(4)}};
    if (status == ui::ButtonStatus::Hovered) s.background = Color::white().with_alpha(0.3f);
    return s;
}

ui::TextStyle muted(const ui::Theme& t) { return {.color = t.palette.text_muted}; }

ui::SvgStyle accent_icon(const ui::Theme& t) { return {.color = t.palette.primary}; }

// Serves both the one-line input and the editors in the view. Focus changes just the border's
// colour; the width stays 1.
ui::TextInputStyle field(const ui::Theme& t, ui::TextInputStatus status) {
    return {.background = t.palette.surface_muted,
            .border = {.color = status == ui::TextInputStatus::Focused ? t.palette.primary
                                                                       : t.palette.border_strong,
                       .width = 1,
                       .radius = Radius::all(6)},
            .icon = t.palette.text_faint,
            .placeholder = t.palette.text_faint,
            .value = t.palette.text,
            .selection = t.palette.primary.with_alpha(0.3f)};
}

}  // namespace varnolith::demo::styles
