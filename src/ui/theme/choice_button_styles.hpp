#pragma once

// Button looks that depend on what the view captures: selected tabs, rows and choices, buttons in
// a user's colour, and the controls the Getting Started pulse makes glow.

#include <optional>
#include <string>

#include "ui/style.hpp"

namespace varnolith::ui::theme {

// Live or inactive submit buttons, chosen by the view.
ButtonStyleFn toggle_primary_button_style(bool live);
ButtonStyleFn confirm_danger_button_style(bool can_confirm);
ButtonStyleFn submit_request_button_style(bool can_submit);
// Live while the text it submits is not blank.
ButtonStyleFn nonblank_submit_button_style(bool nonblank);

// Tabs, rows and choices: the selected look ignores the status unless said otherwise.
ButtonStyleFn view_tab_style(bool selected);
template <class View>
ButtonStyleFn view_tab_style(const View& own, const View& current) {
    return view_tab_style(own == current);
}
ButtonStyleFn menu_row_style(bool selected);
template <class GroupBy>
ButtonStyleFn group_by_row_style(const GroupBy& own, const GroupBy& current) {
    return menu_row_style(own == current);
}
// Highlighted while no channel is selected.
ButtonStyleFn all_channels_row_style(const std::optional<std::string>& selected_channel);
ButtonStyleFn tree_row_style(bool selected);
ButtonStyleFn template_row_style(bool selected);
ButtonStyleFn list_row_style(bool selected);
ButtonStyleFn settings_tab_style(bool selected);
ButtonStyleFn sidebar_choice_style(bool selected);
ButtonStyleFn choice_button_style(bool selected);
ButtonStyleFn template_choice_style(bool selected);
ButtonStyleFn tool_button_style(bool selected);
ButtonStyleFn terminal_tab_style(bool active);
// Hovering shows nothing while the flag is set.
ButtonStyleFn status_row_button_style(bool flag);
ButtonStyleFn wizard_option_style(bool selected);
ButtonStyleFn wizard_chip_style(bool selected);
ButtonStyleFn note_row_style(bool marked, bool dimmed, bool selected);

// Buttons filled with a user's colour.
ButtonStyleFn tinted_button_style(Color colour);
ButtonStyleFn tinted_chip_button_style(Color colour);
ButtonStyleFn empty_state_button_style(Color colour);
ButtonStyleFn template_colour_button_style(Color hovered, Color at_rest);
ButtonStyleFn colour_swatch_style(Color colour, bool selected);
ButtonStyleFn annotation_swatch_style(Color colour, bool selected);

// Getting Started hints: `phase` is the pulse's phase in [0, 1).
ButtonStyleFn pulsing_view_tab_style(bool selected, bool pulsing, float phase);
ButtonStyleFn pulsing_icon_button_style(bool pulsing, float phase);
ButtonStyleFn new_item_button_style(bool pulsing, float phase);
// The toolkit's own primary button, glowing while pulsing: the create-item dialog's create button.
ButtonStyleFn pulsing_default_button_style(bool pulsing, float phase);

}  // namespace varnolith::ui::theme
