/*
 * Renders the global settings view tab by tab and checks the texts in order, the look of the
 * choice buttons and the message that a press, a typed text or a pick sends. The tests start from
 * the App of settings_app, change the fields they are about and go through global_tab, which
 * selects the tab and renders; later changes to the App would not reach that Tree. Expected rows
 * therefore depend on the lists that settings_app fills in.
 */
#include "views/settings/global_settings_view.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/message/agents.hpp"
#include "app/message/archiving.hpp"
#include "app/message/global_settings.hpp"
#include "app/message/project_opening.hpp"
#include "element_query.hpp"
#include "style_text.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "views/settings/settings_fixture.hpp"

namespace varnolith::test {
namespace {

// Changes the App it is given: the chosen tab stays set after the call.
Tree global_tab(App& app, SettingsTab tab) {
    app.global_settings_tab = tab;
    return Tree(global_settings_view(app));
}

// Runs the style at one theme and one status and describes the result as text, so that two styles
// count as equal when they look the same there.
std::string button_look(const ui::ButtonStyleFn& style) {
    return describe(style(ui::Theme::of(light), ui::ButtonStatus::Active));
}

TEST(GlobalSettingsView, ChoiceButtonsMarkTheCurrentValueAndSendTheirs) {
    App app = settings_app();
    // Gives each of the three groups one current value, so the table below marks one row per
    // group: Dark, Large and Work Item.
    app.theme = ThemeMode::Dark;
    app.text_size = TextSize::Large;
    app.item_terminology = ItemTerminology::WorkItem;
    Tree tree = global_tab(app, SettingsTab::General);
    const struct {
        const char* label;
        Message sends;
        bool selected;
    } cases[] = {
        {"Light", msg::ThemeSelected{ThemeMode::Light}, false},
        {"Dark", msg::ThemeSelected{ThemeMode::Dark}, true},
        {"Small", msg::SetTextSize{TextSize::Small}, false},
        {"Medium", msg::SetTextSize{TextSize::Medium}, false},
        {"Large", msg::SetTextSize{TextSize::Large}, true},
        {"Extra Large", msg::SetTextSize{TextSize::ExtraLarge}, false},
        {"Issue", msg::SetItemTerminology{ItemTerminology::Issue}, false},
        {"Work Item", msg::SetItemTerminology{ItemTerminology::WorkItem}, true},
        {"Task", msg::SetItemTerminology{ItemTerminology::Task}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const ui::Node* button = tree.button_with_text(c.label);
        // Stops the whole test, not just this row, since the button is dereferenced next.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(pressed(button), c.sends);
        EXPECT_EQ(button_look(button->get<ui::ButtonProps>().style),
                  button_look(ui::theme::choice_button_style(c.selected)));
    }
    // Each installation asks first.
    EXPECT_EQ(pressed(tree, "Install for Claude Code"),
              Message{msg::InstallClaudeSkillRequested{}});
    EXPECT_EQ(pressed(tree, "Install for Codex"), Message{msg::InstallCodexSkillRequested{}});
}

TEST(GlobalSettingsView, YourDetailsFollowTerminologyAndSendWhatIsTyped) {
    App app = settings_app();
    app.user_name = "Mara Quist";
    Tree tree = global_tab(app, SettingsTab::General);
    const auto texts = tree.texts();
    // Task is the last of the terminology buttons and serves as the anchor: the three texts after
    // it have to be the heading, its note and the heading of the next section.
    const auto task = std::find(texts.begin(), texts.end(), "Task");
    ASSERT_NE(task, texts.end());
    // The upper bound is clamped, so too few texts give a failed comparison and not a read past
    // the end. task + 1 is valid because task was found.
    EXPECT_EQ(
        std::vector<std::string>(task + 1, std::min(task + 4, texts.end())),
        (std::vector<std::string>{"Your Details", "Sent with feature requests. Both are optional.",
                                  "AI Agent Integration"}));
    const struct {
        const char* placeholder;
        // The test sets the name but no e-mail, so that box has to show what settings_app leaves
        // there, the empty text.
        const char* value;
        Message sends;
    } cases[] = {
        {"Your name", "Mara Quist", msg::UserNameChanged{" Mara Q "}},
        {"Your e-mail address", "", msg::UserEmailChanged{" Mara Q "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placeholder);
        const ui::Node* input = input_with_placeholder(tree, c.placeholder);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->get<ui::TextInputProps>().value, c.value);
        EXPECT_EQ(typed(input, " Mara Q "), c.sends) << "sent as typed, untrimmed";
    }
}

TEST(GlobalSettingsView, ListTabsShowHeadDescriptionAndGlobalRows) {
    const struct {
        const char* name;
        SettingsTab tab;
        Message add;
        // Compared whole and in order, so a text that is added, dropped or moved fails the row.
        // The first assignee, for example, reads AD, ada, Person, Edit.
        std::vector<std::string> texts;  // after the four tab labels
    } cases[] = {
        {"assignees",
         SettingsTab::Assignees,
         msg::OpenGlobalAssigneeModal{},
         {"Global Assignees", "+", "Add Assignee",
          "These assignees are available to all projects that inherit global settings.", "AD",
          "ada", "Person", "Edit", "cl", "Claude", "AI Agent", "Edit"}},
        {"labels",
         SettingsTab::Labels,
         msg::OpenGlobalLabelModal{},
         {"Global Labels", "+", "Add Label",
          "These labels are available to all projects that inherit global settings.", "UI", "Edit",
          "Odd", "Edit"}},
        {"statuses",
         SettingsTab::Statuses,
         msg::OpenGlobalStatusModal{},
         {"Global Statuses",
          "+",
          "Add Status",
          "Configure workflow statuses. Items move through these from left to right on the "
          "board.",
          "1",
          "Open",
          "▲",
          "▼",
          "Outstanding",
          "Board",
          "Edit",
          "5",
          "Review",
          "▲",
          "▼",
          "Outstanding",
          "Hidden",
          "Edit",
          "10",
          "Done",
          "▲",
          "▼",
          "Complete",
          "Board",
          "Edit",
          "Default Complete Status",
          "The status used when marking items as complete via the Mark Complete button."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = settings_app();
        Tree tree = global_tab(app, c.tab);
        const auto texts = tree.texts();
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 4, texts.end()), c.texts);
        // Index 2 is the label of the add button in all three rows, after the heading and the plus
        // sign.
        EXPECT_EQ(pressed(tree, c.texts[2]), c.add);
    }
}

// The first option stands for no stored status and the completed ones follow, so option 1 is Done.
// Open and Review are outstanding and not offered. A stored id outside that list, such as open,
// shows as Auto.
TEST(GlobalSettingsView, DefaultCompleteStatusListsCompletedGlobalStatuses) {
    const struct {
        const char* name;
        // False empties the status list, which leaves Auto as the sole option.
        bool statuses;
        std::optional<std::string> stored;
        std::vector<std::string> options;
        const char* selected;
    } cases[] = {
        {"stored_done", true, "done", {"Auto (first completed)", "Done"}, "Done"},
        {"stored_not_completed",
         true,
         "open",
         {"Auto (first completed)", "Done"},
         "Auto (first completed)"},
        {"no_statuses", false, std::nullopt, {"Auto (first completed)"}, "Auto (first completed)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = settings_app();
        if (!c.statuses) app.global_statuses.statuses.clear();
        app.global_statuses.default_complete_status = c.stored;
        Tree tree = global_tab(app, SettingsTab::Statuses);
        const ui::Node* pick = tree.of_kind(ui::Kind::PickList).at(0);
        EXPECT_EQ(pick->get<ui::PickListProps>().options, c.options);
        EXPECT_EQ(pick->get<ui::PickListProps>().selected, c.selected);
        // The choice is sent as a status id, with none for Auto, and not as the text shown.
        EXPECT_EQ(picked(pick, 0)->get_if<msg::SetGlobalDefaultCompleteStatus>()->status_id,
                  std::nullopt);
        // Without statuses there is no option at index 1 to pick.
        if (c.statuses) {
            EXPECT_EQ(picked(pick, 1)->get_if<msg::SetGlobalDefaultCompleteStatus>()->status_id,
                      "done");
        }
    }
}

}  // namespace
}  // namespace varnolith::test
