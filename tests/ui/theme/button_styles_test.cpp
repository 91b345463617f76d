/*
 * Pins the looks of the button styles by calling each style function with a theme and a status and
 * comparing its description with an expected string. No widget is built, as a style is a plain
 * function of those two values. One table checks a single theme and status per row; the other
 * checks styles built from captured values at rest, hovered and pressed. A last test shows that
 * the forms taking values to compare give the same looks as the forms taking a bool.
 */
#include "ui/theme/button_styles.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "style_text.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/theme.hpp"

namespace varnolith::ui::theme {
namespace {

using test::describe;

using test::dark;
using test::light;
// Short names keep the table rows readable. At rest means the Active status, which elsewhere might
// be read as being pressed.
constexpr ButtonStatus rest = ButtonStatus::Active;
constexpr ButtonStatus hovered = ButtonStatus::Hovered;
constexpr ButtonStatus pressed = ButtonStatus::Pressed;
constexpr ButtonStatus disabled = ButtonStatus::Disabled;

// Black text with no fill, border, radius or shadow. Several styles fall back to it for a status
// they give no look of their own, in the dark theme as well, where the text stays black.
const char* const plain_look = "text #000000";

// One row checks one style in one theme and one status. Combinations without a row are not pinned
// here, so a change to a style can pass unnoticed unless a row covers the theme and status it
// affects.
struct ButtonCase {
    const char* name;
    // Holds either a plain function, such as primary_button_style, or the result of a call that
    // captures values, such as confirm_danger_button_style(false).
    ButtonStyleFn style;
    ThemeKind theme;
    ButtonStatus status;
    std::string expected;
};

// The glow numbers follow one pulse p, which fits 0.3 + 0.7 x sin(2 pi x phase): 0.3 at phase 0,
// 0.795 at 0.125 and 1 at 0.25. For the new item button the border's opacity is 0.4p, its width 2
// + 2p and the blur 8 + 8p. At 0.125 that makes 0.318, 3.59 and 14.36, as its row expects. A
// change to the pulse therefore moves all the rows that glow together, while rows with the pulse
// switched off, or with the tab selected, must stay as they are.
const ButtonCase button_cases[] = {
    // Filled buttons: a status not named looks as at rest.
    {"primary_rest", primary_button_style, light, rest, "fill #2563EB text #FFFFFF r6"},
    {"primary_hovered_dark", primary_button_style, dark, hovered, "fill #2563EB text #FFFFFF r6"},
    {"primary_pressed_as_rest", primary_button_style, light, pressed,
     "fill #2563EB text #FFFFFF r6"},
    {"primary_pressable_pressed", primary_pressable_button_style, light, pressed,
     "fill #1D4ED8 text #FFFFFF r6"},
    {"dialog_primary_disabled_half", dialog_primary_button_style, light, disabled,
     "fill #2563EB@0.5 text #FFFFFF r4"},
    {"small_primary_hovered", small_primary_button_style, light, hovered,
     "fill #1D4ED8 text #FFFFFF r4"},
    {"small_primary_disabled_greys", small_primary_button_style, light, disabled,
     "fill #F2F4F6 text #9CA3AF r4"},
    {"violet_hovered", violet_button_style, dark, hovered, "fill #7C4DEA text #FFFFFF r6"},
    {"danger_fill_every_status", danger_fill_button_style, dark, hovered,
     "fill #C3423F text #FFFFFF r2"},
    {"confirm_live_hovered", confirm_danger_button_style(true), light, hovered,
     "fill #D62B2B text #FFFFFF r6"},
    {"confirm_blocked_hovered", confirm_danger_button_style(false), light, hovered,
     "fill #B2B2B2 text #FFFFFF r6"},
    {"submit_request_blocked_hovered", submit_request_button_style(false), dark, hovered,
     "fill #B2B2B2 text #FFFFFF r6"},
    {"toggle_primary_off_hovered", toggle_primary_button_style(false), light, hovered,
     "fill #F2F4F6 text #9CA3AF r6"},
    {"nonblank_submit_blank_hovered", nonblank_submit_button_style(false), light, hovered,
     "fill #F2F4F6 text #9CA3AF r6"},
    // Bordered buttons.
    {"secondary_dark_hovered", secondary_button_style, dark, hovered,
     "fill #1F2937 text #F9FAFB border #1F2937/1 r6"},
    {"flow_card_hovered", flow_card_button_style, light, hovered,
     "fill #F2F4F6 text #111827 border #2563EB/1 r6"},
    {"project_card_pressed", project_card_button_style, dark, pressed,
     "fill #0F0F0F text #F9FAFB border #5E7CE2/1 r8"},
    {"refresh_disabled", refresh_button_style, light, disabled,
     "fill #F2F4F6 text #6B7280 border #E5E7EB/1 r6"},
    {"segment_left_corners", segment_left_button_style, light, rest,
     "fill #FFFFFF text #111827 border #E5E7EB/1 r4/0/0/4"},
    {"segment_remove_hovered", segment_remove_button_style, light, hovered,
     "fill #EF4444 text #FFFFFF border #E5E7EB/1 r0/4/4/0"},
    {"lane_hovered", lane_button_style, dark, hovered,
     "fill #1F2937 text #F9FAFB border #3B82F6/1 r4"},
    {"dismiss_error_hovered", dismiss_error_button_style, light, hovered,
     "fill #F04545@0.1 text #F04545 border #F04545@0.3/1 r6"},
    {"toolkit_outline_rest_dark", toolkit_outline_button_style, dark, rest,
     "text #E5E5E5 border #9A9A9B/1 r6"},
    {"toolkit_outline_pressed_light", toolkit_outline_button_style, light, pressed, plain_look},
    {"toolkit_outline_pressed_dark", toolkit_outline_button_style, dark, pressed, plain_look},
    {"toolkit_outline_disabled", toolkit_outline_button_style, dark, disabled, plain_look},
    {"use_external_pressed_light", use_external_button_style, light, pressed, plain_look},
    {"use_external_pressed_dark", use_external_button_style, dark, pressed, plain_look},
    {"use_external_hovered", use_external_button_style, dark, hovered,
     "fill #5E7CE2@0.1 text #5E7CE2 border #5E7CE2/1 r6"},
    {"wizard_outline_pressed_as_rest", wizard_outline_button_style, light, pressed,
     "text #000000 border #CBCBCB/1 r6"},
    // Borderless buttons.
    {"ghost_rest", ghost_button_style, light, rest, "text #6B7280 r4"},
    {"ghost_pressed_as_rest", ghost_button_style, dark, pressed, "text #9CA3AF r4"},
    {"menu_item_pressed", menu_item_button_style, light, pressed, "fill #3874E3 text #111827 r4"},
    {"flow_link_hovered", flow_link_button_style, dark, hovered, "fill #1F2937 text #3B82F6 r4"},
    {"close_icon_hovered", close_icon_button_style, light, hovered, "text #EF4444"},
    {"toast_close_pressed", toast_close_button_style, dark, pressed,
     "fill #FFFFFF@0.4 text #FFFFFF r4"},
    {"close_hovered", close_button_style, dark, hovered, "fill #000000@0.1 text #000000 r4"},
    {"palette_row_rest", palette_row_button_style, light, rest, "text #111827"},
    {"palette_row_hovered_dark", palette_row_button_style, dark, hovered,
     "fill #1F2937 text #F9FAFB"},
    {"toolkit_link_hovered_dark", toolkit_link_button_style, dark, hovered, "text #5E7CE2"},
    {"icon_hover_rest", icon_hover_button_style, light, rest, "text #111827 r4"},
    {"icon_hover_hovered_dark", icon_hover_button_style, dark, hovered,
     "fill #1F2937 text #F9FAFB r4"},
    {"trash_hovered", trash_button_style, light, hovered, "fill #F04545@0.1 text #EF4444 r6"},
    // Click areas.
    {"backdrop_hovered", backdrop_button_style, light, hovered, "fill #000000@0.5 text #000000"},
    {"bare_every_status", bare_button_style, dark, pressed, plain_look},
    {"item_card_hovered", item_card_button_style, light, hovered,
     "fill #F2F4F6 text #111827 border #D1D5DB/1 r4"},
    {"dragged_card", dragged_card_button_style, dark, hovered,
     "fill #4D80E5@0.3 text #808080 border #4D80E5/2 r4"},
    // The toolkit's own looks.
    {"toolkit_default_rest", toolkit_default_button_style, light, rest,
     "fill #3359DA text #FFFFFF r2"},
    {"toolkit_default_disabled", toolkit_default_button_style, light, disabled,
     "fill #3359DA@0.5 text #FFFFFF@0.5 r2"},
    {"toolkit_secondary_hovered_dark", toolkit_secondary_button_style, dark, hovered,
     "fill #A1A1A1 text #FFFFFF r2"},
    {"toolkit_danger_disabled", toolkit_danger_button_style, dark, disabled,
     "fill #C3423F@0.5 text #FFFFFF@0.5 r2"},
    // The Getting Started glow: at phase 0.25 the pulse is at its peak (1), at 0 at its least.
    {"tab_pulsing_at_peak", pulsing_view_tab_style(false, true, 0.25f), ThemeKind::Light,
     ButtonStatus::Active, "text #61A6DE border #61A6DE@0.6/3 r4 shadow #61A6DE@0.4 0,0 blur 12"},
    {"tab_pulsing_hovered_keeps_fill", pulsing_view_tab_style(false, true, 0.25f), ThemeKind::Dark,
     ButtonStatus::Hovered,
     "fill #1F2937 text #61A6DE border #61A6DE@0.6/3 r4 shadow #61A6DE@0.4 0,0 blur 12"},
    {"tab_selected_and_pulsing_has_no_glow", pulsing_view_tab_style(true, true, 0.25f),
     ThemeKind::Light, ButtonStatus::Active, "fill #2563EB text #FFFFFF r4"},
    {"tab_not_pulsing", pulsing_view_tab_style(false, false, 0.25f), ThemeKind::Light,
     ButtonStatus::Active, "text #6B7280 r4"},
    {"icon_at_phase_zero", pulsing_icon_button_style(true, 0.0f), ThemeKind::Light,
     ButtonStatus::Pressed,
     "fill #3874E3 text #61A6DE@0.79 border #61A6DE@0.18/2.3 r4 shadow #61A6DE@0.12 0,0 blur 7.8"},
    {"new_item_light_phase_zero", new_item_button_style(true, 0.0f), ThemeKind::Light,
     ButtonStatus::Active,
     "fill #286CFF text #FFFFFF border #61A6DE@0.12/2.6 r6 shadow #61A6DE@0.15 0,0 blur 10.4"},
    {"new_item_light_peak", new_item_button_style(true, 0.25f), ThemeKind::Light,
     ButtonStatus::Active,
     "fill #3081FF text #FFFFFF border #61A6DE@0.4/4 r6 shadow #61A6DE@0.5 0,0 blur 16"},
    {"new_item_dark_phase_zero", new_item_button_style(true, 0.0f), ThemeKind::Dark,
     ButtonStatus::Disabled,
     "fill #408EFF text #FFFFFF border #61A6DE@0.12/2.6 r6 shadow #61A6DE@0.15 0,0 blur 10.4"},
    {"new_item_dark_peak", new_item_button_style(true, 0.25f), ThemeKind::Dark,
     ButtonStatus::Active,
     "fill #4DA9FF text #FFFFFF border #61A6DE@0.4/4 r6 shadow #61A6DE@0.5 0,0 blur 16"},
    {"new_item_eighth", new_item_button_style(true, 0.125f), ThemeKind::Light,
     ButtonStatus::Hovered,
     "fill #2461FF text #FFFFFF border #61A6DE@0.318/3.59 r6 shadow #61A6DE@0.397 0,0 blur "
     "14.36"},
    {"new_item_still", new_item_button_style(false, 0.25f), ThemeKind::Light, ButtonStatus::Pressed,
     "fill #1D4ED8 text #FFFFFF r6"},
};

// Adds nothing to the base class; it exists to name the suite and fix the parameter type.
class ButtonLooks : public testing::TestWithParam<ButtonCase> {};
TEST_P(ButtonLooks, MatchTheCatalogue) {
    const ButtonCase& c = GetParam();
    // Comparing text instead of style fields means a failure prints both looks in full, and that a
    // property is checked only as far as describe writes it out.
    EXPECT_EQ(describe(c.style(Theme::of(c.theme), c.status)), c.expected);
}
// The case names become part of the test names, so they must be unique within the table and hold
// only letters, digits and underscores. A single look can then be run by filtering on its name.
// The prefix is shared with the second table; the fixture names keep the two apart.
INSTANTIATE_TEST_SUITE_P(Buttons, ButtonLooks, testing::ValuesIn(button_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// Here one style is checked in three statuses, because what matters is how the captured value
// changes its reaction to the pointer. A selected tab has the same string three times, while an
// unselected one gains a fill on hover. The disabled status has no column, so it is not checked by
// this table.
struct SelectCase {
    const char* name;
    ButtonStyleFn style;
    ThemeKind theme;
    // The members share their names with the status constants above. They do not clash in the
    // test, where the members are reached through the case and the bare names mean the statuses.
    const char* rest;
    // For tinted styles this is the captured colour scaled per channel and then rounded. The
    // tinted button darkens by 0.85, so 3B, which is 59, becomes 50, or 32 in hex. The empty state
    // button brightens by 1.1: F0 is 240 and would reach 264, so it stops at 255, and 80 becomes
    // 8D. The tinted chip also loses its transparency on hover.
    const char* hovered;
    // Often the same as at rest, but not by rule: an unselected menu row takes the selected fill
    // while pressed, and the empty state button darkens by 0.9, from F0 to D8.
    const char* pressed;
};

// Selected looks ignore the status; the others change as their rows say.
const SelectCase select_cases[] = {
    {"view_tab_selected", view_tab_style(true), light, "fill #2563EB text #FFFFFF r4",
     "fill #2563EB text #FFFFFF r4", "fill #2563EB text #FFFFFF r4"},
    {"view_tab_other", view_tab_style(false), light, "text #6B7280 r4",
     "fill #F2F4F6 text #6B7280 r4", "text #6B7280 r4"},
    {"menu_row_selected", menu_row_style(true), dark, "fill #1E3A5F text #F9FAFB r4",
     "fill #1E3A5F text #F9FAFB r4", "fill #1E3A5F text #F9FAFB r4"},
    {"menu_row_other", menu_row_style(false), dark, "text #F9FAFB r4",
     "fill #1F2937 text #F9FAFB r4", "fill #1E3A5F text #F9FAFB r4"},
    {"settings_tab_other_keeps_clear_border", settings_tab_style(false), light,
     "text #111827 border #000000@0/1 r4", "fill #F2F4F6 text #111827 border #000000@0/1 r4",
     "text #111827 border #000000@0/1 r4"},
    {"sidebar_choice_selected", sidebar_choice_style(true), light,
     "fill #F2F4F6 text #111827 border #2563EB/2", "fill #F2F4F6 text #111827 border #2563EB/2",
     "fill #F2F4F6 text #111827 border #2563EB/2"},
    {"choice_selected_dark", choice_button_style(true), dark,
     "fill #3B82F6 text #F9FAFB border #000000@0/1 r6",
     "fill #3B82F6 text #F9FAFB border #000000@0/1 r6",
     "fill #3B82F6 text #F9FAFB border #000000@0/1 r6"},
    {"terminal_tab_active_hovers", terminal_tab_style(true), light,
     "text #111827 border #2563EB/1 r6", "fill #F2F4F6 text #111827 border #2563EB/1 r6",
     "text #111827 border #2563EB/1 r6"},
    {"status_row_flag_set_no_hover", status_row_button_style(true), light, "text #6B7280 r4",
     "text #6B7280 r4", "text #6B7280 r4"},
    {"status_row_flag_clear_hovers", status_row_button_style(false), light, "text #6B7280 r4",
     "fill #F2F4F6 text #6B7280 r4", "text #6B7280 r4"},
    {"wizard_chip_other", wizard_chip_style(false), dark, "text #E5E5E5 border #9A9A9B/1 r16",
     "fill #656666 text #E5E5E5 border #9A9A9B/1 r16", "text #E5E5E5 border #9A9A9B/1 r16"},
    {"note_row_all_flags", note_row_style(true, true, true), light,
     "fill #4D80E5@0.3 text #9CA3AF border #4D80E5/2 r4",
     "fill #4D80E5@0.3 text #9CA3AF border #4D80E5/2 r4",
     "fill #4D80E5@0.3 text #9CA3AF border #4D80E5/2 r4"},
    {"note_row_dimmed", note_row_style(false, true, true), dark, "fill #808080@0.2 text #6B7280 r4",
     "fill #808080@0.2 text #6B7280 r4", "fill #808080@0.2 text #6B7280 r4"},
    {"note_row_only_selected", note_row_style(false, false, true), light,
     "fill #3874E3 text #111827 r4", "fill #F2F4F6 text #111827 r4",
     "fill #3874E3 text #111827 r4"},
    {"tinted_button", tinted_button_style(Color::from_hex(0x3B82F6)), light,
     "fill #3B82F6 text #FFFFFF r4", "fill #326FD1 text #FFFFFF r4",
     "fill #3B82F6 text #FFFFFF r4"},
    {"tinted_chip_keeps_alpha_at_rest", tinted_chip_button_style(Color::from_hex(0xFF0000, 0.5f)),
     dark, "fill #FF0000@0.5 text #FFFFFF r3", "fill #D90000 text #FFFFFF r3",
     "fill #FF0000@0.5 text #FFFFFF r3"},
    {"empty_state_caps_at_one", empty_state_button_style(Color::from_hex(0xF08000)), light,
     "fill #F08000 text #FFFFFF r6", "fill #FF8D00 text #FFFFFF r6",
     "fill #D87300 text #FFFFFF r6"},
    {"template_colour",
     template_colour_button_style(Color::from_hex(0x111111), Color::from_hex(0x222222)), light,
     "fill #222222 text #000000 r4", "fill #111111 text #000000 r4",
     "fill #222222 text #000000 r4"},
    {"colour_swatch_selected_dark", colour_swatch_style(Color::from_hex(0x98C379), true), dark,
     "fill #98C379 text #000000 border #F9FAFB/2 r12",
     "fill #98C379 text #000000 border #F9FAFB/2 r12",
     "fill #98C379 text #000000 border #F9FAFB/2 r12"},
    {"annotation_swatch_other", annotation_swatch_style(Color::from_hex(0xFF0000), false), light,
     "fill #FF0000 text #000000 border #FF0000/1 r4",
     "fill #FF0000 text #000000 border #FF0000/1 r4",
     "fill #FF0000 text #000000 border #FF0000/1 r4"},
};

// A separate fixture is needed because a parameterised suite has one parameter type, and these
// rows are SelectCase.
class SelectableLooks : public testing::TestWithParam<SelectCase> {};
TEST_P(SelectableLooks, FollowTheirCapturedValues) {
    const SelectCase& c = GetParam();
    const Theme& theme = Theme::of(c.theme);
    // The same style object is called three times in a row, so a look must depend only on the
    // captured values, the theme and the status, not on earlier calls.
    EXPECT_EQ(describe(c.style(theme, rest)), c.rest);
    EXPECT_EQ(describe(c.style(theme, hovered)), c.hovered);
    EXPECT_EQ(describe(c.style(theme, pressed)), c.pressed);
}
INSTANTIATE_TEST_SUITE_P(Buttons, SelectableLooks, testing::ValuesIn(select_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// Expected looks come from the bool forms and not from written strings, so a new colour changes
// only the tables. This works because the two bool forms differ in the statuses used here; if they
// looked alike, a wrong choice would pass.
TEST(SelectableLooks, ComparedValuesPickTheSelectedLook) {
    // A local enum shows that the two values can be of the caller's own type.
    enum class View { List, Board };
    const Theme& t = Theme::light();
    // Equal values must select the tab. Hovered is a telling status here: the selected look keeps
    // its blue fill, while the other takes the grey hover fill.
    EXPECT_EQ(describe(view_tab_style(View::Board, View::Board)(t, hovered)),
              describe(view_tab_style(true)(t, hovered)));
    EXPECT_EQ(describe(view_tab_style(View::List, View::Board)(t, hovered)),
              describe(view_tab_style(false)(t, hovered)));
    // Two equal numbers select the row, just as two equal enum values select a tab.
    EXPECT_EQ(describe(group_by_row_style(2, 2)(t, rest)), describe(menu_row_style(true)(t, rest)));
    // No chosen channel means that the row for all channels is the selected one.
    EXPECT_EQ(describe(all_channels_row_style(std::nullopt)(t, rest)),
              describe(menu_row_style(true)(t, rest)));
    // Once a channel is chosen, whichever it is, the row for all channels gives up its selected
    // look.
    EXPECT_EQ(describe(all_channels_row_style(std::string("ch-1"))(t, rest)),
              describe(menu_row_style(false)(t, rest)));
}

}  // namespace
}  // namespace varnolith::ui::theme
