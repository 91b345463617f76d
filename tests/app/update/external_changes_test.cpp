/*
 * Drives the application through messages and checks what happens when a project file changes on
 * disk while the same item is open in the editor. The usual path is: type into the editor, alter
 * the file from outside, report the change, then look at the conflict, the listed items, the
 * editor inputs and the toasts. A later step answers the conflict by keeping the draft, taking the
 * outside version or dismissing, and reads the file back to see what was stored. Order matters,
 * because the outside file is dated against the mark taken when the item was opened, and a pending
 * conflict holds back further saves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/message/archiving.hpp"
#include "app/message/external_changes.hpp"
#include "app/message/invalid_files.hpp"
#include "app/message/item_editor.hpp"
#include "app/message/item_fields.hpp"
#include "app/message/item_status.hpp"
#include "app/message/notifications.hpp"
#include "file_stamp.hpp"
#include "items_fixture.hpp"

namespace varnolith::test {
namespace {

using namespace std::chrono_literals;

// Base second for the outside edits. A copy dated opened_s ties with the opened item and raises no
// conflict when reported, while opened_s + 60 counts as later and does.
constexpr std::int64_t opened_s = 1'700'000'000;

// PRO-1 open in the editor, as loaded from its file.
struct ExternalChangeTest : ItemsProject {
    // The base fixture comes first because it provides the project and driver; the item must then
    // exist before it can be opened. Every test therefore starts with PRO-1 loaded and no draft.
    void SetUp() override {
        ItemsProject::SetUp();
        add_mine();
        d.run(msg::OpenItem{"PRO-1"});
    }
    // Another program rewrites the file; its time is set past the editor's mark explicitly.
    void write_outside(const Issue& issue) {
        // Write before touching: writing sets the file time anew, which would undo a mark set
        // earlier.
        write(issue);
        touch_later();
    }
    // Needs an item open in the editor, since the mark is dereferenced without a check, and needs
    // the file to exist. Ten seconds puts the file clearly past the mark, however coarse the file
    // system's clock is and however fast the test runs.
    void touch_later() {
        std::filesystem::last_write_time(issue_file("PRO-1"),
                                         *d.app.editor_file_modified + std::chrono::seconds(10));
    }
    // Stands in for the watcher. The message carries just an ID and no content, so what the
    // application learns about the change has to come from the disk at that moment.
    void report(const std::string& id = "PRO-1") {
        d.run(msg::FilesChangedOnDisk{FileChange{file_change::IssueChanged{id}}});
    }
    // Returns a marker text for an unlisted item, so a lost row shows up as a failed comparison
    // instead of a dereferenced empty result.
    std::string listed_title(const std::string& id) const {
        const auto item = find_work_item(d.app, id);
        return item ? work_item_title(*item) : "(not listed)";
    }
    // The lines of the conflict over PRO-1's file as it is now, which does not read.
    std::vector<std::string> unreadable_lines() const {
        // Loads the file again to obtain the real error text, so the expected lines follow the
        // loader's wording. Call it while the file is still broken. The expectation does not stop
        // the test, hence the second check of loaded before error() is used.
        auto loaded = load_issue_file(issue_file("PRO-1"));
        EXPECT_FALSE(loaded.has_value());
        return {"PRO-1 could not be read: " + (loaded ? "" : loaded.error().display()),
                "Keep My Changes replaces the file with your version."};
    }
    // Starts from the copy on disk, so every field not set here agrees with the file and can't add
    // a conflict line of its own. It just builds the issue; the caller writes it.
    Issue theirs(std::int64_t updated_at) {
        Issue issue = read_issue("PRO-1");
        issue.title = "Theirs";
        issue.workflow.status = "review";
        issue.timestamps.updated_at = Timestamp{updated_at, 0};
        return issue;
    }
};

TEST_F(ExternalChangeTest, ALaterUpdatedAtRaisesAConflictWithItsLines) {
    // Typed before the outside write, so the title differs on both sides and is the one field
    // where the two versions truly meet.
    d.run(msg::EditorTitleChanged{"Mine edited"});
    write_outside(theirs(opened_s + 60));
    report();
    ASSERT_TRUE(d.app.conflict.has_value());
    // The status is the outside writer's alone: the user changed nothing there.
    EXPECT_EQ(d.app.conflict->changes,
              std::vector<std::string>{"Title: \"Mine edited\" \u2192 \"Theirs\""});
    EXPECT_EQ(d.app.conflict->external_updated_at, (Timestamp{opened_s + 60, 0}));
    EXPECT_EQ(d.app.issues[0].title, "Theirs");  // the list shows the disk
    EXPECT_EQ(d.app.editor_title, "Mine edited");

    d.run(msg::ChangeItemPriority{"PRO-1", Priority::High});  // refused while it is pending
    // The outside copy had no priority, so finding none on disk shows that the refused change
    // wrote nothing.
    EXPECT_EQ(read_issue("PRO-1").workflow.priority, std::nullopt);
    d.run(msg::ConflictDismiss{});
    EXPECT_EQ(d.app.conflict, std::nullopt);
}

// The editor's description is compared as a save would store it: blank is no description.
TEST_F(ExternalChangeTest, TheDescriptionLineAppearsOnlyForADifferentDescription) {
    // Each line reads draft first, disk second. Typing "New" is expected as "New\n" because the
    // stored form ends in a newline, and " \n" over no description counts as equal, giving no
    // line. An empty string in typed means the user cleared the text, which is not the same as
    // leaving it alone.
    const struct {
        const char* name;
        std::optional<std::string> on_disk;
        std::optional<std::string> typed;  // none: the editor is left as loaded
        std::optional<std::string> line;
    } cases[] = {
        {"none_untouched", std::nullopt, std::nullopt, std::nullopt},
        {"text_untouched", "About\n", std::nullopt, std::nullopt},
        {"blank_typed_over_none", std::nullopt, " \n", std::nullopt},
        {"text_typed_over_none", std::nullopt, "New", "Description: \"New\n\" \u2192 \"\""},
        {"text_cleared", "About\n", "", "Description: \"\" \u2192 \"About\n\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before left the outside version on disk and a draft in the editor. File and
        // list are both reset to one state, and reopening then makes that state the baseline for
        // the new draft.
        Issue issue = d.app.issues[0];
        issue.title = "Mine";
        issue.workflow.status = "backlog";
        issue.timestamps.updated_at = Timestamp{opened_s, 0};
        issue.description = c.on_disk;
        write(issue);
        d.app.issues[0] = issue;
        d.run(msg::OpenItem{"PRO-1", true});
        d.run(msg::EditorTitleChanged{"Mine edited"});
        // The edit runs from offset 0 to npos, so it replaces the whole text rather than inserting
        // into it.
        if (c.typed)
            d.run(msg::EditorDescriptionEdited{ui::editor::Edit{0, std::string::npos, *c.typed}});
        // The outside copy takes its description from the file, which still holds on_disk. Any
        // description difference therefore comes from what was typed.
        write_outside(theirs(opened_s + 60));
        report();
        // The title is edited in every row, so a conflict is due even where no description line is
        // expected.
        ASSERT_TRUE(d.app.conflict.has_value());
        std::vector<std::string> expected{"Title: \"Mine edited\" \u2192 \"Theirs\""};
        if (c.line) expected.push_back(*c.line);
        EXPECT_EQ(d.app.conflict->changes, expected);
        d.run(msg::ConflictDismiss{});
    }
}

// Nothing of the user's meets the outside change: the editor takes it and the next save lands on
// it. An unsaved edit of the same field does: the editor keeps the user's text and the save that
// meets the newer file asks first.
TEST_F(ExternalChangeTest, AnEqualUpdatedAtIsSilentAndTheNextSaveAsksWhenAnEditMeetsIt) {
    // In the second row the priority line appears because the save being tried would set High
    // while the file has none. The status is absent although it differs, since the user did not
    // touch it.
    const struct {
        const char* name;
        std::optional<std::string> typed_title;
        std::vector<std::string> lines;  // empty: the save goes through
    } cases[] = {
        {"no edit", std::nullopt, {}},
        {"unsaved title",
         "Mine edited",
         {"Title: \"Mine edited\" \u2192 \"Theirs\"", "Priority: High \u2192 None"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without clearing, the second round would list PRO-1 twice, and leftover toasts would
        // break the empty check below.
        d.app.issues.clear();
        d.app.toasts.clear();
        add<Issue>("PRO-1", "Mine");
        d.run(msg::OpenItem{"PRO-1", true});
        if (c.typed_title) d.run(msg::EditorTitleChanged{*c.typed_title});
        write_outside(theirs(opened_s));
        report();
        EXPECT_EQ(d.app.conflict, std::nullopt);
        EXPECT_EQ(d.app.issues[0].title, "Theirs");
        EXPECT_EQ(d.app.editor_title, c.typed_title.value_or("Theirs"));
        // Taken after the outside write, so an equal stamp later proves that the held-back save
        // left the file alone.
        const FileStamp before = file_stamp(issue_file("PRO-1"));
        d.run(msg::ChangeItemPriority{"PRO-1", Priority::High});
        const Issue stored = read_issue("PRO-1");
        // Holds in both rows for different reasons: without a draft the save is built on the
        // outside copy and keeps its title and status, and with one nothing is written.
        EXPECT_EQ(stored.title, "Theirs");
        EXPECT_EQ(stored.workflow.status, "review");
        if (c.lines.empty()) {
            EXPECT_EQ(d.app.conflict, std::nullopt);
            EXPECT_EQ(stored.workflow.priority, Priority::High);
        } else {
            ASSERT_TRUE(d.app.conflict.has_value());
            EXPECT_EQ(d.app.conflict->changes, c.lines);
            EXPECT_EQ(file_stamp(issue_file("PRO-1")), before);
            EXPECT_TRUE(d.app.toasts.empty());
            d.run(msg::ConflictDismiss{});
        }
    }
}

// Covers the two ways a file can stop being readable under an open editor. Keeping the draft
// rewrites a valid file, which is why the next round can open the item again and damage it anew.
TEST_F(ExternalChangeTest, ADeletedOrBrokenFileConflictsAndKeepMineWritesItBack) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
        bool deleted;
    } cases[] = {
        {"deleted", [](const auto& file) { std::filesystem::remove(file); }, true},
        {"bad_yaml", [](const auto& file) { write_file(file, "issue: [unclosed\n"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.run(msg::OpenItem{"PRO-1"});
        d.run(msg::EditorTitleChanged{"Keep this"});
        c.damage(issue_file("PRO-1"));
        // Worked out after the damage and before the answer, because the error text can be had
        // just while the file is broken.
        const std::vector<std::string> lines =
            c.deleted ? std::vector<std::string>{"This issue was deleted externally.",
                                                 "Close to discard your changes."}
                      : unreadable_lines();
        report();
        ASSERT_TRUE(d.app.conflict.has_value());
        EXPECT_EQ(d.app.conflict->changes, lines);
        // The row stays listed while its editor is open, even though there is no readable file
        // behind it.
        EXPECT_EQ(ids_of<Issue>(), std::vector<std::string>{"PRO-1"});
        d.run(msg::ConflictKeepMine{});
        EXPECT_EQ(read_issue("PRO-1").title, "Keep this");
        // The description was never typed and can't come from the damaged file, so it must have
        // been written from the copy the application held.
        EXPECT_EQ(read_issue("PRO-1").description, "About\n");
        EXPECT_EQ(d.app.toasts.back().text, "Your changes have been saved.");
        // The loaded title moves up to the saved one; otherwise the editor would go on treating
        // the saved text as an unsaved edit.
        EXPECT_EQ(d.app.editor_title_loaded, "Keep this");
        report();  // our own write coming back
        EXPECT_EQ(d.app.conflict, std::nullopt);
    }
}

// The answer a table row gives to the conflict; the test turns it into the matching message once
// detection has been checked.
enum class ConflictChoice { Dismiss, KeepMine, UseExternal };

// An agent's file with one value the application cannot read is not gone: the user is told why
// it does not read, and it is replaced only when they keep their version after seeing that.
TEST_F(ExternalChangeTest, AnUnreadableFileIsNeverCalledDeletedNorOverwrittenUnasked) {
    const auto contains_deleted = [](const std::vector<std::string>& texts) {
        return std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
            return t.find("deleted") != std::string::npos;
        });
    };
    // Detection runs by two routes, a report for one file and a reload of the whole project, and
    // both must lead to the same conflict and the same entry in the invalid list.
    const struct {
        const char* name;
        Message detect;
        ConflictChoice choice;
    } cases[] = {
        {"watcher, kept", msg::FilesChangedOnDisk{FileChange{file_change::IssueChanged{"PRO-1"}}},
         ConflictChoice::KeepMine},
        {"watcher, theirs", msg::FilesChangedOnDisk{FileChange{file_change::IssueChanged{"PRO-1"}}},
         ConflictChoice::UseExternal},
        {"watcher, dismissed",
         msg::FilesChangedOnDisk{FileChange{file_change::IssueChanged{"PRO-1"}}},
         ConflictChoice::Dismiss},
        {"refresh, kept", msg::ReloadProject{}, ConflictChoice::KeepMine},
        {"refresh, theirs", msg::ReloadProject{}, ConflictChoice::UseExternal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.app.issues.clear();
        d.app.toasts.clear();
        d.app.invalid_files.clear();
        add_mine();
        d.run(msg::OpenItem{"PRO-1", true});
        d.run(msg::EditorTitleChanged{"Mine edited"});
        Issue agent = read_issue("PRO-1");
        agent.description = "The agent's plan\n";
        // Saved through the normal writer first, so the file is valid apart from the one line put
        // in next.
        write(agent);
        std::string text = file_text(issue_file("PRO-1"));
        const std::size_t status = text.find("status: backlog");
        ASSERT_NE(status, std::string::npos);
        // Finds the start of the status line and copies its indentation, making the new key a
        // sibling of status. With two leading spaces, status - line is 2 and the inserted text is
        // "  priority: urgent\n". Had there been no newline before it, npos + 1 would wrap to 0,
        // the start of the text.
        const std::size_t line = text.rfind('\n', status) + 1;
        text.insert(line, text.substr(line, status - line) + "priority: urgent\n");
        write_file(issue_file("PRO-1"), text);
        touch_later();

        d.run(c.detect);
        ASSERT_TRUE(d.app.conflict.has_value());
        EXPECT_EQ(d.app.conflict->changes, unreadable_lines());
        EXPECT_EQ(ids_of<Issue>(), std::vector<std::string>{"PRO-1"}) << "open: the row stays";
        ASSERT_EQ(d.app.invalid_files.size(), 1u);
        EXPECT_EQ(d.app.invalid_files[0].path, issue_file("PRO-1"));
        d.run(msg::ChangeItemPriority{"PRO-1", Priority::High});  // refused while it is pending
        // Compares the full text, so even a rewrite that kept the meaning but changed the layout
        // would fail.
        EXPECT_EQ(file_text(issue_file("PRO-1")), text);

        if (c.choice == ConflictChoice::KeepMine) d.run(msg::ConflictKeepMine{});
        if (c.choice == ConflictChoice::UseExternal) d.run(msg::ConflictUseExternal{});
        if (c.choice == ConflictChoice::Dismiss) d.run(msg::ConflictDismiss{});
        EXPECT_EQ(d.app.conflict, std::nullopt);
        EXPECT_FALSE(contains_deleted(toast_texts())) << testing::PrintToString(toast_texts());
        if (c.choice == ConflictChoice::KeepMine) {
            EXPECT_EQ(read_issue("PRO-1").title, "Mine edited");
            EXPECT_TRUE(d.app.invalid_files.empty()) << "it reads again";
            EXPECT_EQ(d.app.toasts.back().text, "Your changes have been saved.");
        } else {
            // Neither taking the outside version nor dismissing may alter the agent's file, and as
            // it still does not read, it stays in the invalid list.
            EXPECT_EQ(file_text(issue_file("PRO-1")), text);
            EXPECT_EQ(d.app.invalid_files.size(), 1u);
        }
        if (c.choice == ConflictChoice::UseExternal) {
            // There is no readable version to load into the editor, so it closes. The row had
            // stayed because the item was open, and now it goes too.
            EXPECT_EQ(d.app.editing_item_id, std::nullopt);
            EXPECT_TRUE(ids_of<Issue>().empty()) << "listed as opening lists it";
            EXPECT_EQ(d.app.toasts.back().text,
                      "PRO-1 could not be read and was left as it is. Your changes were "
                      "discarded.");
        }
        if (c.choice == ConflictChoice::Dismiss) {
            EXPECT_EQ(d.app.editing_item_id, "PRO-1");
        }
    }
}

// Dismissing the deletion puts the choice off: the editor, its draft and the listed copy stay,
// the next save meets the missing file and asks again, and closing asks before dropping them.
TEST_F(ExternalChangeTest, DismissingADeletionKeepsTheEditorAndItsDraft) {
    d.run(msg::EditorTitleChanged{"Keep this"});
    std::filesystem::remove(issue_file("PRO-1"));
    report();
    ASSERT_TRUE(d.app.conflict.has_value());
    // Kept so that the conflict raised later by the save can be shown to say the same as the one
    // raised by the report.
    const std::vector<std::string> deleted = d.app.conflict->changes;
    d.run(msg::ConflictDismiss{});
    EXPECT_EQ(d.app.conflict, std::nullopt);
    EXPECT_EQ(d.app.editing_item_id, "PRO-1");
    EXPECT_EQ(d.app.editor_title, "Keep this");
    EXPECT_EQ(listed_title("PRO-1"), "Mine");

    d.run(msg::SaveEditorTitle{"PRO-1", "Keep this"});
    ASSERT_TRUE(d.app.conflict.has_value());
    EXPECT_EQ(d.app.conflict->changes, deleted);
    // The save must not quietly create the file again; bringing it back takes an explicit choice
    // to keep the draft.
    EXPECT_FALSE(std::filesystem::exists(issue_file("PRO-1")));
    d.run(msg::ConflictDismiss{});

    d.run(msg::CloseItemEditor{});
    EXPECT_EQ(d.app.confirm_dialog.title, "Unsaved Changes");
    EXPECT_EQ(d.app.editing_item_id, "PRO-1");
    d.run(msg::ConfirmDialogConfirmed{});
    EXPECT_EQ(d.app.editing_item_id, std::nullopt);
    // Confirming drops the draft and, as no file backs the item any more, its row as well.
    EXPECT_TRUE(d.app.issues.empty());
}

// While the dialog waits, every input the user left alone follows each newer file as it does
// without a dialog; the edited ones keep the draft, and keeping it lands on the newest file.
TEST_F(ExternalChangeTest, WhileAConflictWaitsTheUntouchedInputsFollowTheFile) {
    // The title is the one edited input here. Description and notes stay as loaded, so they are
    // free to take the outside text.
    d.run(msg::EditorTitleChanged{"Mine edited"});
    Issue outside = theirs(opened_s + 60);
    outside.description = "Their about\n";
    outside.additional_details =
        AdditionalDetails{.user_journeys = {}, .key_requirements = {}, .notes = "Their notes\n"};
    write_outside(outside);
    report();
    ASSERT_TRUE(d.app.conflict.has_value());
    EXPECT_EQ(d.app.editor_title, "Mine edited");
    EXPECT_EQ(d.app.editor_description_editor.text(), "Their about\n");
    EXPECT_EQ(d.app.editor_notes_editor.text(), "Their notes\n");

    // A second outside write while the first conflict is still unanswered, dated later again (+120
    // against +60).
    outside.description = "Third\n";
    outside.workflow.priority = Priority::Low;
    outside.timestamps.updated_at = Timestamp{opened_s + 120, 0};
    write_outside(outside);
    report();
    ASSERT_TRUE(d.app.conflict.has_value());
    // The lines are worked out against the newest file. Priority Low and the description "Third"
    // do not appear, because the user changed neither.
    EXPECT_EQ(d.app.conflict->changes,
              std::vector<std::string>{"Title: \"Mine edited\" \u2192 \"Theirs\""});
    EXPECT_EQ(d.app.editor_title, "Mine edited");
    EXPECT_EQ(d.app.editor_description_editor.text(), "Third\n");

    // Keeping the draft merges rather than replaces: the title comes from the user, and
    // description, status and priority come from the last outside write.
    d.run(msg::ConflictKeepMine{});
    const Issue stored = read_issue("PRO-1");
    EXPECT_EQ(stored.title, "Mine edited");
    EXPECT_EQ(stored.description, "Third\n");
    EXPECT_EQ(stored.workflow.status, "review");
    EXPECT_EQ(stored.workflow.priority, Priority::Low);
    d.run(msg::CloseItemEditor{});
    // No question on closing, since after the merge the inputs and the stored file agree.
    EXPECT_FALSE(d.app.confirm_dialog.visible);
}

// A save raised the conflict before the watcher reported the file: the field it changes is kept
// while the inputs and every other field follow the report.
TEST_F(ExternalChangeTest, AFieldChangeWaitingInAConflictKeepsOnlyThatFieldWhenTheFileFollows) {
    d.run(msg::EditorTitleChanged{"Mine edited"});
    Issue outside = theirs(opened_s + 60);
    outside.description = "Their about\n";
    write_outside(outside);
    // No report has come yet, so it is the save itself that finds the newer file. The conflict
    // then carries the priority change as well as the typed title.
    d.run(msg::ChangeItemPriority{"PRO-1", Priority::High});
    ASSERT_TRUE(d.app.conflict.has_value());
    report();
    ASSERT_TRUE(d.app.conflict.has_value());
    EXPECT_EQ(d.app.editor_description_editor.text(), "Their about\n");
    d.run(msg::ConflictKeepMine{});
    const Issue stored = read_issue("PRO-1");
    EXPECT_EQ(stored.title, "Mine edited");
    EXPECT_EQ(stored.description, "Their about\n");
    EXPECT_EQ(stored.workflow.status, "review");
    // High survives as the change that was waiting, while the status "review" and the description
    // come from the outside file.
    EXPECT_EQ(stored.workflow.priority, Priority::High);
}

// Taking the outside version is a matter of loading it: the file is left as it is, and the
// editor's baseline moves to it.
TEST_F(ExternalChangeTest, UseExternalWritesNothingAndTheNextSaveGoesThrough) {
    d.run(msg::EditorTitleChanged{"Mine edited"});
    write_outside(theirs(opened_s + 60));
    report();
    const FileStamp before = file_stamp(issue_file("PRO-1"));
    d.run(msg::ConflictUseExternal{});
    EXPECT_EQ(file_stamp(issue_file("PRO-1")), before);
    EXPECT_EQ(d.app.conflict, std::nullopt);
    EXPECT_EQ(d.app.editor_title, "Theirs");
    // The baseline must take over the outside time. If it stayed at the old one, the next save
    // would meet a file that looks newer and ask again.
    EXPECT_EQ(d.app.editor_loaded_at, (Timestamp{opened_s + 60, 0}));
    EXPECT_EQ(d.app.toasts.back().text, "Restored external version. Your edits were discarded.");
    // Moves the clock beyond the outside time of opened_s + 60, so the following save is made
    // later than the version it builds on.
    d.at(opened_s + 120);
    d.run(msg::ChangeItemPriority{"PRO-1", Priority::High});
    EXPECT_EQ(d.app.conflict, std::nullopt);
    EXPECT_EQ(read_issue("PRO-1").workflow.priority, Priority::High);
    EXPECT_EQ(read_issue("PRO-1").title, "Theirs");
}

// Here no version exists to take over, so choosing the outside side means accepting the deletion:
// editor and row both go.
TEST_F(ExternalChangeTest, UseExternalOfAVanishedFileClosesTheEditor) {
    std::filesystem::remove(issue_file("PRO-1"));
    report();
    d.run(msg::ConflictUseExternal{});
    EXPECT_EQ(d.app.editing_item_id, std::nullopt);
    EXPECT_TRUE(d.app.issues.empty());
    EXPECT_EQ(d.app.toasts.back().text, "Item was deleted externally. Offcanvas closed.");
}

// The watcher reports every write, the application's own included; none of those may conflict.
TEST_F(ExternalChangeTest, OurOwnWritesComingBackRaiseNothing) {
    // Each row changes the item by a different route, including ones that save without the
    // editor's own fields. The drop needs its three messages in this order, as the target column
    // is known only after the drag has passed over it.
    const struct {
        const char* name;
        std::function<void(Driver&)> write;
    } cases[] = {
        {"edit",
         [](Driver& driver) {
             driver.run(msg::AddItemLabel{"PRO-1", "ui"});
         }},
        {"status",
         [](Driver& driver) {
             driver.run(msg::ChangeItemStatus{"PRO-1", "review"});
         }},
        {"inline status",
         [](Driver& driver) {
             driver.run(msg::SetItemStatus{"PRO-1", "review"});
         }},
        {"drop",
         [](Driver& driver) {
             driver.run(msg::DragStart{"PRO-1", "board", 0});
             driver.run(msg::DragOverColumn{"todo"});
             driver.run(msg::DragDrop{});
         }},
        {"delete", [](Driver& driver) { driver.run(msg::DeleteItemConfirmed{"PRO-1"}); }},
        {"archive", [](Driver& driver) { driver.run(msg::ArchiveItemConfirmed{"PRO-1"}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier rounds may have changed, deleted or archived the item, so each starts with a
        // fresh PRO-1 and its file.
        d.app.issues.clear();
        add<Issue>("PRO-1", "Mine");
        // Opened well before the write, so a file time mark left behind is surely older.
        const auto file = issue_file("PRO-1");
        // Must come before opening, because the editor's mark is taken then.
        std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - 1h);
        d.run(msg::OpenItem{"PRO-1"});
        // Steps from the current time, so the write in each round is dated after the opening.
        d.at(d.clock.now().seconds + 60);
        c.write(d);
        report();
        EXPECT_EQ(d.app.conflict, std::nullopt);
        // A mark left stale by the write could slip past the report and show up just here, as a
        // false conflict on a later save.
        d.run(msg::ChangeItemPriority{"PRO-1", Priority::High});  // the next editor save
        EXPECT_EQ(d.app.conflict, std::nullopt);
        d.run(msg::OpenItem{"PRO-1", true});
    }
}

// A refresh reads the project as opening it does: one broken file costs only itself, and a
// repaired one leaves the invalid list.
TEST_F(ExternalChangeTest, ReloadListsABrokenFileAsInvalidAndReadsEveryOther) {
    Issue& second = add<Issue>("PRO-2");
    second.title = "Renamed outside";
    write(second);
    write_file(issue_file("PRO-3"), "issue: [unclosed\n");
    Bug outside;
    outside.id = "BUG-9";
    outside.title = "From an agent";
    outside.relationships.channel_id = "default";
    // Saved to disk without being added to the list, so the reload is what has to discover it.
    ASSERT_TRUE(save_bug(data, outside, d.app.channels));
    // Index 1 is PRO-2, added after the item from SetUp. The listed title now disagrees with the
    // file, and the reload has to prefer the file.
    d.app.issues[1].title = "Stale";
    d.run(msg::ReloadProject{});
    std::vector<std::string> ids = ids_of<Issue>();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"PRO-1", "PRO-2"}));
    EXPECT_EQ(listed_title("PRO-2"), "Renamed outside");
    EXPECT_EQ(ids_of<Bug>(), std::vector<std::string>{"BUG-9"});
    ASSERT_EQ(d.app.invalid_files.size(), 1u);
    EXPECT_EQ(d.app.invalid_files[0].path.filename(), "PRO-3.yaml");
    EXPECT_TRUE(d.app.invalid_files_open);
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"Project refreshed"});

    d.run(msg::CloseInvalidFiles{});
    Issue repaired;
    repaired.id = "PRO-3";
    repaired.title = "Repaired";
    repaired.relationships.channel_id = "default";
    // Lands on the same path as the broken file, so the next reload finds a readable PRO-3 there.
    write(repaired);
    d.run(msg::ReloadProject{});
    EXPECT_TRUE(d.app.invalid_files.empty());
    EXPECT_EQ(listed_title("PRO-3"), "Repaired");
}

// The same outside changes that would conflict for the open item simply update the list for
// others, even with an updated_at far later than the opening.
TEST_F(ExternalChangeTest, OtherItemsFollowTheDiskWithoutAConflict) {
    Issue other;
    other.id = "PRO-7";
    other.title = "New from outside";
    other.timestamps.updated_at = Timestamp{opened_s + 999, 0};
    // No channel is set and no channels are passed, so the file ends up in the default folder; the
    // listed item is then expected to get its channel from there.
    ASSERT_TRUE(save_issue(data, other, {}));
    report("PRO-7");
    EXPECT_EQ(ids_of<Issue>(), (std::vector<std::string>{"PRO-1", "PRO-7"}));
    EXPECT_EQ(d.app.issues[1].relationships.channel_id, "default");  // from its folder
    std::filesystem::remove(data / "default" / "issues" / "PRO-7.yaml");
    report("PRO-7");
    EXPECT_EQ(ids_of<Issue>(), std::vector<std::string>{"PRO-1"});
    EXPECT_EQ(d.app.conflict, std::nullopt);
}

// An outside tool saves through ".storm-PRO-2.yaml" and renames it over PRO-2.yaml. Whatever
// the watcher reports on the way, the hidden file is never a second PRO-2: a file is taken by
// the ID it holds, and a reload skips hidden names.
TEST_F(ExternalChangeTest, AFileCountsByTheIdItHoldsAndHiddenNamesAreNoItems) {
    // A reload lists the files in the folder's order.
    const auto sorted_ids = [&] {
        std::vector<std::string> ids = ids_of<Issue>();
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    // Gives the first match. A duplicate would not be noticed here, which is why the sorted IDs
    // are checked beside it each time.
    const auto title_of = [&](const std::string& id) {
        for (const Issue& issue : d.app.issues)
            if (issue.id == id) return issue.title;
        return std::string("(not listed)");
    };
    const Issue old = add<Issue>("PRO-2", "Old");
    // Sets up the moment halfway through the tool's save: the hidden file holds "New" and
    // PRO-2.yaml holds "Old". The rename has to come before the old copy is written back, or it
    // would carry off the wrong content.
    Issue edited = old;
    edited.title = "New";
    write(edited);
    const auto hidden = data / "default" / "issues" / ".storm-PRO-2.yaml";
    std::filesystem::rename(issue_file("PRO-2"), hidden);
    write(old);

    // The report names the hidden file, yet the row it updates is PRO-2, the ID inside it. No
    // third row may appear.
    report(".storm-PRO-2");
    EXPECT_EQ(sorted_ids(), (std::vector<std::string>{"PRO-1", "PRO-2"}));
    EXPECT_EQ(title_of("PRO-2"), "New");

    d.run(msg::ReloadProject{});
    EXPECT_EQ(sorted_ids(), (std::vector<std::string>{"PRO-1", "PRO-2"}));
    // The reload passes over the hidden file, so the title goes back to what PRO-2.yaml holds.
    EXPECT_EQ(title_of("PRO-2"), "Old");

    // The rename replaces the existing PRO-2.yaml, which completes the tool's save; from here the
    // visible file holds "New".
    std::filesystem::rename(hidden, issue_file("PRO-2"));
    report("PRO-2");
    EXPECT_EQ(sorted_ids(), (std::vector<std::string>{"PRO-1", "PRO-2"}));
    EXPECT_EQ(title_of("PRO-2"), "New");
    EXPECT_EQ(d.app.conflict, std::nullopt);
}

}  // namespace
}  // namespace varnolith::test
