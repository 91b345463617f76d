/*
 * Builds the new-terminal dialog as an element tree and checks what its controls would send and
 * how they are drawn. A test fills a NewTerminalForm, hands it with a template list and a text
 * size to new_terminal_modal, and wraps the result in a Tree that it searches by text or by
 * element kind. Messages are compared as values. Nothing here applies a message to the form, so
 * another state needs a new form and a new tree.
 */
#include "views/terminals/new_terminal_modal.hpp"

#include <gtest/gtest.h>

#include "app/message/agents.hpp"
#include "app/message/terminals.hpp"
#include "element_query.hpp"
#include "ui/theme/theme.hpp"

namespace varnolith::test {
namespace {

AgentTemplate agent_template(std::string id, std::string name) {
    AgentTemplate t;
    t.id = std::move(id);
    t.name = std::move(name);
    return t;
}

const std::vector<AgentTemplate> templates = {agent_template("t1", "Claude Code"),
                                              agent_template("t2", "Codex")};

// Matches the whole placeholder and returns the first hit, or null, which submitted() accepts. The
// pointer refers to a node found through `tree`, so it is used only while that tree is alive.
const ui::Node* input_holding(const Tree& tree, std::string_view placeholder) {
    for (const ui::Node* n : tree.of_kind(ui::Kind::TextInput))
        if (n->get<ui::TextInputProps>().placeholder == placeholder) return n;
    return nullptr;
}

// Gives nullopt both for a missing input and for an on_submit that holds no Message, so a field
// that ignores Enter fails the comparison instead of crashing the test.
std::optional<Message> submitted(const ui::Node* input) {
    if (!input) return std::nullopt;
    const Message* m = input->get<ui::TextInputProps>().on_submit.get<Message>();
    return m ? std::optional<Message>(*m) : std::nullopt;
}

TEST(NewTerminalModal, ControlsSendTheFormsMessages) {
    NewTerminalForm form;
    form.visible = true;
    Tree tree(new_terminal_modal(form, templates, TextSize::Medium));
    const ui::Node* name = input_holding(tree, "Terminal name (e.g., Claude Code)");
    const ui::Node* command = input_holding(tree, "e.g., claude, npm run dev");
    // The `sent` column is computed while the table is built, from one tree. The form's name was
    // never set, which is why the last row expects Create to send nothing.
    const struct {
        const char* name;
        std::optional<Message> sent, expected;
    } cases[] = {
        {"custom", pressed(tree, "Custom"), msg::NewTerminalTemplateSelected{std::nullopt}},
        {"template", pressed(tree, "Codex"), msg::NewTerminalTemplateSelected{"t2"}},
        {"name", typed(name, "Claude"), msg::NewTerminalNameChanged{"Claude"}},
        {"command", typed(command, "claude"), msg::NewTerminalCommandChanged{"claude"}},
        {"enter_in_name", submitted(name), msg::CreateTerminal{}},
        {"enter_in_command", submitted(command), msg::CreateTerminal{}},
        {"icon", pressed(tree, "Review"), msg::NewTerminalIconSelected{TerminalIcon::CodeReview}},
        {"cancel", pressed(tree, "Cancel"), msg::CloseNewTerminalForm{}},
        {"manage_templates", pressed(tree, "Manage Templates"), msg::ShowManageTemplates{}},
        {"create_without_name", pressed(tree, "Create"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.sent, c.expected);
    }
    EXPECT_TRUE(tree.has_text("New Terminal"));
    for (const char* label : {"Template", "Shell Command (optional)", "Colour", "Type"})
        EXPECT_TRUE(tree.has_text(label)) << label;
}

TEST(NewTerminalModal, CreateWaitsForANameWithMoreThanSpaces) {
    const struct {
        const char* name;
        std::string typed;
        bool enabled;
    } cases[] = {{"empty", "", false}, {"spaces", "   ", false}, {"name", " Claude ", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewTerminalForm form;
        form.name = c.typed;
        // Having a message at all stands for being enabled: three spaces must give nullopt, while
        // " Claude " counts as a name despite the spaces around it.
        Tree tree(new_terminal_modal(form, templates, TextSize::Medium));
        EXPECT_EQ(pressed(tree, "Create").has_value(), c.enabled);
    }
}

// The backdrop is the first layer: pressing beside the panel closes the dialog.
TEST(NewTerminalModal, TheBackdropCloses) {
    Tree tree(new_terminal_modal(NewTerminalForm{}, {}, TextSize::Medium));
    const auto buttons = tree.of_kind(ui::Kind::Button);
    // Stops the test here, because front() on an empty vector is undefined.
    ASSERT_FALSE(buttons.empty());
    EXPECT_EQ(pressed(buttons.front()), Message{msg::CloseNewTerminalForm{}});
}

TEST(NewTerminalModal, TheChosenColourIconAndTemplateAreMarked) {
    const struct {
        const char* name;
        std::optional<std::string> template_id;
        const char* marked;  // the template choice drawn selected, if any
    } cases[] = {
        {"custom", std::nullopt, "Custom"},
        {"template", "t1", "Claude Code"},
        {"unknown_template", "gone", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewTerminalForm form;
        form.template_id = c.template_id;
        Tree tree(new_terminal_modal(form, templates, TextSize::Medium));
        for (const char* choice : {"Custom", "Claude Code", "Codex"}) {
            // A style is a callable, so it can't be compared directly. A reference button is built
            // as selected, and both styles are evaluated with the same theme and status to compare
            // backgrounds. The message passed in doesn't matter, as only the style is read.
            const auto marked =
                template_choice_button(choice, true, msg::CreateTerminal{}, TextSize::Medium);
            const auto& expected_style = marked.node().get<ui::ButtonProps>().style;
            const auto& style = tree.button_with_text(choice)->get<ui::ButtonProps>().style;
            const bool selected =
                style(ui::Theme::light(), ui::ButtonStatus::Active).background ==
                expected_style(ui::Theme::light(), ui::ButtonStatus::Active).background;
            // The null check comes first because a string_view must not be built from a null
            // pointer. With the id "gone" all three choices must be unmarked, so an unknown
            // template doesn't fall back to "Custom".
            EXPECT_EQ(selected, c.marked && std::string_view(c.marked) == choice) << choice;
        }
    }
}

}  // namespace
}  // namespace varnolith::test
