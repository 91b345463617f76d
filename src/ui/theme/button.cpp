/*
 * Picks colours from the theme's toolkit set and turns them into a button record for one status.
 * The three filled roles share from_colors, while text builds its record directly because it has
 * no fill to vary.
 */
#include "ui/theme/button.hpp"

#include "ui/theme/theme.hpp"

namespace varnolith::ui::theme::button {
namespace {

// Filled by position from three values of the same type, so a swapped order would still compile.
struct Colors {
    Color text, base, hovered;
};

// The roles differ only in colours, so status is handled here, once.
ButtonStyle from_colors(const Colors& c, ButtonStatus status) {
    ButtonStyle style{
        .background = c.base, .text_color = c.text, .border = {.radius = Radius::all(2)}};
    switch (status) {
        case ButtonStatus::Active:
            break;
        // A press shows the resting fill, not the hovered one.
        case ButtonStatus::Pressed:
            break;
        case ButtonStatus::Hovered:
            style.background = c.hovered;
            break;
        case ButtonStatus::Disabled:
            style.background = c.base.scale_alpha(0.5f);
            style.text_color = c.text.scale_alpha(0.5f);
            break;
    }
    return style;
}

}  // namespace

ButtonStyle primary(const Theme& theme, ButtonStatus status) {
    const ToolkitColors& t = theme.toolkit;
    // Hovering goes from the strong shade to the plain one, the reverse of secondary and danger.
    return from_colors({t.strong_primary_text, t.strong_primary, t.primary}, status);
}

ButtonStyle secondary(const Theme& theme, ButtonStatus status) {
    const ToolkitColors& t = theme.toolkit;
    return from_colors({t.secondary_text, t.secondary, t.strong_secondary}, status);
}

ButtonStyle danger(const Theme& theme, ButtonStatus status) {
    const ToolkitColors& t = theme.toolkit;
    return from_colors({t.danger_text, t.danger, t.strong_danger}, status);
}

ButtonStyle text(const Theme& theme, ButtonStatus status) {
    ButtonStyle style{.background = std::nullopt, .text_color = theme.toolkit.text};
    // Hovered and Pressed look the same as Active here.
    if (status == ButtonStatus::Disabled) style.text_color = style.text_color.scale_alpha(0.5f);
    return style;
}

}  // namespace varnolith::ui::theme::button
