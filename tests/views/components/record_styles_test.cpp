/*
 * Checks the style functions for task status dots and for a submit button that depends on typed
 * text. Both helpers return a function, which the tests call with a theme, and describe turns the
 * resulting style into a short string to compare.
 */
#include "views/components/record_styles.hpp"

#include <gtest/gtest.h>

#include "style_text.hpp"
#include "ui/theme/theme.hpp"

namespace varnolith {
namespace {

using test::describe;

TEST(TaskStatusDotStyle, OneColourPerStatus) {
    const struct {
        AgentTaskStatus status;
        const char* expected;
    } cases[] = {{AgentTaskStatus::Pending, "fill #8C8C8C r8"},
                 {AgentTaskStatus::InProgress, "fill #3B82F7 r8"},
                 {AgentTaskStatus::Done, "fill #0FBA82 r8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        // Light and dark share one expected string, so a dot must not change with the theme.
        EXPECT_EQ(describe(task_status_dot_style(c.status)(ui::Theme::light())), c.expected);
        EXPECT_EQ(describe(task_status_dot_style(c.status)(ui::Theme::dark())), c.expected);
    }
}

TEST(NonblankSubmitButtonStyle, LiveOnlyWithMoreThanWhiteSpace) {
    const char* const inactive = "fill #F2F4F6 text #9CA3AF r6";
    const struct {
        const char* name;
        // U+3000 and U+00A0 take several bytes in UTF-8, so blankness has to be judged by
        // character, not by byte. Blank text also gives the same look under the pointer as at
        // rest.
        const char* text;
        const char* rest;
        const char* hovered;
    } cases[] = {
        {"empty", "", inactive, inactive},
        {"blanks", "  \t ", inactive, inactive},
        {"unicode_blanks", "\u3000\u00A0", inactive, inactive},
        {"letter_between_blanks", "  a ", "fill #2563EB text #FFFFFF r6",
         "fill #1D4ED8 text #FFFFFF r6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ui::ButtonStyleFn style = nonblank_submit_button_style(c.text);
        EXPECT_EQ(describe(style(ui::Theme::light(), ui::ButtonStatus::Active)), c.rest);
        EXPECT_EQ(describe(style(ui::Theme::light(), ui::ButtonStatus::Hovered)), c.hovered);
    }
}

}  // namespace
}  // namespace varnolith
