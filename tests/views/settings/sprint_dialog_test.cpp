/*
 * Checks the dialog for creating or editing a sprint: its wording, the messages behind its
 * controls, and when its save button works. sprint_app fills the form and the editing id, and
 * sprint_modal_view turns that App into the tree that is searched. Whether the id is set decides
 * the mode: it changes the title and the save button's label and adds Delete.
 */
#include "views/settings/sprint_dialog.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/message/project_lists.hpp"
#include "views/settings/list_dialog_queries.hpp"

namespace varnolith::test {
namespace {

App sprint_app(const char* name, const char* start, const char* end,
               std::optional<std::string> editing = std::nullopt) {
    App app;
    app.project = ProjectFile{};
    app.sprint_dialog_open = true;
    app.sprint_form.name = name;
    app.sprint_form.start_date = start;
    app.sprint_form.end_date = end;
    app.editing_sprint_id = std::move(editing);
    return app;
}

TEST(SprintDialog, TitleButtonsAndInputs) {
    for (bool editing : {false, true}) {
        SCOPED_TRACE(editing ? "editing" : "creating");
        App app = sprint_app("Sprint 1", "2025-01-01", "",
                             editing ? std::optional<std::string>("sprint-1") : std::nullopt);
        Tree tree(sprint_modal_view(app));
        EXPECT_TRUE(tree.has_text(editing ? "Edit Sprint" : "New Sprint"));
        EXPECT_EQ(pressed(tree, "×"), Message{msg::CloseSprintModal{}});
        EXPECT_EQ(pressed(tree, "Cancel"), Message{msg::CloseSprintModal{}});
        // The outermost node answers a press as well, with the same message as × and Cancel.
        EXPECT_EQ(pressed(&tree.root()), Message{msg::CloseSprintModal{}});
        EXPECT_EQ(pressed(tree, editing ? "Save" : "Create"), Message{msg::SaveSprint{}});
        // Comparing optionals covers both modes at once: with no Delete to press the result is
        // empty, and otherwise it must carry the id being edited.
        EXPECT_EQ(pressed(tree, "Delete"),
                  editing ? std::optional<Message>(msg::DeleteSprintRequested{"sprint-1"})
                          : std::nullopt);
        const struct {
            const char* placeholder;
            Message sent;
        } inputs[] = {{"Sprint name...", msg::SprintNameChanged{"Two"}},
                      {"2025-01-01", msg::SprintStartDateChanged{"Two"}},
                      {"2025-01-14", msg::SprintEndDateChanged{"Two"}}};
        for (const auto& input : inputs) {
            SCOPED_TRACE(input.placeholder);
            // Two is no date, yet the date fields send it on unchanged; the view does not filter
            // what is typed.
            EXPECT_EQ(typed(input_with_placeholder(tree, input.placeholder), "Two"), input.sent);
        }
        const auto switches = tree.of_kind(ui::Kind::Toggler);
        ASSERT_EQ(switches.size(), 1u);
        EXPECT_EQ(switches[0]->get<ui::TogglerProps>().label, "Active");
        EXPECT_EQ(toggled(switches[0], false), Message{msg::SprintActiveToggled{false}});
    }
}

TEST(SprintDialog, DateTyposAndBlankNamesKeepCreateDisabled) {
    // Both dates may be left out, and a field of blanks counts as left out. 2025-02-30 has the
    // right shape but is no real day, so it is refused. Each wrong field adds its own error, two
    // for both_wrong, while a blank name disables Create without any date error.
    const struct {
        const char* name;
        const char* sprint_name;
        const char* start;
        const char* end;
        bool enabled;
        int date_errors;
    } cases[] = {
        {"both_dates", "One", "2025-01-14", "2025-01-28", true, 0},
        {"no_dates", "One", "", "   ", true, 0},
        {"thirtieth_of_february", "One", "2025-02-30", "", false, 1},
        {"a_word", "One", "", "soon", false, 1},
        {"both_wrong", "One", "14/01/2025", "2025-1", false, 2},
        {"blank_name", "   ", "", "", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree(sprint_modal_view(sprint_app(c.sprint_name, c.start, c.end)));
        EXPECT_EQ(pressed(tree, "Create").has_value(), c.enabled);
        int errors = 0;
        for (const std::string& t : tree.texts()) errors += t == "Invalid date (YYYY-MM-DD)";
        EXPECT_EQ(errors, c.date_errors);
        if (c.date_errors > 0) {
            EXPECT_EQ(text_colour(tree.find_text("Invalid date (YYYY-MM-DD)")), "#E54D4D");
        }
        // The format hint is shown for both fields with or without an error, so the count is two
        // in every case.
        int hints = 0;
        for (const std::string& t : tree.texts()) hints += t == "Format: YYYY-MM-DD";
        EXPECT_EQ(hints, 2);
    }
}

}  // namespace
}  // namespace varnolith::test
