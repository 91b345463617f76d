/*
 * Checks how the new-terminal form and the template form are filled and reset. A template
 * overwrites the terminal form's contents but not whether the form is shown, since choosing one
 * happens while the form is open. The two resets differ: the terminal form is hidden again, while
 * the template form takes its visibility from the caller.
 */
#include <gtest/gtest.h>

#include "app/state/terminal_forms.hpp"

namespace varnolith {
namespace {

TEST(NewTerminalForm, TemplateFillsTheFieldsAndLeavesVisibility) {
    NewTerminalForm form;
    form.visible = true;
    AgentTemplate source;
    source.id = "tpl-1";
    source.name = "Claude";
    source.colour = TerminalColour::Purple;
    source.icon = TerminalIcon::CodeReview;
    source.shell = std::nullopt;

    // Left over from earlier typing; it must not survive, or the new terminal would run a command
    // the template never had.
    form.command = "old";
    fill_new_terminal_form_from_template(form, source);
    EXPECT_EQ(form.name, "Claude");
    EXPECT_TRUE(form.command.empty());  // a template without a command clears it
    EXPECT_EQ(form.colour, TerminalColour::Purple);
    EXPECT_EQ(form.icon, TerminalIcon::CodeReview);
    EXPECT_EQ(form.template_id, "tpl-1");
    EXPECT_TRUE(form.visible);

    reset_new_terminal_form(form);
    EXPECT_EQ(form, NewTerminalForm{});
    EXPECT_FALSE(form.visible);
}

TEST(TemplateForm, ResetTakesTheShownFlagFromTheCaller) {
    TemplateForm form;
    form.name = "Codex";
    form.editing_id = "tpl-2";
    form.colour = TerminalColour::Red;
    reset_template_form(form, true);
    EXPECT_TRUE(form.visible);
    EXPECT_TRUE(form.name.empty());
    // Clearing the edited template's id matters because a form that kept it would still point at
    // tpl-2.
    EXPECT_FALSE(form.editing_id.has_value());
    EXPECT_EQ(form.colour, TerminalColour::Blue);
    EXPECT_EQ(form.icon, TerminalIcon::Coding);
}

}  // namespace
}  // namespace varnolith
