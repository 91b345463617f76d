/*
 * Turns the toolkit colours of the given theme, and a widget's status where it has one, into plain
 * style values. Inputs, check boxes, togglers and pick lists start from their resting look, and
 * the status then overwrites just the fields that differ, so Active changes nothing. No state is
 * kept between calls, and the theme's palette roles and tints are not read, so editing those
 * leaves these looks as they are.
 */
#include "ui/theme/widgets.hpp"

#include "ui/theme/theme.hpp"

namespace varnolith::ui::theme {

ContainerStyle container::transparent(const Theme&) { return {}; }

TextStyle text::inherit(const Theme&) { return {}; }

TextInputStyle text_input::standard(const Theme& theme, TextInputStatus status) {
    const ToolkitColors& t = theme.toolkit;
    TextInputStyle style{
        .background = t.background,
        .border = {.color = t.strong_background, .width = 1, .radius = Radius::all(2)},
        .icon = t.weak_background_text,
        .placeholder = t.strong_background,
        .value = t.text,
        .selection = t.weak_primary};
    switch (status) {
        case TextInputStatus::Active:
            break;
        case TextInputStatus::Hovered:
            style.border.color = t.text;
            break;
        case TextInputStatus::Focused:
            style.border.color = t.primary;
            break;
        case TextInputStatus::Disabled:
            style.background = t.weak_background;
            // Copied from the style built above, so a disabled value looks like placeholder text
            // and follows any later change of that colour.
            style.value = style.placeholder;
            break;
    }
    return style;
}

CheckboxStyle checkbox::primary(const Theme& theme, CheckboxStatus status, bool checked) {
    const ToolkitColors& t = theme.toolkit;
    // The icon colour is set even when unchecked; it is the fill that changes with the checked
    // state.
    CheckboxStyle style{.background = checked ? t.strong_primary : t.background,
                        .icon_color = t.strong_primary_text,
                        .border = {.color = t.strong_primary, .width = 1, .radius = Radius::all(2)},
                        .text_color = std::nullopt};
    switch (status) {
        case CheckboxStatus::Active:
            break;
        case CheckboxStatus::Hovered:
            // Hovering moves a checked box from strong_primary to primary and an unchecked one
            // from background to weak_background; the border keeps its resting colour.
            style.background = checked ? t.primary : t.weak_background;
            break;
        case CheckboxStatus::Disabled:
            style.background = checked ? t.strong_background : t.weak_background;
            style.border.color = t.strong_background;
            break;
    }
    return style;
}

TogglerStyle toggler::standard(const Theme& theme, TogglerStatus status, bool on) {
    const ToolkitColors& t = theme.toolkit;
    TogglerStyle style{.background = on ? t.strong_primary : t.strong_background,
                       .background_border = Color::transparent(),
                       .foreground = on ? t.strong_primary_text : t.background};
    switch (status) {
        case TogglerStatus::Active:
            break;
        case TogglerStatus::Hovered:
            style.background = on ? t.primary : t.strong_secondary;
            break;
        case TogglerStatus::Disabled:
            // On and off share this fill, so a disabled toggler tells them apart by colour through
            // the foreground chosen above.
            style.background = t.weak_background;
            break;
    }
    return style;
}

PickListStyle pick_list::standard(const Theme& theme, PickListStatus status) {
    const ToolkitColors& t = theme.toolkit;
    PickListStyle style{
        .text_color = t.text,
        .placeholder_color = t.strong_background,
        .handle_color = t.text,
        .background = t.background,
        .border = {.color = t.weak_background, .width = 1, .radius = Radius::all(2)}};
    // Tests for "not Active" rather than for named statuses, so a status added to the enum later
    // would get the primary border too.
    if (status != PickListStatus::Active) style.border.color = t.primary;
    return style;
}

MenuStyle pick_list::menu(const Theme& theme) {
    const ToolkitColors& t = theme.toolkit;
    // The menu has square corners, while the pick list's own border has a radius of 2.
    return {.text_color = t.text,
            .background = t.background,
            .border = {.color = t.weak_background, .width = 1, .radius = Radius::all(0)},
            .selected_text_color = t.strong_primary_text,
            .selected_background = t.primary};
}

ScrollableStyle scrollable::standard(const Theme& theme, ScrollableStatus status) {
    const ToolkitColors& t = theme.toolkit;
    // Outside the Active status the scroller is drawn at 60% alpha, so what lies beneath shows
    // through it.
    return {.rail = Color::transparent(),
            .scroller = status == ScrollableStatus::Active
                            ? t.strong_background
                            : t.weak_background_text.with_alpha(0.6f),
            .scroller_radius = Radius::all(2)};
}

RuleStyle rule::standard(const Theme& theme) {
    return {.color = theme.toolkit.weak_background, .radius = Radius::all(0)};
}

SvgStyle svg::own_colors(const Theme&) { return {}; }

}  // namespace varnolith::ui::theme
