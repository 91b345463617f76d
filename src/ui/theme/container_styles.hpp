#pragma once

// The looks of panels, cards, dialogs, chips, backdrops and drop targets. Styles without captured
// values are plain functions; the others are built from what the view captures and return the
// function the container keeps.

#include <string>

#include "ui/style.hpp"

namespace varnolith::ui::theme {

// Page fills, backdrops and lines.
ContainerStyle page_background_style(const Theme& theme);
ContainerStyle bordered_page_style(const Theme& theme);
ContainerStyle modal_backdrop_style(const Theme& theme);
ContainerStyle terminal_background_style(const Theme& theme);
ContainerStyle divider_style(const Theme& theme);
ContainerStyle tool_divider_style(const Theme& theme);
ContainerStyle muted_fill_style(const Theme& theme);
ContainerStyle clear_style(const Theme& theme);
ContainerStyle transparent_style(const Theme& theme);
ContainerStyle bare_strong_border_style(const Theme& theme);
ContainerStyle bare_border_style(const Theme& theme);
ContainerStyle bare_rounded_style(const Theme& theme);

// Panels, cards and boxes.
ContainerStyle sidebar_style(const Theme& theme);
ContainerStyle side_panel_style(const Theme& theme);
ContainerStyle drawer_style(const Theme& theme);
ContainerStyle outline_style(const Theme& theme);
ContainerStyle card_style(const Theme& theme);
ContainerStyle panel_card_style(const Theme& theme);
ContainerStyle task_card_style(const Theme& theme);
ContainerStyle surface_rounded_style(const Theme& theme);
ContainerStyle key_hint_style(const Theme& theme);
ContainerStyle muted_box_style(const Theme& theme);
ContainerStyle muted_rounded_style(const Theme& theme);
ContainerStyle muted_panel_style(const Theme& theme);
ContainerStyle muted_field_style(const Theme& theme);
ContainerStyle code_block_style(const Theme& theme);
ContainerStyle palette_footer_style(const Theme& theme);
ContainerStyle muted_chip_style(const Theme& theme);
ContainerStyle column_count_style(const Theme& theme);
ContainerStyle weak_panel_style(const Theme& theme);
ContainerStyle weak_chip_style(const Theme& theme);
ContainerStyle tooltip_style(const Theme& theme);
ContainerStyle plain_tooltip_style(const Theme& theme);

// Dialogs, menus and floating panels.
ContainerStyle modal_card_style(const Theme& theme);
// As `modal_card_style`, carrying the toolkit text colour to the texts inside.
ContainerStyle pressable_modal_card_style(const Theme& theme);
ContainerStyle large_modal_card_style(const Theme& theme);
ContainerStyle checklist_card_style(const Theme& theme);
ContainerStyle conflict_card_style(const Theme& theme);
ContainerStyle modal_footer_style(const Theme& theme);
ContainerStyle small_dialog_style(const Theme& theme);
ContainerStyle dialog_panel_style(const Theme& theme);
ContainerStyle status_modal_style(const Theme& theme);
ContainerStyle form_modal_style(const Theme& theme);
ContainerStyle dropdown_style(const Theme& theme);
ContainerStyle command_palette_style(const Theme& theme);
ContainerStyleFn toast_style(Color colour);

// Notices and tints.
ContainerStyle warning_box_style(const Theme& theme);
ContainerStyle danger_zone_style(const Theme& theme);
ContainerStyle error_box_style(const Theme& theme);
ContainerStyle error_circle_style(const Theme& theme);
ContainerStyle info_tint_style(const Theme& theme);
ContainerStyle warning_tint_style(const Theme& theme);
ContainerStyle success_tint_style(const Theme& theme);
ContainerStyle primary_tint_style(const Theme& theme);
ContainerStyleFn completion_tint_style(bool complete);
ContainerStyle highlight_card_style(const Theme& theme);

// Chips, badges and swatches in a captured colour.
ContainerStyleFn colour_strip_style(Color colour);
ContainerStyleFn small_chip_style(Color colour);
ContainerStyleFn colour_chip_style(Color colour);
ContainerStyleFn rounded_fill_style(Color colour);
ContainerStyleFn colour_tag_style(Color colour);
ContainerStyleFn channel_chip_style(Color colour);
ContainerStyleFn pill_style(Color colour);
ContainerStyleFn rounded_colour_style(Color colour);
// The head of an agent task board column, in its status's colour.
ContainerStyleFn agent_task_status_header_style(Color colour);
ContainerStyleFn tinted_zone_style(Color fill, Color edge);
ContainerStyleFn swatch_style(Color colour, bool selected);
ContainerStyleFn swatch_outline_style(Color colour);
// A channel's stored colour text, read on every draw; the primary role when it does not parse.
ContainerStyleFn channel_swatch_style(std::string colour_text, bool selected);
ContainerStyleFn channel_dot_style(std::string colour_text);

// Fixed chips, badges and dots.
ContainerStyle primary_pill_style(const Theme& theme);
ContainerStyle primary_avatar_style(const Theme& theme);
ContainerStyle muted_dot_style(const Theme& theme);
ContainerStyle danger_badge_style(const Theme& theme);
ContainerStyle blue_badge_style(const Theme& theme);
ContainerStyle blue_chip_style(const Theme& theme);
ContainerStyle grey_chip_style(const Theme& theme);

// Drop targets and selection: the flag is the calling view's.
ContainerStyleFn connector_drop_style(bool active);
ContainerStyleFn drop_target_style(bool active);
ContainerStyleFn drop_line_style(bool active);
ContainerStyleFn note_drop_style(bool active);
ContainerStyleFn flow_card_style(bool active);
ContainerStyleFn board_column_style(bool active);

// Onboarding wizard, with the radius on all four corners.
ContainerStyleFn accent_fill_style(float radius);
ContainerStyle accent_box_style(const Theme& theme);
ContainerStyleFn accent_outline_style(float radius);
ContainerStyleFn accent_option_outline_style(float radius);
ContainerStyleFn option_outline_style(float radius);

}  // namespace varnolith::ui::theme
