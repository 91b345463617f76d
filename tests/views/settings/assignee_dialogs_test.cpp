/*
 * Renders the project and the global assignee dialog from a prepared App and checks the texts they
 * show and the messages their controls send. What differs between the two sits in the scopes
 * table, so shared behaviour is tested by one body run over both, while initials in use and open
 * task counts have tests of their own. A test writes the form and the id being edited into the App
 * first and builds the Tree afterwards, because a Tree shows the App as it was when the view ran.
 */
#include "views/settings/assignee_dialogs.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/message/global_settings.hpp"
#include "app/message/project_lists.hpp"
#include "views/settings/list_dialog_queries.hpp"

namespace varnolith::test {
namespace {

// Works for Issue and Bug alike, since both keep the assignee under people and the status under
// workflow.
template <class Item>
Item assigned(std::string assignee, std::string status) {
    Item item;
    item.people.assignee_id = std::move(assignee);
    item.workflow.status = std::move(status);
    return item;
}

Assignee person(std::string id, std::string name, std::optional<std::string> avatar) {
    Assignee assignee;
    assignee.id = std::move(id);
    assignee.name = std::move(name);
    assignee.avatar = std::move(avatar);
    return assignee;
}

// Ada has the same initials in both lists but different ids, p1 and g1, so the two scopes cannot
// be mixed up by id. Bob has no avatar, which the initials test needs.
App assignee_app() {
    App app;
    app.project = ProjectFile{};
    app.assignees = {person("p1", "Ada Lovelace", "AL")};
    app.global_assignees = {person("g1", "Ada Lovelace", "AL"), person("g2", "Bob", std::nullopt)};
    return app;
}

// One row per dialog. form and editing return references, so that a test can write through them
// into the App it then renders.
struct Scope {
    const char* name;
    std::function<ui::Element<Message>(const App&)> view;
    std::function<AssigneeForm&(App&)> form;
    std::function<std::optional<std::string>&(App&)> editing;
    std::string edited_id;
    const char* new_title;
    const char* edit_title;
    const char* initials_hint;
    Message close, save, remove, name_typed, alias_typed, initials_typed, agent_picked;
};

// The lambdas spell out their return types because a plain lambda would deduce a value and hand
// back a copy, leaving the App untouched. The payloads Cy, cy and C repeat what the first test
// types into the inputs.
const Scope scopes[] = {
    {"project", assignee_modal_view, [](App& a) -> AssigneeForm& { return a.assignee_form; },
     [](App& a) -> std::optional<std::string>& { return a.editing_assignee_id; }, "p1",
     "New Assignee", "Edit Assignee", "(auto-generated if blank)", msg::CloseProjectAssigneeModal{},
     msg::SaveProjectAssignee{}, msg::DeleteProjectAssigneeRequested{"p1"},
     msg::ProjectAssigneeNameChanged{"Cy"}, msg::ProjectAssigneeAliasChanged{"cy"},
     msg::ProjectAssigneeInitialsChanged{"C"},
     msg::ProjectAssigneeTypeSelected{AssigneeType::AiAgent}},
    {"global", global_assignee_modal_overlay,
     [](App& a) -> AssigneeForm& { return a.global_assignee_form; },
     [](App& a) -> std::optional<std::string>& { return a.editing_global_assignee_id; }, "g1",
     "New Global Assignee", "Edit Global Assignee", "(leave blank to auto-generate)",
     msg::CloseGlobalAssigneeModal{}, msg::SaveGlobalAssignee{}, msg::DeleteGlobalAssignee{"g1"},
     msg::GlobalAssigneeNameChanged{"Cy"}, msg::GlobalAssigneeAliasChanged{"cy"},
     msg::GlobalAssigneeInitialsChanged{"C"},
     msg::GlobalAssigneeTypeSelected{AssigneeType::AiAgent}},
};

TEST(AssigneeDialogs, TitlesFieldsAndButtonsPerScope) {
    for (const Scope& s : scopes) {
        SCOPED_TRACE(s.name);
        const bool project = std::string(s.name) == "project";
        for (bool editing : {false, true}) {
            SCOPED_TRACE(editing ? "editing" : "creating");
            App app = assignee_app();
            // A filled name keeps Create and Save enabled. It also yields the initials CY, from Cy
            // and Young, which the placeholder and the global preview show further down.
            s.form(app).name = "Cy Young";
            if (editing) s.editing(app) = s.edited_id;
            Tree tree(s.view(app));
            EXPECT_TRUE(tree.has_text(editing ? s.edit_title : s.new_title));
            EXPECT_TRUE(tree.has_text(s.initials_hint));
            EXPECT_TRUE(tree.has_text("(optional short name for display)"));
            EXPECT_EQ(pressed(tree, "x"), s.close);
            EXPECT_EQ(pressed(tree, "Cancel"), s.close);
            EXPECT_EQ(pressed(tree, editing ? "Save" : "Create"), s.save);
            EXPECT_EQ(pressed(tree, "Delete"),
                      editing ? std::optional<Message>(s.remove) : std::nullopt);
            EXPECT_EQ(typed(input_with_placeholder(tree, "Enter assignee name..."), "Cy"),
                      s.name_typed);
            EXPECT_EQ(typed(input_with_placeholder(tree, "e.g., CC or Claude"), "cy"),
                      s.alias_typed);
            EXPECT_EQ(typed(input_with_placeholder(tree, "Auto: CY"), "C"), s.initials_typed);
            const auto picks = tree.of_kind(ui::Kind::PickList);
            ASSERT_EQ(picks.size(), 1u);
            const auto& pick = picks[0]->get<ui::PickListProps>();
            EXPECT_EQ(pick.options, (std::vector<std::string>{"Person", "AI Agent"}));
            EXPECT_EQ(pick.selected, "Person");
            // Index 1 is AI Agent in the options above, so the message has to carry
            // AssigneeType::AiAgent.
            EXPECT_EQ(*pick.on_select(1).get<Message>(), s.agent_picked);
            const auto boxes = tree.of_kind(ui::Kind::Checkbox);
            ASSERT_EQ(boxes.size(), project ? 1u : 0u);
            if (project) {
                EXPECT_EQ(boxes[0]->get<ui::CheckboxProps>().label,
                          "Active (available for assignment)");
                EXPECT_EQ(toggled(boxes[0], false),
                          Message{msg::ProjectAssigneeActiveToggled{false}});
            }
            // Only the global dialog previews what will show.
            EXPECT_EQ(tree.has_text("Will display as: CY"), !project);
        }
    }
}

TEST(AssigneeDialogs, ABlankNameIsRequiredInBothScopes) {
    for (const Scope& s : scopes) {
        SCOPED_TRACE(s.name);
        // Spaces and a tab count as blank just as the empty text does.
        for (const char* name : {"", "  \t"}) {
            App app = assignee_app();
            s.form(app).name = name;
            Tree tree(s.view(app));
            EXPECT_TRUE(tree.has_text("Name is required"));
            EXPECT_EQ(text_colour(tree.find_text("Name is required")), "#E54D4D");
            EXPECT_FALSE(pressed(tree, "Create"));
            // A blank name gives no letters to derive initials from, so nothing follows the
            // prefix.
            EXPECT_TRUE(input_with_placeholder(tree, "Auto: ") != nullptr);
        }
    }
}

// Initials are compared without regard to case, and blank ones are first derived from the name:
// ada lovelace gives AL, which g1 holds. The assignee being edited is left out of the comparison,
// so g1 can keep AL. Bob gives B, but g2 stores no avatar and so takes no part. Typed initials
// such as " x " are previewed with their blanks.
TEST(AssigneeDialogs, GlobalInitialsInUseByAnotherAssigneeBlockSaving) {
    const struct {
        const char* name;
        const char* person;
        const char* typed;
        std::optional<std::string> editing;
        bool duplicate;
        // Null skips the preview check.
        const char* preview;
    } cases[] = {
        {"typed_other_case", "Al Green", "al", std::nullopt, true, nullptr},
        {"derived_from_the_name", "ada lovelace", "", std::nullopt, true, nullptr},
        {"editing_itself", "Ada Lovelace", "", "g1", false, "Will display as: AL"},
        {"fresh", "Cy Young", "", std::nullopt, false, "Will display as: CY"},
        {"typed_with_blanks_kept", "Cy Young", " x ", std::nullopt, false, "Will display as:  x "},
        {"assignees_without_avatar_not_compared", "Bob", "", std::nullopt, false,
         "Will display as: B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = assignee_app();
        app.global_assignee_form.name = c.person;
        app.global_assignee_form.initials = c.typed;
        app.editing_global_assignee_id = c.editing;
        Tree tree(global_assignee_modal_overlay(app));
        EXPECT_EQ(tree.has_text("These initials are already in use"), c.duplicate);
        if (c.preview) {
            EXPECT_TRUE(tree.has_text(c.preview));
        }
        EXPECT_EQ(pressed(tree, c.editing ? "Save" : "Create").has_value(), !c.duplicate);
    }
    // The project dialog does not compare initials.
    App app = assignee_app();
    // Al Green would give AG, which both lists hold below, so a comparison with either would
    // disable Create.
    app.assignee_form.name = "Al Green";
    app.global_assignees = {person("g1", "Al", "AG")};
    app.assignees = {person("p1", "Al", "AG")};
    EXPECT_TRUE(pressed(Tree(assignee_modal_view(app)), "Create"));
}

TEST(AssigneeDialogs, OpenItemsCountByFixedStatusIds) {
    App app = assignee_app();
    app.editing_assignee_id = "p1";
    app.assignee_form.name = "Ada Lovelace";
    app.issues = {assigned<Issue>("p1", "review"), assigned<Issue>("p1", "done"),
                  assigned<Issue>("p2", "todo")};
    app.bugs = {assigned<Bug>("p1", "fixed"), assigned<Bug>("p1", "verified"),
                assigned<Bug>("p1", "closed")};
    EXPECT_TRUE(Tree(assignee_modal_view(app)).has_text("Has 1 active task(s)"));
    // One open bug on top of the issue in review gives 2: issues and bugs are added together.
    app.bugs.push_back(assigned<Bug>("p1", "open"));
    const Tree tree(assignee_modal_view(app));
    EXPECT_TRUE(tree.has_text("Has 2 active task(s)"));
    EXPECT_EQ(text_colour(tree.find_text("Has 2 active task(s)")), "#E59933");

    // With nothing open the line is left out altogether; looking for its start would also catch a
    // count of 0.
    app.issues.clear();
    app.bugs.clear();
    for (const std::string& t : Tree(assignee_modal_view(app)).texts())
        EXPECT_FALSE(t.starts_with("Has ")) << t;
}

}  // namespace
}  // namespace varnolith::test
