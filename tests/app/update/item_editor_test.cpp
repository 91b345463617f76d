/*
 * Checks the item editor panel by sending messages to a project with one issue, one bug and one
 * epic. Opening an item fills the inputs and keeps a loaded copy beside them; closing, or opening
 * another item, compares the two and asks before a draft is lost. Saving writes the file and moves
 * the loaded copy along, so a later close finds nothing unsaved. Some tests set inputs directly in
 * the app state where the way the text got there does not matter.
 */
#include <gtest/gtest.h>

#include "app/message/capture.hpp"
#include "app/message/item_editor.hpp"
#include "app/message/notifications.hpp"
#include "app/message/view_filters.hpp"
#include "app/state/widget_ids.hpp"
#include "items_fixture.hpp"

namespace varnolith::test {
namespace {

// Gives each kind different filled fields, so a value left over from another kind shows up in the
// wrong input. The issue has texts and a skill, the bug an environment, the epic just a title.
struct ItemEditorTest : ItemsProject {
    void SetUp() override {
        ItemsProject::SetUp();
        Issue& issue = add<Issue>("PRO-1", "Issue title");
        issue.description = "About it";
        issue.additional_details =
            AdditionalDetails{.user_journeys = "Journey", .key_requirements = {}, .notes = "Notes"};
        issue.ai_agent_support.emplace().recommended_skills = {"rust"};
        // The fields above were set after add had stored the record, so it is written again to
        // keep the file in step with the list.
        write(issue);
        Bug& bug = add<Bug>("BUG-1", "Bug title");
        bug.bug_details.environment.emplace().os = "linux";
        bug.bug_details.environment->app_version = "2.0";
        write(bug);
        add<Epic>("EPIC-1", "Epic title");
    }
    // The order matches the expected lists in the test below: title, description, user journeys,
    // notes, first skill, OS, app version. An item without skills gives an empty text, as there is
    // no first element to read.
    std::vector<std::string> inputs() const {
        const App& a = d.app;
        return {a.editor_title,
                a.editor_description_editor.text(),
                a.editor_user_journeys_editor.text(),
                a.editor_notes_editor.text(),
                a.editor_skills.empty() ? "" : a.editor_skills[0],
                a.editor_env_os,
                a.editor_env_app_version};
    }
};

TEST_F(ItemEditorTest, OpeningEachKindFillsItsInputsAndEmptiesTheOthers) {
    const struct {
        const char* id;
        std::vector<std::string> inputs;
        std::filesystem::path file;
    } cases[] = {
        {"BUG-1", {"Bug title", "", "", "", "", "linux", "2.0"}, bug_file("BUG-1")},
        {"PRO-1",
         {"Issue title", "About it", "Journey", "Notes", "rust", "", ""},
         issue_file("PRO-1")},
        {"EPIC-1", {"Epic title", "", "", "", "", "", ""}, epic_file("EPIC-1")},
    };
    // The items are opened one after the other without clearing the inputs, so the issue must
    // empty the bug's "linux" and "2.0", and the epic must empty the issue's texts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        d.app.editing_item_id.reset();  // a skill typed in an open editor would be asked about
        // A typed skill and a conflict are planted as leftovers that opening has to remove.
        d.app.editor_skill_input = "typed";
        d.app.conflict = ConflictState{};
        d.run(msg::OpenItem{c.id});
        EXPECT_EQ(d.app.editing_item_id, c.id);
        EXPECT_EQ(inputs(), c.inputs);
        EXPECT_EQ(d.app.editor_title_loaded, c.inputs[0]);
        EXPECT_EQ(d.app.editor_description_loaded, c.inputs[1]);
        EXPECT_EQ(d.app.editor_skill_input, "");
        EXPECT_EQ(d.app.conflict, std::nullopt);
        // Opening also records marks for the item: the time by the driver's clock, the path of its
        // file and that file's modification time.
        EXPECT_EQ(d.app.editor_loaded_at, d.clock.now());
        EXPECT_EQ(d.app.editor_file_path, c.file);
        EXPECT_EQ(d.app.editor_file_modified, std::filesystem::last_write_time(c.file));
    }
    // An unknown ID is still taken as the edited one, but there is no record to fill the inputs
    // from.
    d.run(msg::OpenItem{"NONE"});
    EXPECT_EQ(d.app.editing_item_id, "NONE");
    EXPECT_EQ(d.app.editor_title, "Epic title");  // the inputs keep what they showed
}

TEST_F(ItemEditorTest, ClosingAsksWhenTitleOrDescriptionChangedBeyondWhiteSpace) {
    const struct {
        const char* name;
        std::string title;
        std::string description;
        bool asks;
    } cases[] = {
        {"unchanged", "Issue title", "About it", false},
        {"title_spaces", "  Issue title ", "About it", false},
        {"trailing_blank_lines", "Issue title", "About it  \n\n", false},
        {"title_changed", "Other", "About it", true},
        {"description_changed", "Issue title", "About that", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.run(msg::OpenItem{"PRO-1"});
        // A case that asks leaves its dialog visible, so it is reset here to let the check below
        // see just this close.
        d.app.confirm_dialog = ConfirmDialog{};
        d.run(msg::EditorTitleChanged{c.title});
        d.app.editor_description_editor = ui::EditorContent(c.description);
        d.run(msg::CloseItemEditor{});
        EXPECT_EQ(d.app.confirm_dialog.visible, c.asks);
        // A close that asks keeps the item open until the answer, so both values follow the same
        // flag.
        EXPECT_EQ(d.app.editing_item_id.has_value(), c.asks);
    }
    // These checks rely on the last case being one that asks: its dialog is still showing and its
    // edits are still unsaved. A new case that closes quietly must not go last.
    EXPECT_EQ(d.app.confirm_dialog.title, "Unsaved Changes");
    EXPECT_EQ(d.app.confirm_dialog.warning, "Changes to title or description have not been saved.");
    d.run(msg::ConfirmDialogConfirmed{});
    EXPECT_EQ(d.app.editing_item_id, std::nullopt);
    EXPECT_EQ(d.app.editor_title_loaded, "");
    EXPECT_EQ(d.app.editor_description_loaded, "");
}

// Every input of the panel holds a draft until it is saved or added; white space at the ends of
// a text is no edit. Discarding drops the typed link and skill with the rest.
TEST_F(ItemEditorTest, ClosingAsksForAnUnsavedEditInAnyInput) {
    // The first helper replaces a whole text, the second inserts before it: front("More ") turns
    // "Notes" into "More Notes".
    const auto all = [](std::string text) { return ui::editor::Edit{0, std::string::npos, text}; };
    const auto front = [](std::string text) { return ui::editor::Edit{0, 0, text}; };
    // The rows differ in what counts as an edit. "Notes\n\n  \n" against "Notes" and " linux "
    // against "linux" differ by outer white space and close quietly, while emptying the version
    // "2.0" is a change and asks.
    const struct {
        const char* name;
        const char* id;
        // Without a message the item is opened and closed untouched, which catches an input that
        // differs from its loaded copy from the start.
        std::optional<Message> edit;
        bool asks;
    } cases[] = {
        {"untouched_issue", "PRO-1", std::nullopt, false},
        {"untouched_bug", "BUG-1", std::nullopt, false},
        {"untouched_epic", "EPIC-1", std::nullopt, false},
        {"notes_trailing_blank_lines", "PRO-1", msg::EditorNotesEdited{all("Notes\n\n  \n")},
         false},
        {"env_surrounding_spaces", "BUG-1", msg::EditorEnvOsChanged{" linux "}, false},
        {"user_journeys", "PRO-1", msg::EditorUserJourneysEdited{front("More ")}, true},
        {"key_requirements", "PRO-1", msg::EditorKeyRequirementsEdited{front("Must")}, true},
        {"notes", "PRO-1", msg::EditorNotesEdited{front("More ")}, true},
        {"completion_requirements", "PRO-1",
         msg::EditorCompletionRequirementsEdited{front("Done when")}, true},
        {"supporting_info", "PRO-1", msg::EditorSupportingInfoEdited{front("Context")}, true},
        {"agent_notes", "PRO-1", msg::EditorAgentNotesEdited{front("Hint")}, true},
        {"skill_added", "PRO-1", msg::AddRecommendedSkill{"docs"}, true},
        {"skill_removed", "PRO-1", msg::RemoveRecommendedSkill{"rust"}, true},
        {"skill_typed", "PRO-1", msg::EditorSkillInputChanged{"do"}, true},
        {"link_url_typed", "EPIC-1", msg::LinkUrlChanged{"https://example.com"}, true},
        {"link_title_typed", "PRO-1", msg::LinkTitleChanged{"Design"}, true},
        {"env_os", "BUG-1", msg::EditorEnvOsChanged{"macOS"}, true},
        {"env_app_version", "BUG-1", msg::EditorEnvAppVersionChanged{""}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.run(msg::OpenItem{c.id, true});
        d.app.confirm_dialog = ConfirmDialog{};
        if (c.edit) d.run(*c.edit);
        d.run(msg::CloseItemEditor{});
        EXPECT_EQ(d.app.confirm_dialog.visible, c.asks);
        EXPECT_EQ(d.app.editing_item_id.has_value(), c.asks);
        if (!c.asks) continue;
        EXPECT_EQ(d.app.confirm_dialog.title, "Unsaved Changes");
        d.run(msg::ConfirmDialogConfirmed{});
        EXPECT_EQ(d.app.editing_item_id, std::nullopt);
        // Opening the same item again and closing it at once would ask if some part of the draft
        // had survived the discard.
        d.run(msg::OpenItem{c.id});
        d.run(msg::CloseItemEditor{});
        EXPECT_FALSE(d.app.confirm_dialog.visible) << "the discarded draft came back";
    }
}

TEST_F(ItemEditorTest, OpeningAnotherItemOverUnsavedEditsAsksFirst) {
    d.run(msg::OpenItem{"PRO-1"});
    d.run(msg::EditorTitleChanged{"Half typed"});
    // The opening is held back: the issue and its half-typed title stay until the answer.
    d.run(msg::OpenItem{"BUG-1"});
    EXPECT_EQ(d.app.editing_item_id, "PRO-1");
    EXPECT_EQ(d.app.editor_title, "Half typed");
    EXPECT_TRUE(d.app.confirm_dialog.visible);
    // Confirming drops the edit and then carries out the opening that was waiting, with no second
    // message needed.
    d.run(msg::ConfirmDialogConfirmed{});
    EXPECT_EQ(d.app.editing_item_id, "BUG-1");
    EXPECT_EQ(d.app.editor_title, "Bug title");
}

TEST_F(ItemEditorTest, OpeningAnItemClosesTheExpandedRow) {
    // Covers opening the expanded item itself and opening a different one. The row is PRO-1 both
    // times, and the toggle expands it again in the second round because the first opening had
    // cleared it.
    for (const char* opened : {"PRO-1", "BUG-1"}) {
        SCOPED_TRACE(opened);
        d.run(msg::ToggleItemRowMenu{"PRO-1"});
        ASSERT_EQ(d.app.expanded_row_item_id, "PRO-1");
        d.run(msg::OpenItem{opened});
        EXPECT_EQ(d.app.editing_item_id, opened);
        EXPECT_FALSE(d.app.expanded_row_item_id);
    }
}

TEST_F(ItemEditorTest, SavingTheTitleMovesTheSavedCopyAndNoticesThroughAFollowUp) {
    d.run(msg::OpenItem{"PRO-1"});
    d.run(msg::EditorTitleChanged{"Renamed"});
    // The clock moves on after the opening, so a load time equal to now can only have been set by
    // the save.
    d.at(1'700'000'100);
    d.run(msg::SaveEditorTitle{"PRO-1", "Renamed"});
    EXPECT_EQ(d.app.editor_title_loaded, "Renamed");
    EXPECT_EQ(read_issue("PRO-1").title, "Renamed");
    EXPECT_EQ(d.app.editor_loaded_at, d.clock.now());
    EXPECT_EQ(d.app.editor_file_modified, std::filesystem::last_write_time(issue_file("PRO-1")));
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"Title updated"});
    // Closing asks nothing because the loaded title moved to "Renamed" together with the file; had
    // it stayed at "Issue title", the saved text would count as unsaved.
    d.run(msg::CloseItemEditor{});
    EXPECT_FALSE(d.app.confirm_dialog.visible);
}

TEST_F(ItemEditorTest, SkillsAreTrimmedKeptOnceAndTheInputAlwaysEmpties) {
    const struct {
        std::string typed;
        std::vector<std::string> skills;
    } steps[] = {
        {"  testing  ", {"testing"}},
        {"testing", {"testing"}},
        {"", {"testing"}},
        {"docs", {"testing", "docs"}},
    };
    // The steps build on one another. "  testing  " is added as "testing", the same word again and
    // the empty text add nothing, and "docs" goes to the end.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.typed);
        // The input is filled first, so that a refused duplicate is also seen to empty it.
        d.run(msg::EditorSkillInputChanged{s.typed});
        d.run(msg::AddRecommendedSkill{s.typed});
        EXPECT_EQ(d.app.editor_skills, s.skills);
        EXPECT_EQ(d.app.editor_skill_input, "");
    }
    d.run(msg::RemoveRecommendedSkill{"testing"});
    EXPECT_EQ(d.app.editor_skills, std::vector<std::string>{"docs"});
}

TEST_F(ItemEditorTest, SectionsToggleAndEditorsTakeTheirActions) {
    // Compared with the value before the toggle, so the test does not depend on how the section
    // starts.
    const bool open = d.app.editor_relationships_open;
    d.run(msg::ToggleRelationshipsSection{});
    EXPECT_EQ(d.app.editor_relationships_open, !open);
    d.run(msg::EditorCompletionRequirementsEdited{ui::editor::Edit{0, 0, "done when"}});
    d.run(msg::EditorHandoffNotesEdited{ui::editor::Edit{0, 0, "handoff"}});
    EXPECT_EQ(d.app.editor_completion_requirements_editor.text(), "done when");
    EXPECT_EQ(d.app.editor_handoff_notes_editor.text(), "handoff");
}

TEST_F(ItemEditorTest, CompletionRequirementsAreAnIssuesFilledOnOpenAndSavedWithTheDetails) {
    d.app.issues[0].requirements.completion_requirements = "Tests pass";
    write(d.app.issues[0]);
    d.run(msg::OpenItem{"PRO-1"});
    EXPECT_EQ(d.app.editor_completion_requirements_editor.text(), "Tests pass");

    // The stored text ends with a line break because it is taken from an editor: "Docs updated"
    // becomes "Docs updated\n". The same save writes the other details too, which is why the
    // untouched "Journey" gains one as well.
    d.app.editor_completion_requirements_editor = ui::EditorContent("Docs updated");
    d.run(msg::SaveAdditionalDetails{"PRO-1"});
    EXPECT_EQ(read_issue("PRO-1").requirements.completion_requirements, "Docs updated\n");
    EXPECT_EQ(read_issue("PRO-1").additional_details->user_journeys, "Journey\n");

    // A bug has no such field: its editor starts empty, so nothing follows from the issue.
    d.run(msg::OpenItem{"BUG-1"});
    EXPECT_EQ(d.app.editor_completion_requirements_editor.text(), "");
    d.run(msg::OpenItem{"PRO-1"});
    // Nothing but white space is stored as no value, not as an empty text.
    d.app.editor_completion_requirements_editor = ui::EditorContent("  \n");
    d.run(msg::SaveAdditionalDetails{"PRO-1"});
    EXPECT_EQ(read_issue("PRO-1").requirements.completion_requirements, std::nullopt);
}

TEST_F(ItemEditorTest, SectionFlagsStayAsTheUserLeftThemFromOneItemToTheNext) {
    EXPECT_FALSE(d.app.editor_relationships_open);
    EXPECT_TRUE(d.app.editor_supporting_info_open);
    EXPECT_FALSE(d.app.editor_ai_agent_open);
    d.run(msg::OpenItem{"PRO-1"});
    d.run(msg::ToggleRelationshipsSection{});
    d.run(msg::ToggleSupportingInfoSection{});
    d.run(msg::CloseItemEditor{});
    d.run(msg::OpenItem{"BUG-1"});
    // Two flags were flipped before the change of item and one was left alone, so the test tells a
    // kept flag from one reset to its start value.
    EXPECT_TRUE(d.app.editor_relationships_open);
    EXPECT_FALSE(d.app.editor_supporting_info_open);
    EXPECT_FALSE(d.app.editor_ai_agent_open);
}

TEST_F(ItemEditorTest, AWheelTurnScrollsThePanelBody) {
    d.run(msg::OpenItem{"PRO-1"});
    // Sent past the runner so that the returned task can be examined itself.
    Task task = app_update(d.app, msg::WheelScrolled{-20.0f}, d.clock);
    const auto* op = task.as<runtime::WidgetOp>();
    // The pointer is null if the task is of another sort, so the test must stop here before
    // reading through it.
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->kind, runtime::WidgetOp::Kind::ScrollBy);
    EXPECT_EQ(op->id, ids::offcanvas_content);
    EXPECT_FLOAT_EQ(op->dx, 0);
    // The wheel distance is handed on with its sign and size unchanged, and there is no sideways
    // movement.
    EXPECT_FLOAT_EQ(op->dy, -20.0f);
}

}  // namespace
}  // namespace varnolith::test
