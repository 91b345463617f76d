/*
 * Resolves container styles against the light and dark themes and compares each result with a
 * written line of text. The main table pairs a style with a theme kind and the expected text; a
 * parameterised test looks the theme up, calls the style and hands the resulting record to
 * describe. Two further tests cover styles that draw nothing and styles built from a stored colour
 * text. The tests share only constant data, so they don't depend on the order they run in.
 */
#include "ui/theme/container_styles.hpp"

#include <gtest/gtest.h>

#include <string>

#include "style_text.hpp"
#include "ui/theme/theme.hpp"

namespace varnolith::ui::theme {
namespace {

using test::describe;

using test::dark;
using test::light;

// The style column is a ContainerStyleFn, so plain functions such as card_style and the results of
// factories such as toast_style(...) fit in one table. In the expected text a border reads
// colour/width, the number after @ is the alpha, and r takes one radius or four, as in r0/0/8/8. A
// fully transparent fill is still written out, as fill #000000@0 in the outline rows.
struct LookCase {
    const char* name;
    ContainerStyleFn style;
    ThemeKind theme;
    std::string expected;
};

// The looks as the catalogue writes them, in the theme named; roles, toolkit colours and tints
// resolve against that theme.
const LookCase look_cases[] = {
    {"page_background_dark", page_background_style, dark, "fill #0F0F0F"},
    {"modal_backdrop", modal_backdrop_style, light, "fill #000000@0.5"},
    {"divider_dark", divider_style, dark, "fill #1F2937"},
    {"drawer", drawer_style, light,
     "fill #FFFFFF border #E5E7EB/1 shadow #000000@0.3 -4,0 blur 16"},
    {"card_light", card_style, light, "fill #FFFFFF border #E5E7EB/1 r8"},
    {"card_dark", card_style, dark, "fill #111827 border #1F2937/1 r8"},
    {"muted_box_dark_same_fill_and_border", muted_box_style, dark,
     "fill #1F2937 border #1F2937/1 r4"},
    {"task_card", task_card_style, light,
     "fill #FFFFFF border #E5E7EB/1 r6 shadow #000000@0.08 0,1 blur 2"},
    {"code_block_dark", code_block_style, dark, "fill #1F2937 border #374151/1 r3"},
    {"weak_panel_dark", weak_panel_style, dark, "fill #656666 r8"},
    {"tooltip_sets_text", tooltip_style, dark, "text #F9FAFB fill #1F2937 border #374151/1 r4"},
    {"modal_card_light", modal_card_style, light,
     "fill #FFFFFF border #CBCBCB/1 r8 shadow #000000@0.3 0,4 blur 20"},
    {"modal_card_dark", modal_card_style, dark,
     "fill #202225 border #9A9A9B/1 r8 shadow #000000@0.3 0,4 blur 20"},
    {"pressable_modal_card_dark", pressable_modal_card_style, dark,
     "text #E5E5E5 fill #202225 border #9A9A9B/1 r8 shadow #000000@0.3 0,4 blur 20"},
    {"conflict_card", conflict_card_style, dark,
     "fill #202225 border #F59E0A@0.5/2 r12 shadow #000000@0.4 0,8 blur 32"},
    {"modal_footer_rounds_bottom_only", modal_footer_style, light, "fill #EDEDED r0/0/8/8"},
    {"status_modal_dark", status_modal_style, dark,
     "fill #0F0F0F border #1F2937/1 r12 shadow #000000@0.3 0,4 blur 16"},
    {"command_palette", command_palette_style, light,
     "fill #FFFFFF border #D1D5DB/1 r12 shadow #000000@0.4 0,8 blur 24"},
    {"toast", toast_style(level_colors.success), dark,
     "fill #0FBA82 r8 shadow #000000@0.3 0,4 blur 12"},
    {"warning_box", warning_box_style, light, "fill #F59E0A@0.1 border #F59E0A@0.3/1 r4"},
    {"danger_zone", danger_zone_style, dark, "fill #E54D4D@0.1 border #E54D4D/1 r8"},
    {"error_circle", error_circle_style, light, "fill #F04545@0.1 r28"},
    {"info_tint_light", info_tint_style, light, "fill #0099FF@0.25 r4"},
    {"info_tint_dark", info_tint_style, dark, "fill #0099FF@0.15 r4"},
    {"success_tint_dark", success_tint_style, dark, "fill #22C55E@0.15 r4"},
    {"completion_tint_on", completion_tint_style(true), light, "fill #EFFCF3 r4"},
    {"completion_tint_off", completion_tint_style(false), dark, "fill #111827 r4"},
    {"highlight_card", highlight_card_style, light, "fill #FFCC33@0.3 border #FF9900/3 r6"},
    {"colour_chip", colour_chip_style(Color::from_hex(0x61AFEF)), dark, "fill #61AFEF r3"},
    {"pill", pill_style(Color::from_hex(0x123456, 0.5f)), light, "fill #123456@0.5 r10"},
    {"tinted_zone", tinted_zone_style(Color::from_hex(0x00FF00), Color::from_hex(0x0000FF)), light,
     "fill #00FF00 border #0000FF/1 r4"},
    {"swatch_selected", swatch_style(Color::from_hex(0xE06C75), true), light,
     "fill #E06C75 border #3380CC/2 r4"},
    {"swatch_unselected", swatch_style(Color::from_hex(0xE06C75), false), dark,
     "fill #E06C75 border #000000@0.2/1 r4"},
    {"primary_pill_dark", primary_pill_style, dark, "fill #3B82F6 r11"},
    {"connector_drop_on", connector_drop_style(true), light,
     "fill #4D80E5@0.2 border #61ADED/2 r4"},
    {"drop_target_on_dark", drop_target_style(true), dark, "fill #111827@0.5 border #3B82F6/2 r6"},
    {"drop_line_on", drop_line_style(true), light, "fill #2563EB r2"},
    {"note_drop_off", note_drop_style(false), light, "fill #F2F4F6 border #E5E7EB/1 r4"},
    {"flow_card_on", flow_card_style(true), dark, "fill #1F2937 border #3B82F6/2 r8"},
    {"board_column_off", board_column_style(false), light, "fill #FFFFFF border #E5E7EB/1 r8"},
    {"accent_fill", accent_fill_style(10), light, "fill #61A6DE r10"},
    {"accent_outline", accent_outline_style(6), dark, "fill #000000@0 border #61A6DE/1.5 r6"},
    {"option_outline", option_outline_style(12), light, "fill #000000@0 border #999999/2 r12"},
};

class ContainerLooks : public testing::TestWithParam<LookCase> {};
// For card_dark, Theme::of(dark) picks the theme, card_style takes its colours from it, and
// describe has to return exactly "fill #111827 border #1F2937/1 r8". The whole string is compared,
// so an extra part, a missing part or a changed order fails the row.
TEST_P(ContainerLooks, MatchTheCatalogue) {
    EXPECT_EQ(describe(GetParam().style(Theme::of(GetParam().theme))), GetParam().expected);
}
// The row's name ends the test's name, as in
// Containers/ContainerLooks.MatchTheCatalogue/card_dark. GoogleTest needs these names to be unique
// in the table and made of letters, digits and underscores, so new rows must keep to that.
INSTANTIATE_TEST_SUITE_P(Containers, ContainerLooks, testing::ValuesIn(look_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// This plain test registers under ContainerLooks, apart from the table's rows under
// Containers/ContainerLooks, and takes no parameter.
TEST(ContainerLooks, BareStylesDrawNothingInEitherTheme) {
    const struct {
        const char* name;
        ContainerStyle (*style)(const Theme&);
    } bare[] = {{"transparent", transparent_style},
                {"bare_strong_border", bare_strong_border_style},
                {"bare_border", bare_border_style},
                {"bare_rounded", bare_rounded_style},
                {"clear", clear_style}};
    for (const auto& c : bare) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(test::draws_nothing(c.style(Theme::light())));
        EXPECT_TRUE(test::draws_nothing(c.style(Theme::dark())));
    }
    // These two factories return a style that draws nothing when the flag is off, while their "on"
    // rows in the table have a fill and a border. That isn't a rule for drop styles in general:
    // note_drop_style(false) keeps both.
    EXPECT_TRUE(test::draws_nothing(drop_target_style(false)(Theme::dark())));
    EXPECT_TRUE(test::draws_nothing(connector_drop_style(false)(Theme::light())));
}

// The stored text is read on every draw; a text that is no colour falls back to the theme's
// primary, which differs per theme.
TEST(ContainerLooks, ChannelColoursFallBackToPrimary) {
    // The first two rows expect the same text in both columns because a readable colour ignores
    // the theme. The last two fall back, so they expect #2563EB in light and #3B82F6 in dark; five
    // digits count as unreadable just as a word does.
    const struct {
        const char* text;
        const char* light;
        const char* dark;
    } cases[] = {{"#61AFEF", "fill #61AFEF r4", "fill #61AFEF r4"},
                 {"61AFEF", "fill #61AFEF r4", "fill #61AFEF r4"},
                 {"#61AFE", "fill #2563EB r4", "fill #3B82F6 r4"},
                 {"blue", "fill #2563EB r4", "fill #3B82F6 r4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The style is built once and then called with both themes, which shows that the fallback
        // is chosen from the theme passed at the call and not fixed when the style is made.
        const ContainerStyleFn dot = channel_dot_style(c.text);
        EXPECT_EQ(describe(dot(Theme::light())), c.light);
        EXPECT_EQ(describe(dot(Theme::dark())), c.dark);
    }
    // The flag adds a white border of width 2, also around a fallback fill; without it the swatch
    // has no border at all.
    EXPECT_EQ(describe(channel_swatch_style("nope", true)(Theme::dark())),
              "fill #3B82F6 border #FFFFFF/2 r4");
    EXPECT_EQ(describe(channel_swatch_style("#98C379", false)(Theme::light())), "fill #98C379 r4");
}

}  // namespace
}  // namespace varnolith::ui::theme
