/*
 * Checks the global and project status dialogs, which behave alike but use separate forms, editing
 * ids and messages. A Scope bundles what differs, so one test body serves both: it fills the form
 * through an accessor, renders the view into a Tree and compares the messages its controls send. A
 * new name is matched by the id it gives, such as in-review for In Review, and Save depends on
 * whether that id is free in the list that applies.
 */
#include "views/settings/status_dialogs.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/message/global_settings.hpp"
#include "views/settings/list_dialog_queries.hpp"

namespace varnolith::test {
namespace {

Status status(std::string id, std::string name) { return Status{id, name, false, true, 1}; }

// A project with a global list; `own` gives the project its own list.
App project_app(bool own) {
    App app;
    app.project = ProjectFile{};
    app.global_statuses.statuses = {status("todo", "Todo"), status("in-review", "In Review")};
    // Creates the config first, since the next line writes through the optional and needs it to
    // hold a value.
    if (own) app.project->settings.statuses = StatusConfig{};
    if (own) app.project->settings.statuses->statuses = {status("blocked", "Blocked")};
    return app;
}

struct Scope {
    const char* name;
    std::function<ui::Element<Message>(const App&)> view;
    // Returns a reference so that a test can write into the App it holds. The lambdas below spell
    // out their return type because a deduced one would give a copy.
    std::function<StatusForm&(App&)> form;
    std::function<std::optional<std::string>&(App&)> editing;
    Message close, save, remove_blocked;
    Message name_typed, completed, shown;
};

// The expected messages hold fixed values, the id blocked and the name Doing, so a test must edit
// that id and type that name for the comparisons to match.
const Scope scopes[] = {
    {"global", global_status_modal_view, [](App& a) -> StatusForm& { return a.global_status_form; },
     [](App& a) -> std::optional<std::string>& { return a.editing_global_status_id; },
     msg::CloseGlobalStatusModal{}, msg::SaveGlobalStatus{}, msg::DeleteGlobalStatus{"blocked"},
     msg::GlobalStatusNameChanged{"Doing"}, msg::GlobalStatusCompletedToggled{true},
     msg::GlobalStatusShowOnBoardToggled{false}},
    {"project", project_status_modal_view, [](App& a) -> StatusForm& { return a.status_form; },
     [](App& a) -> std::optional<std::string>& { return a.editing_status_id; },
     msg::CloseProjectStatusModal{}, msg::SaveProjectStatus{}, msg::DeleteProjectStatus{"blocked"},
     msg::ProjectStatusNameChanged{"Doing"}, msg::ProjectStatusCompletedToggled{true},
     msg::ProjectStatusShowOnBoardToggled{false}},
};

TEST(StatusDialogs, TitlesControlsAndDeleteFollowTheEditingId) {
    for (const Scope& s : scopes) {
        SCOPED_TRACE(s.name);
        for (bool editing : {false, true}) {
            SCOPED_TRACE(editing ? "editing" : "creating");
            App app = project_app(true);
            // Puts Blocked in the global list as well, so the name is taken in both scopes.
            // Creating with it then leaves Save disabled, while editing that entry allows it.
            app.global_statuses.statuses.push_back(status("blocked", "Blocked"));
            s.form(app).name = "Blocked";
            if (editing) s.editing(app) = "blocked";
            Tree tree(s.view(app));
            EXPECT_TRUE(tree.has_text(editing ? "Edit Status" : "New Status"));
            EXPECT_EQ(pressed(tree, "×"), s.close);
            EXPECT_EQ(pressed(tree, "Cancel"), s.close);
            EXPECT_EQ(tree.has_text("Delete"), editing);
            if (editing) {
                EXPECT_EQ(pressed(tree, "Delete"), s.remove_blocked);
            }
            const ui::Node* name = input_with_placeholder(tree, "Status name");
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->get<ui::TextInputProps>().value, "Blocked");
            EXPECT_EQ(typed(name, "Doing"), s.name_typed);
            const auto boxes = tree.of_kind(ui::Kind::Checkbox);
            ASSERT_EQ(boxes.size(), 2u);
            EXPECT_EQ(boxes[0]->get<ui::CheckboxProps>().label, "Mark items as complete");
            EXPECT_EQ(toggled(boxes[0], true), s.completed);
            EXPECT_EQ(boxes[1]->get<ui::CheckboxProps>().label, "Show as board column");
            EXPECT_EQ(toggled(boxes[1], false), s.shown);
            // Editing keeps the id, so the name may stay what it was.
            EXPECT_EQ(pressed(tree, "Save"),
                      editing ? std::optional<Message>(s.save) : std::nullopt);
        }
    }
}

// Global list: todo, in-review; the project's own list, when it has one: blocked.
TEST(StatusDialogs, SaveWaitsForANewIdThatIsFreeAndNotEmpty) {
    // IN REVIEW collides with in-review, so case does not count. A name of two blanks still gives
    // an id that is not empty and passes, while an empty name blocks Save without the message that
    // the name is taken. A project with its own list is checked against that list alone, so In
    // Review is free there; without one, the global list is used and the same name is taken.
    const struct {
        const char* name;
        std::size_t scope;  // index in `scopes`
        bool own_list;
        const char* typed;
        bool enabled;
        bool taken_shown;
    } cases[] = {
        {"global_fresh", 0, true, "Code Review", true, false},
        {"global_taken_other_case", 0, true, "IN REVIEW", false, true},
        {"global_empty", 0, true, "", false, false},
        {"blanks_give_dashes", 0, true, "  ", true, false},
        {"project_own_taken", 1, true, "Blocked", false, true},
        {"project_own_ignores_global", 1, true, "In Review", true, false},
        {"project_without_own_checks_global", 1, false, "In Review", false, true},
        {"project_empty", 1, false, "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Scope& s = scopes[c.scope];
        App app = project_app(c.own_list);
        s.form(app).name = c.typed;
        Tree tree(s.view(app));
        EXPECT_EQ(pressed(tree, "Save").has_value(), c.enabled);
        EXPECT_EQ(tree.has_text("A status with this name already exists"), c.taken_shown);
    }
}

}  // namespace
}  // namespace varnolith::test
