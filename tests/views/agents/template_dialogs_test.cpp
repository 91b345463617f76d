/*
 * Checks the two template dialogs: the list that manages saved templates and the form that creates
 * or edits one. Each test renders a dialog into a Tree from plain data, then finds buttons by
 * their text or, through sending, by the kind of message they carry. No message is carried out;
 * the tests compare only what a press or a typed text would send. Choices such as colour and icon
 * are checked through the style a button returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message/agents.hpp"
#include "element_query.hpp"
#include "style_text.hpp"
#include "views/agents/manage_templates_view.hpp"
#include "views/agents/template_edit_modal.hpp"

namespace varnolith::test {
namespace {

// A template without a shell is valid: its row reads "Default shell" where another shows its
// command.
AgentTemplate saved(std::string id, std::string name, std::optional<std::string> shell) {
    AgentTemplate t;
    t.id = std::move(id);
    t.name = std::move(name);
    t.shell = std::move(shell);
    return t;
}

// The buttons whose message is of kind V, in tree order.
template <class V>
std::vector<const ui::Node*> sending(const Tree& tree) {
    std::vector<const ui::Node*> out;
    // A button that sends nothing gives no message and is passed over, so disabled buttons do not
    // count in the sizes checked below.
    for (const ui::Node* n : tree.of_kind(ui::Kind::Button))
        if (auto m = pressed(n); m && m->get_if<V>()) out.push_back(n);
    return out;
}

TEST(ManageTemplatesView, ListsTemplatesWithTheirCommandsAndActions) {
    const std::vector<AgentTemplate> templates{saved("t1", "Claude", "claude"),
                                               saved("t2", "Plain", std::nullopt)};
    Tree tree(manage_templates_view(templates, TextSize::Medium));
    EXPECT_EQ(tree.texts(), (std::vector<std::string>{
                                "", "Manage Templates", "Create reusable terminal configurations",
                                "Claude", "claude", "Plain", "Default shell", "Add Template"}));
    // Tree order puts the row buttons in template order, which lets the index stand for the
    // template.
    const auto edits = sending<msg::EditAgentTemplate>(tree);
    ASSERT_EQ(edits.size(), 3u);  // two rows, then "Add Template"
    EXPECT_EQ(pressed(edits[0]), Message{msg::EditAgentTemplate{"t1"}});
    EXPECT_EQ(pressed(edits[1]), Message{msg::EditAgentTemplate{"t2"}});
    // The same message kind serves both uses: an id edits that template, and no id starts a new
    // one.
    EXPECT_EQ(pressed(tree, "Add Template"), Message{msg::EditAgentTemplate{std::nullopt}});
    const auto deletes = sending<msg::DeleteAgentTemplate>(tree);
    // Asserted rather than expected, because the next lines index the result.
    ASSERT_EQ(deletes.size(), 2u);
    EXPECT_EQ(pressed(deletes[0]), Message{msg::DeleteAgentTemplate{"t1"}});
    EXPECT_EQ(pressed(deletes[1]), Message{msg::DeleteAgentTemplate{"t2"}});
    // The backdrop and the close button both go back to the New Terminal form.
    EXPECT_EQ(sending<msg::CloseManageTemplates>(tree).size(), 2u);
}

TEST(ManageTemplatesView, WithoutTemplatesItInvitesToCreateOne) {
    Tree tree(manage_templates_view({}, TextSize::Small));
    EXPECT_TRUE(tree.has_text("No templates yet. Create one to get started!"));
    // Delete buttons belong to rows, so an empty list must have none.
    EXPECT_TRUE(sending<msg::DeleteAgentTemplate>(tree).empty());
    const struct {
        const char* text;
        float size;
    } sizes[] = {{"Manage Templates", 17},
                 {"Create reusable terminal configurations", 9},
                 {"No templates yet. Create one to get started!", 12},
                 {"Add Template", 10}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.text);
        EXPECT_EQ(tree.find_text(s.text)->get<ui::TextProps>().size, s.size);
    }
}

// The form's third field decides the wording: without an id it is "New Template" with "Create",
// with one it is "Edit Template" with "Save". The name decides whether the confirm button works.
TEST(TemplateEditModal, NewAndEditedTemplatesReadAsSuch) {
    const struct {
        const char* name;
        TemplateForm form;
        const char* title;
        const char* confirm;
        // A name of only spaces and tabs counts as empty, while " Claude " with spaces around it
        // is accepted.
        bool enabled;
    } cases[] = {
        {"new_empty",
         TemplateForm{"", "", std::nullopt, true, TerminalColour::Blue, TerminalIcon::Coding},
         "New Template", "Create", false},
        {"new_blank_name",
         TemplateForm{"  \t", "", std::nullopt, true, TerminalColour::Blue, TerminalIcon::Coding},
         "New Template", "Create", false},
        {"new_named",
         TemplateForm{" Claude ", "", std::nullopt, true, TerminalColour::Blue,
                      TerminalIcon::Coding},
         "New Template", "Create", true},
        {"editing",
         TemplateForm{"Claude", "", "t1", true, TerminalColour::Blue, TerminalIcon::Coding},
         "Edit Template", "Save", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree(template_edit_modal(c.form, TextSize::Medium));
        const std::vector<std::string> texts = tree.texts();
        // The checks below read up to index 5, so fewer than six texts must end the test first.
        ASSERT_GE(texts.size(), 6u);
        EXPECT_EQ(texts[1], c.title);
        // Index 1 is the title and indexes 2 to 5 are the field labels, in the order they stand in
        // the form.
        EXPECT_EQ((std::vector<std::string>(texts.begin() + 2, texts.begin() + 6)),
                  (std::vector<std::string>{"Name", "Shell Command", "Colour", "Type"}));
        EXPECT_EQ(texts.back(), c.confirm);
        // A disabled confirm button still shows its label but gives no message, which is how the
        // enabled state is observed.
        const std::optional<Message> confirm = pressed(tree, c.confirm);
        EXPECT_EQ(confirm.has_value(), c.enabled);
        if (confirm) {
            EXPECT_EQ(*confirm, Message{msg::SaveAgentTemplate{}});
        }
        EXPECT_EQ(pressed(tree, "Cancel"), Message{msg::CancelTemplateEdit{}});
        EXPECT_FALSE(tree.has_text("Save") && tree.has_text("Create"));
    }
}

TEST(TemplateEditModal, InputsSendEveryEdit) {
    const TemplateForm form{
        "Claude", "claude", std::nullopt, true, TerminalColour::Blue, TerminalIcon::Coding};
    Tree tree(template_edit_modal(form, TextSize::Large));
    const auto inputs = tree.of_kind(ui::Kind::TextInput);
    // Also guards the loop, which reads fields by the index of the input: the name comes first,
    // then the command.
    ASSERT_EQ(inputs.size(), 2u);
    const struct {
        const char* placeholder;
        const char* value;
        Message typed_message;
    } fields[] = {
        {"e.g. Claude Code", "Claude", msg::TemplateNameChanged{"x"}},
        {"e.g. claude, npm run dev", "claude", msg::TemplateCommandChanged{"x"}},
    };
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(fields[i].placeholder);
        const auto& props = inputs[i]->get<ui::TextInputProps>();
        EXPECT_EQ(props.placeholder, fields[i].placeholder);
        EXPECT_EQ(props.value, fields[i].value);
        EXPECT_EQ(props.size, 16);
        // The message must hold the text just typed, not the value the form was rendered with.
        EXPECT_EQ(typed(inputs[i], "x"), fields[i].typed_message);
        EXPECT_FALSE(props.on_submit.has_value());  // Enter does nothing
    }
}

TEST(TemplateEditModal, SwatchesAndIconsMarkTheChoice) {
    const TemplateForm form{
        "", "", std::nullopt, true, TerminalColour::Purple, TerminalIcon::DevilsAdvocate};
    Tree tree(template_edit_modal(form, TextSize::Medium));
    const auto swatches = sending<msg::TemplateColourSelected>(tree);
    ASSERT_EQ(swatches.size(), 8u);
    // The order must be that of TerminalColour, as the loop turns an index into a colour by a
    // cast.
    const char* swatch_colours[] = {"#EF4444", "#F97316", "#EAB308", "#22C55E",
                                    "#3B82F6", "#8B5CF6", "#EC4899", "#6B7280"};
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        SCOPED_TRACE(swatch_colours[i]);
        const auto colour = static_cast<TerminalColour>(i);
        EXPECT_EQ(pressed(swatches[i]), Message{msg::TemplateColourSelected{colour}});
        const std::string look = describe(swatches[i]->get<ui::ButtonProps>().style(
            ui::Theme::light(), ui::ButtonStatus::Active));
        EXPECT_TRUE(look.starts_with(std::string("fill ") + swatch_colours[i])) << look;
        // Every swatch is filled with its own colour, so the choice can only show as a border. A
        // border described as "#000000@0" counts as none, which is why finding the word alone is
        // not enough.
        EXPECT_EQ(look.find("border #") != std::string::npos &&
                      look.find("border #000000@0") == std::string::npos,
                  colour == TerminalColour::Purple)
            << look;
    }

    const auto icons = sending<msg::TemplateIconSelected>(tree);
    ASSERT_EQ(icons.size(), 12u);
    // Again in enum order, here of TerminalIcon; the names differ in places, as DevilsAdvocate is
    // labelled "Critic".
    const std::vector<std::string> labels{"Frontend", "Backend",  "Coding",  "Writing",
                                          "Design",   "Database", "Testing", "DevOps",
                                          "Security", "Review",   "Critic",  "General"};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(labels[i]);
        EXPECT_EQ(tree.texts_under(icons[i]), std::vector<std::string>{labels[i]});
        EXPECT_EQ(pressed(icons[i]),
                  Message{msg::TemplateIconSelected{static_cast<TerminalIcon>(i)}});
        const std::string look = describe(
            icons[i]->get<ui::ButtonProps>().style(ui::Theme::light(), ui::ButtonStatus::Active));
        // Index 10 is "Critic", the icon chosen in the form. Unlike swatches, icon buttons mark
        // the choice by having a fill at all.
        EXPECT_EQ(look.starts_with("fill "), i == 10) << look;
    }
}

}  // namespace
}  // namespace varnolith::test
