// An agent and the user edit the same item file while it is open in the editor: what either
// side changed must survive the other's write, and a file deleted outside must stay deleted
// until the user asks for it back.

#include <gtest/gtest.h>

#include <functional>

#include "app/message/external_changes.hpp"
#include "app/message/item_editor.hpp"
#include "app/message/item_fields.hpp"
#include "app/message/item_status.hpp"
#include "app/state/editor_text.hpp"
#include "items_fixture.hpp"

namespace varnolith::test {
namespace {

// Put on top of the present time so that a file rewritten within the same instant as the editor's
// load still counts as newer.
constexpr auto later = std::chrono::seconds(10);

// PRO-1 open in the editor as loaded from its file.
struct SharedFiles : ItemsProject {
    void SetUp() override {
        ItemsProject::SetUp();
        add_mine();
        d.run(msg::OpenItem{"PRO-1"});
    }
    // Another program rewrites the file as a script would, `updated_at` untouched; the file's
    // time is set past the editor's mark explicitly.
    void change_outside(const std::function<void(Issue&)>& change) {
        // Read from disk, so the change goes on top of what the application last saved, as it
        // would for another program.
        Issue issue = read_issue("PRO-1");
        change(issue);
        write(issue);
        // Comes after write(), which would otherwise set the present time again.
        std::filesystem::last_write_time(issue_file("PRO-1"),
                                         std::filesystem::file_time_type::clock::now() + later);
    }
    // Kept apart from change_outside so that a test can save before the application hears of the
    // change.
    void report() {
        d.run(msg::FilesChangedOnDisk{FileChange{file_change::IssueChanged{"PRO-1"}}});
    }
    // Replaces the whole text. The description is stored with a line end, so typing "Mine" is
    // saved as "Mine\n".
    void type_description(std::string text) {
        d.run(
            msg::EditorDescriptionEdited{ui::editor::Edit{0, std::string::npos, std::move(text)}});
    }
    // With no conflict it gives "(none)", so a comparison fails with a readable difference instead
    // of reading an empty optional.
    std::vector<std::string> conflict_lines() const {
        return d.app.conflict ? d.app.conflict->changes : std::vector<std::string>{"(none)"};
    }
};

// The parts of an item that the user or the agent changes in the table below, gathered so that one
// comparison also shows a field that should have been left alone.
struct Stored {
    std::string title;
    std::optional<std::string> description;
    std::string status;
    std::optional<Priority> priority;
    std::vector<std::string> labels;
    bool operator==(const Stored&) const = default;
    // Lets a failed EXPECT_EQ print the values. A missing description prints as "-" and a missing
    // priority as -1; for labels only their number is printed, so equal lines can still differ in
    // the labels themselves.
    friend std::ostream& operator<<(std::ostream& out, const Stored& s) {
        return out << s.title << " | " << s.description.value_or("-") << " | " << s.status
                   << " | priority " << (s.priority ? static_cast<int>(*s.priority) : -1) << " | "
                   << s.labels.size() << " labels";
    }
};

Stored stored(const Issue& i) {
    return {i.title, i.description, i.workflow.status, i.workflow.priority, i.labels};
}

// None is for cases without a conflict: each case must end with no conflict waiting, so a raised
// one needs an answer.
enum class Choice { None, KeepMine, UseExternal };

// A save asks when the outside change hits the field being saved, or when it meets unsaved edits
// that the report has not yet been weighed against; otherwise it goes through on top of the
// outside version. When it asks, the lines name all of the user's changes, not just those that
// clash: with an unsaved title, a picked priority is listed as "High → None" although the agent
// left it alone.
TEST_F(SharedFiles, TheUsersChangesGoOverTheOutsideVersionAndNothingElse) {
    const auto agent_title = [](Issue& i) { i.title = "Agent title"; };
    // Touches two fields at once, so a save of a third shows that both come through, and a save of
    // the status shows that the label does.
    const auto agent_status_and_label = [](Issue& i) {
        i.workflow.status = "todo";
        i.labels = {"agent"};
    };
    const auto agent_priority = [](Issue& i) { i.workflow.priority = Priority::Low; };
    const struct {
        const char* name;
        // Takes the fixture as a parameter because the table is built without capturing it.
        std::function<void(SharedFiles&)> before;  // the user's unsaved edits
        std::function<void(Issue&)> outside;
        bool reported;  // the watcher's report came before the user's save
        Message save;
        std::vector<std::string> lines;  // empty: no conflict is raised
        Choice choice;
        // Expected in the file and in the application's list alike.
        Stored file;
    } cases[] = {
        {"status after an outside title",
         [](SharedFiles&) {},
         agent_title,
         true,
         msg::ChangeItemStatus{"PRO-1", "review"},
         {},
         Choice::None,
         {"Agent title", "About\n", "review", std::nullopt, {}}},
        {"unsaved description, an outside title shown",
         [](SharedFiles& t) { t.type_description("Mine"); },
         agent_title,
         true,
         msg::SaveEditorDescription{"PRO-1", "Mine\n"},
         {},
         Choice::None,
         {"Agent title", "Mine\n", "backlog", std::nullopt, {}}},
        {"unsaved description, an outside title not yet shown",
         [](SharedFiles& t) { t.type_description("Mine"); },
         agent_title,
         false,
         msg::SaveEditorDescription{"PRO-1", "Mine\n"},
         {"Description: \"Mine\n\" \u2192 \"About\n\""},
         Choice::KeepMine,
         {"Agent title", "Mine\n", "backlog", std::nullopt, {}}},
        {"field saved within the debounce",
         [](SharedFiles&) {},
         agent_status_and_label,
         false,
         msg::ChangeItemPriority{"PRO-1", Priority::High},
         {},
         Choice::None,
         {"Mine", "About\n", "todo", Priority::High, {"agent"}}},
        {"unsaved title, field saved within the debounce",
         [](SharedFiles& t) { t.d.run(msg::EditorTitleChanged{"Mine edited"}); },
         agent_status_and_label,
         false,
         msg::ChangeItemPriority{"PRO-1", Priority::High},
         {"Title: \"Mine edited\" \u2192 \"Mine\"", "Priority: High \u2192 None"},
         Choice::KeepMine,
         {"Mine edited", "About\n", "todo", Priority::High, {"agent"}}},
        {"outside changed the field being saved, kept",
         [](SharedFiles&) {},
         agent_priority,
         false,
         msg::ChangeItemPriority{"PRO-1", Priority::High},
         {"Priority: High \u2192 Low"},
         Choice::KeepMine,
         {"Mine", "About\n", "backlog", Priority::High, {}}},
        {"outside changed the field being saved, theirs taken",
         [](SharedFiles&) {},
         agent_priority,
         false,
         msg::ChangeItemPriority{"PRO-1", Priority::High},
         {"Priority: High \u2192 Low"},
         Choice::UseExternal,
         {"Mine", "About\n", "backlog", Priority::Low, {}}},
        {"unsaved description, priority picked over an outside title and status",
         [](SharedFiles& t) { t.type_description("Needs parts"); },
         [](Issue& i) {
             // Neither field is among the user's changes, so both must be in the file after "Keep
             // My Changes", next to the kept description and priority.
             i.title = "Agent title";
             i.workflow.status = "todo";
         },
         false,
         msg::ChangeItemPriority{"PRO-1", Priority::High},
         {"Description: \"Needs parts\n\" \u2192 \"About\n\"", "Priority: High \u2192 None"},
         Choice::KeepMine,
         {"Agent title", "Needs parts\n", "todo", Priority::High, {}}},
        {"status picked over an outside status",
         [](SharedFiles&) {},
         agent_status_and_label,
         false,
         msg::ChangeItemStatus{"PRO-1", "review"},
         {"Status: review \u2192 todo"},
         Choice::KeepMine,
         {"Mine", "About\n", "review", std::nullopt, {"agent"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one project. Clearing the list, adding the item again and reopening it
        // puts file, list and editor back to the same start; clearing the toasts keeps back() from
        // finding one of an earlier case.
        d.app.issues.clear();
        d.app.toasts.clear();
        add_mine();
        d.run(msg::OpenItem{"PRO-1", true});
        // The order is the scenario: the user types, the file changes, the report may come, the
        // user saves. Typing after the change or reporting after the save would test something
        // else.
        c.before(*this);
        change_outside(c.outside);
        if (c.reported) report();
        d.run(c.save);
        if (c.lines.empty()) {
            // Checked before any choice is made, since the choices below would clear a conflict
            // and hide it.
            EXPECT_EQ(d.app.conflict, std::nullopt);
        } else {
            EXPECT_EQ(conflict_lines(), c.lines);
        }
        if (c.choice == Choice::KeepMine) d.run(msg::ConflictKeepMine{});
        if (c.choice == Choice::UseExternal) d.run(msg::ConflictUseExternal{});
        EXPECT_EQ(stored(read_issue("PRO-1")), c.file);
        // File and list are compared apart: a right file with an old copy in the list would let
        // the next save write the old values back.
        EXPECT_EQ(stored(d.app.issues.at(0)), c.file) << "the list shows the file";
        EXPECT_EQ(d.app.editor_title, c.file.title);
        EXPECT_EQ(d.app.conflict, std::nullopt);
        if (c.choice == Choice::KeepMine) {
            EXPECT_EQ(d.app.toasts.back().text, "Your changes have been saved.");
        }
        // The application's own write also reaches the watcher. It must be known as such, or each
        // save would raise a conflict with itself.
        report();  // the last write coming back
        EXPECT_EQ(d.app.conflict, std::nullopt);
    }
}

// What the user has not touched shows the file, so a later save cannot write an old value back.
TEST_F(SharedFiles, InputsTheUserHasNotEditedFollowTheFile) {
    Environment linux_env;
    linux_env.os = "Linux";
    Bug& bug = add<Bug>("BUG-1", "Crash");
    bug.description = "Old\n";
    bug.bug_details.environment = linux_env;
    bug.additional_details.emplace().notes = "Old notes\n";
    // The fields above were filled in after add(), so the file has to be written again before the
    // editor loads it.
    write(bug);
    // The second pass starts from the file the first one saved. With the same `updated_at` the
    // change has to be noticed by other means than that field.
    for (const bool later_updated_at : {false, true}) {
        SCOPED_TRACE(later_updated_at ? "later updated_at" : "same updated_at");
        d.run(msg::OpenItem{"BUG-1", true});
        d.run(msg::EditorEnvBrowserChanged{"Firefox"});  // unsaved, and the agent leaves it be
        Bug theirs = read_bug("BUG-1");
        // Differs between the passes, or the second would find the title already in the file and
        // prove nothing about it.
        theirs.title = later_updated_at ? "Crash on save" : "Crash on load";
        theirs.description = "From the agent\n";
        theirs.additional_details.emplace().notes = "Agent notes\n";
        theirs.ai_agent_support.emplace().recommended_skills = {"gdb"};
        // Sixty seconds later than the stored time, so the agent's version is plainly the newer
        // one.
        if (later_updated_at) theirs.timestamps.updated_at.seconds += 60;
        write(theirs);
        std::filesystem::last_write_time(bug_file("BUG-1"),
                                         std::filesystem::file_time_type::clock::now() + later);
        d.run(msg::FilesChangedOnDisk{FileChange{file_change::BugChanged{"BUG-1"}}});
        EXPECT_EQ(d.app.conflict, std::nullopt) << "nothing of the user's meets the change";
        // The inputs themselves are checked here, before any save, because a stale input is what a
        // later save would write.
        EXPECT_EQ(d.app.editor_title, theirs.title);
        EXPECT_EQ(editor_text(d.app.editor_description_editor), "From the agent\n");
        EXPECT_EQ(editor_text(d.app.editor_notes_editor), "Agent notes\n");
        EXPECT_EQ(d.app.editor_skills, std::vector<std::string>{"gdb"});
        // The environment is followed input by input: the system stays as the file has it while
        // the browser keeps the unsaved text.
        EXPECT_EQ(d.app.editor_env_os, "Linux");
        EXPECT_EQ(d.app.editor_env_browser, "Firefox");

        // Saves the environment alone. The checks that follow show that the agent's other fields
        // were not replaced by the editor's earlier copies.
        d.run(msg::SaveEnvironment{"BUG-1"});
        const Bug saved = read_bug("BUG-1");
        EXPECT_EQ(saved.title, theirs.title);
        EXPECT_EQ(saved.description, "From the agent\n");
        EXPECT_EQ(saved.additional_details, theirs.additional_details);
        // Both halves have to be there: the system from the file and the browser typed by the
        // user.
        Environment expected_env = linux_env;
        expected_env.browser = "Firefox";
        EXPECT_EQ(saved.bug_details.environment, expected_env);
        // An input still taken for edited after following the file would bring up the dialog here.
        d.run(msg::CloseItemEditor{});
        EXPECT_FALSE(d.app.confirm_dialog.visible) << "nothing unsaved is left";
    }
}

// Keys of the agent's own, at the top and inside blocks, survive every save from the editor and
// the row's pick lists, in their order after the keys the application writes, whether the save
// comes after the watcher's report or meets the file first and keeps the user's title over it.
TEST_F(SharedFiles, KeysTheApplicationDoesNotKnowSurviveItsSaves) {
    // Uses the same clock as the application, so the agent's text has the usual `updated_at` and
    // does not look newer by it.
    const std::string times = "  timestamps: {created_at: " + d.clock.now().to_rfc3339() +
                              ", updated_at: " + d.clock.now().to_rfc3339() + "}\n";
    // Written by hand to put unknown keys before, between and after the known ones, in the item
    // and in two of its blocks. 'yes' and '12' are quoted because they are strings; without quotes
    // a YAML reader may take them for a boolean and a number, so the quotes must survive the
    // rewrite.
    const std::string agent_text =
        "varnolith:\n  format_version: 1\n"
        "issue:\n  id: PRO-1\n  x_run: {attempt: 7, ok: 'yes'}\n  title: Mine\n"
        "  description: \"About\\n\"\n  workflow:\n    x_flag: on\n    status: backlog\n"
        "  relationships: {channel_id: default}\n"
        "  additional_details: {x_source: agent, notes: Old}\n" +
        times + "  x_steps: [lint, '12']\n";
    for (const bool reported : {true, false}) {
        SCOPED_TRACE(reported ? "reported first" : "met by the save");
        d.app.issues.clear();
        add_mine();
        d.run(msg::OpenItem{"PRO-1", true});
        // Written as raw text, since writing an Issue would lay the keys out in the application's
        // own order.
        write_file(issue_file("PRO-1"), agent_text);
        std::filesystem::last_write_time(issue_file("PRO-1"),
                                         std::filesystem::file_time_type::clock::now() + later);
        // With the report the editor already shows the agent's file when the title is typed, and
        // the save passes without asking. Without it the save is what finds the changed file.
        if (reported) report();

        d.run(msg::EditorTitleChanged{"Mine edited"});
        d.run(msg::SaveEditorTitle{"PRO-1", "Mine edited"});
        if (!reported) {
            // The unsaved title met a file not yet shown: the user keeps it over the agent's.
            EXPECT_EQ(conflict_lines(),
                      std::vector<std::string>{"Title: \"Mine edited\" \u2192 \"Mine\""});
            // Answered before the next saves, which need the conflict out of the way.
            d.run(msg::ConflictKeepMine{});
        }
        // This save and the one of the details below rewrite the two blocks that hold keys of the
        // agent's, so those keys are tested where the application changes a neighbour.
        d.run(msg::ChangeItemStatus{"PRO-1", "review"});
        d.app.editor_notes_editor = ui::EditorContent("New notes");
        d.run(msg::SaveAdditionalDetails{"PRO-1"});
        EXPECT_EQ(d.app.conflict, std::nullopt);

        const std::string saved = file_text(issue_file("PRO-1"));
        EXPECT_NE(saved.find("  title: Mine edited\n"), std::string::npos) << saved;
        EXPECT_EQ(read_issue("PRO-1").additional_details->notes, "New notes\n");
        // The fragments pin order as well as presence. The agent had x_flag before status, and it
        // now follows current_progress, the last known key of the block. x_run and x_steps stood
        // apart and now follow ai_agent_support, still in the agent's order. The inline maps and
        // lists are written out as blocks, with "yes" and "12" still quoted.
        for (std::string_view kept : {
                 "    status: review\n    resolution: null\n    priority: null\n"
                 "    current_progress: null\n    x_flag: on\n  requirements:\n",
                 "    x_source: agent\n  ai_agent_support: null\n  x_run:\n    attempt: 7\n"
                 "    ok: \"yes\"\n  x_steps:\n  - lint\n  - \"12\"\n",
             })
            EXPECT_NE(saved.find(kept), std::string::npos) << kept << "\nin:\n" << saved;
        report();  // the last write coming back
        EXPECT_EQ(d.app.conflict, std::nullopt);
    }
}

// However the user leaves the item, the copy of a file deleted outside goes from the list, and
// nothing written afterwards brings the file back.
TEST_F(SharedFiles, AFileDeletedOutsideIsDroppedAndNotWrittenAgain) {
    // Each case is one way out of the item after its file is gone. All of them must end in the
    // same state, which the loop checks once for all.
    const struct {
        const char* name;
        bool reported;
        std::function<void(SharedFiles&)> leave;
    } cases[] = {
        {"dismissed, closed", true,
         [](SharedFiles& t) {
             // Dismissing hides the message but leaves the item open, so its copy has to stay in
             // the list until the editor lets go of it.
             t.d.run(msg::ConflictDismiss{});
             EXPECT_EQ(t.ids_of<Issue>(), (std::vector<std::string>{"PRO-1", "PRO-2"}))
                 << "dismissing keeps it while the editor shows it";
             t.d.run(msg::CloseItemEditor{});
         }},
        {"discarded with unsaved edits", true,
         [](SharedFiles& t) {
             // Typed after the deletion was reported, so the editor holds unsaved text that must
             // not bring the file back when it is discarded.
             t.d.run(msg::EditorTitleChanged{"Unsaved"});
             t.d.run(msg::DiscardItemEditor{});
         }},
        {"saved before the watcher reported", false,
         [](SharedFiles& t) {
             // Here the save itself finds the file missing. It has to raise the deletion rather
             // than write a new file.
             t.d.run(msg::ChangeItemPriority{"PRO-1", Priority::High});
             EXPECT_EQ(t.conflict_lines(),
                       (std::vector<std::string>{"This issue was deleted externally.",
                                                 "Close to discard your changes."}));
             t.d.run(msg::ConflictDismiss{});
             t.d.run(msg::CloseItemEditor{});
         }},
        {"another item opened", true,
         [](SharedFiles& t) {
             t.d.run(msg::ConflictDismiss{});
             // Opening another item leaves PRO-1 without a close message, so the drop has to
             // happen on this path too.
             t.d.run(msg::OpenItem{"PRO-2"});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both items are added again for each case, because the case before removed PRO-1 from
        // list and disk.
        d.app.issues.clear();
        add<Issue>("PRO-1", "Mine");
        add<Issue>("PRO-2", "Other");
        d.run(msg::OpenItem{"PRO-1", true});
        std::filesystem::remove(issue_file("PRO-1"));
        if (c.reported) report();
        c.leave(*this);
        // PRO-2 must remain: losing one file may not empty the list.
        EXPECT_EQ(ids_of<Issue>(), std::vector<std::string>{"PRO-2"});
        // Sent for an item no longer in the list. Any copy left behind would be written out here
        // and recreate the file.
        d.run(msg::ChangeItemPriority{"PRO-1", Priority::Low});  // as a row's pick list sends
        d.run(msg::ChangeItemStatus{"PRO-1", "review"});
        EXPECT_FALSE(std::filesystem::exists(issue_file("PRO-1")));
    }
}

// Ctrl+R tells of the deletion as the watcher does; only "Keep My Changes" writes the file again.
TEST_F(SharedFiles, ARefreshThatLosesTheOpenItemRaisesTheDeletion) {
    // The two answers start from the same state and differ in the last message alone.
    for (const Choice choice : {Choice::UseExternal, Choice::KeepMine}) {
        SCOPED_TRACE(choice == Choice::KeepMine ? "kept" : "theirs");
        d.app.issues.clear();
        add<Issue>("PRO-1", "Mine");
        d.run(msg::OpenItem{"PRO-1", true});
        // An unsaved title gives "Keep My Changes" something to keep, and shows that the written
        // file has the editor's text and not the old title.
        d.run(msg::EditorTitleChanged{"Mine edited"});
        std::filesystem::remove(issue_file("PRO-1"));
        // No report is sent, so the refresh is the only thing that can tell the application of the
        // deletion.
        d.run(msg::ReloadProject{});
        EXPECT_EQ(conflict_lines(), (std::vector<std::string>{"This issue was deleted externally.",
                                                              "Close to discard your changes."}));
        d.run(msg::SaveEditorTitle{"PRO-1", "Mine edited"});  // refused while it is pending
        EXPECT_FALSE(std::filesystem::exists(issue_file("PRO-1")));
        // Both branches are wrapped in Message because the conditional operator needs one common
        // type.
        d.run(choice == Choice::KeepMine ? Message(msg::ConflictKeepMine{})
                                         : Message(msg::ConflictUseExternal{}));
        if (choice == Choice::KeepMine) {
            // The file exists again with the edited title, and the item is in the list once, not
            // added a second time.
            EXPECT_EQ(read_issue("PRO-1").title, "Mine edited");
            EXPECT_EQ(ids_of<Issue>(), std::vector<std::string>{"PRO-1"});
        } else {
            EXPECT_FALSE(std::filesystem::exists(issue_file("PRO-1")));
            EXPECT_TRUE(ids_of<Issue>().empty());
            // Taking the outside version of a deleted item leaves nothing to show, so the editor
            // closes as well.
            EXPECT_EQ(d.app.editing_item_id, std::nullopt);
        }
    }
}

}  // namespace
}  // namespace varnolith::test
