/*
 * Resolves a constant look into a button record: the resting colours come first, then the change
 * for the status overwrites the fields it sets.
 */
#include "ui/theme/button_look.hpp"

namespace varnolith::ui::theme {
namespace {

const std::optional<Change>& change_for(const ButtonLook& look, ButtonStatus status) {
    // Static because a reference to it is returned and must outlive the call.
    static constexpr std::optional<Change> at_rest{};
    switch (status) {
        case ButtonStatus::Active:
            return at_rest;
        case ButtonStatus::Hovered:
            return look.hovered;
        case ButtonStatus::Pressed:
            return look.pressed;
        case ButtonStatus::Disabled:
            return look.disabled;
    }
    return at_rest;
}

}  // namespace

ButtonStyle draw(const ButtonLook& look, const Theme& theme, ButtonStatus status) {
    const std::optional<Change>& change = change_for(look, status);
    // Tested first, since a plain change discards the resting look as well.
    if (change && change->plain) return {};
    ButtonStyle style{.text_color = look.text(theme),
                      .border = border_of(look.border, look.radius, theme)};
    if (look.fill) style.background = (*look.fill)(theme);
    if (!change) return style;
    if (change->fill) style.background = (*change->fill)(theme);
    if (change->text) style.text_color = (*change->text)(theme);
    if (change->border) {
        // The radius stays that of the look.
        style.border.color = change->border->colour(theme);
        style.border.width = change->border->width;
    }
    return style;
}

ButtonStyleFn always(const ButtonLook& look_ref) {
    // The returned function keeps this pointer, so a temporary look would dangle.
    const ButtonLook* look = &look_ref;
    return [look](const Theme& theme, ButtonStatus status) { return draw(*look, theme, status); };
}

}  // namespace varnolith::ui::theme
