/*
 * Each function here maps the theme and the button's current status to a ButtonStyle and takes
 * nothing else, so a look that also depends on a flag or a user's colour has to come from a
 * factory returning a ButtonStyleFn. Because theme and status arrive with the call, a view can
 * hand over the bare function name, and a change of either needs no new function. The result is
 * returned by value, so a caller may alter it: pulsing_default_button_style adds its glow to what
 * toolkit_default_button_style returns.
 */
#pragma once

// The looks of buttons: filled, bordered and borderless buttons, click areas, and the toolkit's
// own three. Selectable buttons, user colours and the pulsing hints are in choice_button_styles.

#include "ui/style.hpp"

namespace varnolith::ui::theme {

// Filled buttons: solid fill, white text, no border.
ButtonStyle primary_button_style(const Theme& theme, ButtonStatus status);
// The submit buttons with a live flag do not go through these primary functions.
// toggle_primary_button_style and nonblank_submit_button_style draw their own look with the
// primary fill and radius 6, so a change to how these functions look does not reach them.
ButtonStyle primary_pressable_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle small_primary_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle dialog_primary_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle static_primary_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle violet_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle violet_pressable_button_style(const Theme& theme, ButtonStatus status);
// confirm_danger_button_style is separate from this group as well: it builds its red from
// level_colors.error with its own hover colour. Adjusting a red here leaves that confirm button as
// it was.
ButtonStyle danger_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle red_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle delete_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle green_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle keep_changes_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle complete_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle wizard_next_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle warning_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle danger_fill_button_style(const Theme& theme, ButtonStatus status);

// Bordered buttons.
ButtonStyle secondary_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle strong_secondary_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle small_secondary_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle muted_secondary_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle card_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle flow_card_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle refresh_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle project_card_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle inactive_button_style(const Theme& theme, ButtonStatus status);
// A style function only returns a look and has no way to stop a press. Whoever builds the button
// must also withhold its action, or it will look disabled and still respond.
ButtonStyle disabled_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle segment_left_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle segment_remove_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle outline_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle rounded_outline_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle muted_outline_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle rounded_muted_outline_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle strong_outline_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle column_add_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle lane_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle danger_outline_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle small_danger_outline_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle delete_outline_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle delete_folder_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle dismiss_error_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle toolkit_outline_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle wizard_outline_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle use_external_button_style(const Theme& theme, ButtonStatus status);

// Borderless buttons: no fill at rest, no border.
ButtonStyle ghost_button_style(const Theme& theme, ButtonStatus status);
// The signature has no room for a selected state. A row that must show a choice uses a factory
// such as menu_row_style(selected), whose unselected look likewise has no fill until it is hovered
// or pressed.
ButtonStyle menu_item_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle lane_header_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle dashboard_row_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle epic_toggle_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle primary_text_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle flow_link_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle link_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle close_icon_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle wizard_back_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle plain_hover_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle close_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle plain_row_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle collapsible_header_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle toast_close_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle chip_remove_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle muted_button_style(const Theme& theme, ButtonStatus status);
// This and the selected variant below are two functions of the same type rather than one factory
// with a flag, so a view can pick between their names with a plain conditional expression and
// captures nothing.
ButtonStyle palette_row_button_style(const Theme& theme, ButtonStatus status);
// The palette entry Enter would open.
ButtonStyle palette_selected_row_button_style(const Theme& theme, ButtonStatus status);
// Small icon buttons of a sidebar: only the hover shows.
ButtonStyle icon_hover_button_style(const Theme& theme, ButtonStatus status);
// A red icon that deletes, on a faint red while hovered.
ButtonStyle trash_button_style(const Theme& theme, ButtonStatus status);
// Only the label, in the toolkit's primary colour: a switch inside a line of text.
ButtonStyle toolkit_link_button_style(const Theme& theme, ButtonStatus status);
// A red label that tints red when hovered: a row's delete action.
ButtonStyle delete_text_button_style(const Theme& theme, ButtonStatus status);

// Click areas and item cards.
ButtonStyle backdrop_button_style(const Theme& theme, ButtonStatus status);
// Container styles have a backdrop of their own, modal_backdrop_style, which takes only the theme
// because a container has no status. Use the button versions where the backdrop itself has to take
// the click.
ButtonStyle palette_backdrop_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle bare_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle invisible_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle item_card_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle dragged_card_button_style(const Theme& theme, ButtonStatus status);

// The toolkit's built-in looks; every button starts with the default one.
ButtonStyle toolkit_default_button_style(const Theme& theme, ButtonStatus status);
// Only the default look above has a glowing variant, made by pulsing_default_button_style. That
// function calls the default one on every draw, so an edit to the default look shows in the
// pulsing button too, while these two stay unaffected.
ButtonStyle toolkit_secondary_button_style(const Theme& theme, ButtonStatus status);
ButtonStyle toolkit_danger_button_style(const Theme& theme, ButtonStatus status);

}  // namespace varnolith::ui::theme
