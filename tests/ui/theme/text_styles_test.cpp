/*
 * Checks the colours of text fields, texts, icons and the status checkbox against written values.
 * Field styles take a theme and a status and are compared as one line of text from describe. Text
 * and icon styles come down to one colour, so a shared template runs their tables through both
 * themes. The checkbox is checked field by field, in the light theme, for each pairing of status
 * and tick.
 */
#include "ui/theme/text_styles.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

#include "style_text.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/text_field_styles.hpp"
#include "ui/theme/theme.hpp"

namespace varnolith::ui::theme {
namespace {

using test::colour_text;
using test::describe;

struct FieldCase {
    const char* name;
    // A field style takes the status along with the theme, since its border may depend on focus; a
    // row therefore fixes one theme and one status.
    TextInputStyle (*style)(const Theme&, TextInputStatus);
    ThemeKind theme;
    TextInputStatus status;
    std::string expected;
};

// Only some fields react to focus: focus_input_style moves its border from #E5E7EB to the primary
// #2563EB, while form_input_style keeps the strong border when focused. The selection colour
// differs too: the form, palette, note and annotation fields show the palette's primary, whereas
// the focus, editor and request fields show the toolkit's weak primary, #B6BFEE in light and
// #4C64B5 in dark.
const FieldCase field_cases[] = {
    {"form_input_light", form_input_style, ThemeKind::Light, TextInputStatus::Active,
     "fill #F2F4F6 border #D1D5DB/1 r6 icon #9CA3AF placeholder #9CA3AF value #111827 "
     "selection #2563EB"},
    {"form_input_focused_unchanged", form_input_style, ThemeKind::Dark, TextInputStatus::Focused,
     "fill #1F2937 border #374151/1 r6 icon #6B7280 placeholder #6B7280 value #F9FAFB "
     "selection #3B82F6"},
    {"template_input_muted_placeholder", template_input_style, ThemeKind::Light,
     TextInputStatus::Active,
     "fill #F2F4F6 border #D1D5DB/1 r6 icon #6B7280 placeholder #6B7280 value #111827 "
     "selection #2563EB"},
    {"palette_input_bare", palette_input_style, ThemeKind::Dark, TextInputStatus::Active,
     "fill #000000@0 icon #6B7280 placeholder #6B7280 value #F9FAFB selection #3B82F6"},
    {"note_editor_radius", note_editor_style, ThemeKind::Light, TextInputStatus::Active,
     "fill #F2F4F6 border #E5E7EB/1 r8 icon #9CA3AF placeholder #9CA3AF value #111827 "
     "selection #2563EB"},
    {"annotation_text", annotation_text_input_style, ThemeKind::Light, TextInputStatus::Active,
     "fill #FFFFFF border #2563EB/2 r6 icon #9CA3AF placeholder #9CA3AF value #111827 "
     "selection #2563EB"},
    {"focus_input_rest", focus_input_style, ThemeKind::Light, TextInputStatus::Active,
     "fill #F2F4F6 border #E5E7EB/1 r6 icon #000000 placeholder #9CA3AF value #111827 "
     "selection #B6BFEE"},
    {"focus_input_focused", focus_input_style, ThemeKind::Light, TextInputStatus::Focused,
     "fill #F2F4F6 border #2563EB/1 r6 icon #000000 placeholder #9CA3AF value #111827 "
     "selection #B6BFEE"},
    {"editor_field_focused_dark", editor_field_style, ThemeKind::Dark, TextInputStatus::Focused,
     "fill #1F2937 border #3B82F6/1 r4 icon #FFFFFF placeholder #6B7280 value #F9FAFB "
     "selection #4C64B5"},
    {"request_input_dark", request_input_style, ThemeKind::Dark, TextInputStatus::Hovered,
     "fill #202225 border #1F2937/1 r4 icon #FFFFFF placeholder #9A9A9B value #E5E5E5 "
     "selection #4C64B5"},
};

class FieldLooks : public testing::TestWithParam<FieldCase> {};
// Each row is compared as a whole, so the icon, placeholder, value and selection colours are
// checked even where a row is named after its border or radius.
TEST_P(FieldLooks, MatchTheCatalogue) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(describe(c.style(Theme::of(c.theme), c.status)), c.expected);
}
INSTANTIATE_TEST_SUITE_P(TextFields, FieldLooks, testing::ValuesIn(field_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// A style whose record is one colour (a text's or an icon's), in either theme.
template <class Record>
struct ColourCase {
    const char* name;
    // A std::function can hold plain functions such as body_text_style as well as what factories
    // such as tinted_icon_style(...) return, so both kinds share a table.
    std::function<Record(const Theme&)> style;
    const char* light;
    const char* dark;
};

// Record is deduced from the table, which lets text and icon styles use the same loop. The colour
// is dereferenced without a check, so a style that leaves its colour unset must not be listed in
// these tables.
template <class Record, std::size_t n>
void expect_per_theme(const ColourCase<Record> (&cases)[n]) {
    for (const ColourCase<Record>& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(colour_text(*c.style(Theme::light()).color), c.light);
        EXPECT_EQ(colour_text(*c.style(Theme::dark()).color), c.dark);
    }
}

// The contrast rows fix the switch between black and white text: 0x7F is 127/255, about 0.498, and
// gets white, and so does exactly 0.5, while a white ground gets black. Pending and warning differ
// by one in the last byte, #F59E0B against #F59E0A, and must stay separate. For
// status_row_text_style a true flag gives the faint colour, not a stronger one.
const ColourCase<TextStyle> text_cases[] = {
    {"body", body_text_style, "#111827", "#F9FAFB"},
    {"muted", muted_text_style, "#6B7280", "#9CA3AF"},
    {"faint", faint_text_style, "#9CA3AF", "#6B7280"},
    {"accent", accent_text_style, "#2563EB", "#3B82F6"},
    {"alert", alert_text_style, "#F04545", "#F04545"},
    {"pending_differs_from_warning", pending_text_style, "#F59E0B", "#F59E0B"},
    {"warning", warning_text_style, "#F59E0A", "#F59E0A"},
    {"soft_white", soft_white_text_style, "#FFFFFF@0.8", "#FFFFFF@0.8"},
    {"contrast_on_white", contrast_text_style(Color::white()), "#000000", "#000000"},
    {"contrast_on_grey_7F", contrast_text_style(Color::from_hex(0x7F7F7F)), "#FFFFFF", "#FFFFFF"},
    {"contrast_at_exactly_half", contrast_text_style(Color{0.5f, 0.5f, 0.5f, 1}), "#FFFFFF",
     "#FFFFFF"},
    {"choice_label_selected", choice_label_text_style(true), "#FFFFFF", "#FFFFFF"},
    {"choice_label_other", choice_label_text_style(false), "#111827", "#F9FAFB"},
    {"tab_label_other", tab_label_text_style(false), "#6B7280", "#9CA3AF"},
    {"toggle_state_on", toggle_state_text_style(true), "#22C55E", "#22C55E"},
    {"toggle_state_off", toggle_state_text_style(false), "#9CA3AF", "#6B7280"},
    {"status_row_flag", status_row_text_style(true), "#9CA3AF", "#6B7280"},
    {"toolkit_text", toolkit_text_style, "#000000", "#E5E5E5"},
    {"toolkit_danger", toolkit_danger_text_style, "#C3423F", "#C3423F"},
    {"toolkit_strong_background_black_in_both", toolkit_strong_background_text_style, "#000000",
     "#000000"},
};

TEST(TextColours, PerTheme) { expect_per_theme(text_cases); }

// The "off" state of the selected tree icon is the faint colour, not the muted one, and the "on"
// state of the header icon is white in both themes, unlike active_icon_style, which follows the
// theme's primary.
const ColourCase<SvgStyle> icon_cases[] = {
    {"muted", muted_icon_style, "#6B7280", "#9CA3AF"},
    {"toolkit_text", toolkit_text_icon_style, "#000000", "#E5E5E5"},
    {"dim_white", dim_white_icon_style, "#FFFFFF@0.8", "#FFFFFF@0.8"},
    {"help", help_icon_style, "#E5BF4D", "#E5BF4D"},
    {"tinted", tinted_icon_style(Color::from_hex(0x98C379)), "#98C379", "#98C379"},
    {"active_on", active_icon_style(true), "#2563EB", "#3B82F6"},
    {"selected_tree_off", selected_tree_icon_style(false), "#9CA3AF", "#6B7280"},
    {"header_on", header_icon_style(true), "#FFFFFF", "#FFFFFF"},
};

TEST(IconColours, PerTheme) { expect_per_theme(icon_cases); }

// Fill and border follow separate rules. Ticking turns the fill to the primary #2563EB and
// hovering does the same to the border, so a hovered, ticked box has both. Disabled overrides the
// tick: its fill is #F2F4F6 either way, and the border goes back to #E5E7EB.
TEST(StatusCheckbox, FillAndBorderPerStatus) {
    const struct {
        const char* name;
        CheckboxStatus status;
        bool ticked;
        const char* fill;
        const char* border;
    } cases[] = {
        {"rest_clear", CheckboxStatus::Active, false, "#FFFFFF", "#E5E7EB"},
        {"rest_ticked", CheckboxStatus::Active, true, "#2563EB", "#E5E7EB"},
        {"hovered_clear", CheckboxStatus::Hovered, false, "#FFFFFF", "#2563EB"},
        {"hovered_ticked", CheckboxStatus::Hovered, true, "#2563EB", "#2563EB"},
        {"disabled_clear", CheckboxStatus::Disabled, false, "#F2F4F6", "#E5E7EB"},
        {"disabled_ticked", CheckboxStatus::Disabled, true, "#F2F4F6", "#E5E7EB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CheckboxStyle s = status_checkbox_style(Theme::light(), c.status, c.ticked);
        EXPECT_EQ(colour_text(s.background), c.fill);
        EXPECT_EQ(colour_text(s.border.color), c.border);
        // From here on the values are the same for every row: the border's shape, the white tick
        // colour, set even on a clear box, and the text colour, which isn't dimmed when the box is
        // disabled.
        EXPECT_EQ(s.border.width, 1);
        EXPECT_EQ(s.border.radius, Radius::all(4));
        EXPECT_EQ(colour_text(s.icon_color), "#FFFFFF");
        EXPECT_EQ(colour_text(*s.text_color), "#111827");
    }
}

}  // namespace
}  // namespace varnolith::ui::theme
