/*
 * Drives the archive, auto-archive, purge and archive-settings messages against a project on disk,
 * then compares the item lists in memory, the files and the toasts. A Requested message raises the
 * confirm dialog, which a second message confirms or cancels; a Confirmed message acts at once, so
 * tests that are not about the question send it directly. The clock is set once per test, which
 * lets completion times be written as offsets from one instant. The last test checks the parser of
 * the day count on its own, without a project.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/message/archiving.hpp"
#include "app/message/item_editor.hpp"
#include "app/message/notifications.hpp"
#include "app/update/archive_moves.hpp"
#include "items_fixture.hpp"

namespace varnolith::test {
namespace {

// The instant every age in these tests is measured from, 2027-01-15 08:00:00 UTC.
constexpr std::int64_t now_s = 1'800'000'000;
constexpr std::int64_t day = 86'400;

struct ArchivingTest : ItemsProject {
    void SetUp() override {
        ItemsProject::SetUp();
        // Set after the base fixture has run, so nothing it does to the clock can replace this
        // instant.
        d.at(now_s);
    }
    // Only builds the path where an item of the default channel lands when archived. Nothing is
    // checked or created, so tests use it both to look for a moved file and to plant one.
    std::filesystem::path archived(std::string_view folder, const std::string& id) const {
        return data / "default" / folder / "archive" / (id + ".yaml");
    }
    // Status and completion time are set independently, so a test can build items where the two
    // disagree, such as a finished status without a time or an open status with an old one.
    Issue& completed_issue(const std::string& id, std::optional<std::int64_t> completed_at,
                           std::string status = "done") {
        Issue& issue = add<Issue>(id);
        issue.workflow.status = std::move(status);
        if (completed_at) issue.timestamps.completed_at = Timestamp{*completed_at, 0};
        // Written again after the changes, so the file on disk agrees with the item in memory.
        write(issue);
        return issue;
    }
};

TEST_F(ArchivingTest, ArchivingAsksThenMovesTheFileAndClosesTheEditor) {
    add<Issue>("PRO-1", "First");
    // The second item shows that only the named one leaves the list.
    add<Issue>("PRO-2", "Second");
    d.run(msg::OpenItem{"PRO-1"});
    d.run(msg::ArchiveItemRequested{"PRO-1"});
    EXPECT_EQ(d.app.confirm_dialog.title, "Archive Item");
    EXPECT_EQ(d.app.confirm_dialog.message,
              "Are you sure you want to archive \"First\"? The item will be moved to the archive "
              "folder.");
    d.run(msg::ConfirmDialogConfirmed{});
    EXPECT_EQ(ids_of<Issue>(), std::vector<std::string>{"PRO-2"});
    EXPECT_FALSE(std::filesystem::exists(issue_file("PRO-1")));
    auto stored = load_issue_file(archived("issues", "PRO-1"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->issue.archive.archived);
    // Archiving sets the archive flag and leaves the workflow status as it was.
    EXPECT_EQ(stored->issue.workflow.status, "backlog");
    EXPECT_EQ(d.app.editing_item_id, std::nullopt);
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"Item archived"});
}

TEST_F(ArchivingTest, AFailedArchiveKeepsTheItemAtItsPlace) {
    add<Issue>("PRO-1");
    add<Issue>("PRO-2");
    // A regular file takes the name the archive folder needs, so the folder cannot be created and
    // the move has to fail.
    write_file(data / "default" / "issues" / "archive", "a file where the folder belongs\n");
    d.run(msg::ArchiveItemConfirmed{"PRO-1"});
    EXPECT_EQ(ids_of<Issue>(), (std::vector<std::string>{"PRO-1", "PRO-2"}));
    // The flag must not stay set in memory after the failed move, or the item would count as
    // archived while its file still lies in the issues folder.
    EXPECT_FALSE(d.app.issues[0].archive.archived);
    ASSERT_EQ(d.app.toasts.size(), 1u);
    // Only the prefix is compared, because the rest is the text of the underlying error.
    EXPECT_TRUE(d.app.toasts[0].text.starts_with("Failed to archive: ")) << d.app.toasts[0].text;
}

TEST_F(ArchivingTest, MarkCompleteAppliesTheDefaultCompleteStatusOrSaysThereIsNone) {
    add<Issue>("PRO-1", "Task");
    d.run(msg::OpenItem{"PRO-1"});
    d.run(msg::MarkCompleteRequested{"PRO-1"});
    EXPECT_EQ(d.app.confirm_dialog.message, "Mark \"Task\" as complete?");
    d.run(msg::ConfirmDialogConfirmed{});
    EXPECT_EQ(d.app.editing_item_id, std::nullopt);
    EXPECT_EQ(read_issue("PRO-1").workflow.status, "done");
    EXPECT_EQ(read_issue("PRO-1").timestamps.completed_at, d.clock.now());

    // With no status marked as completed there is nothing left to apply, which forces the notice
    // below.
    for (Status& s : d.app.global_statuses.statuses) s.is_completed = false;
    d.run(msg::OpenItem{"PRO-1"});
    d.run(msg::MarkCompleteConfirmed{"PRO-1"});
    // The editor closes even when no completed status could be applied.
    EXPECT_EQ(d.app.editing_item_id, std::nullopt);
    EXPECT_EQ(d.app.toasts.back().text,
              "No completed status is defined. Please configure a status with 'Is Completed' "
              "enabled.");
}

// Both close the editor: with a draft in it they first ask as closing it does, and a cancel
// keeps the draft and the item as they were.
TEST_F(ArchivingTest, ArchiveAndMarkCompleteAskBeforeDroppingAnUnsavedDraft) {
    add<Issue>("PRO-9", "Other");
    const struct {
        const char* name;
        const char* id;
        Message draft;
        Message request;
        const char* then_asks;
        // Looks at the files rather than at the app's state. It must be false after a cancelled
        // question and true once both questions are confirmed.
        std::function<bool(ArchivingTest&)> done;
    } cases[] = {
        {"archive_title", "PRO-1", msg::EditorTitleChanged{"Half typed"},
         msg::ArchiveItemRequested{"PRO-1"}, "Archive Item",
         [](ArchivingTest& t) { return std::filesystem::exists(t.archived("issues", "PRO-1")); }},
        {"archive_notes", "PRO-2", msg::EditorNotesEdited{ui::editor::Edit{0, 0, "Later"}},
         msg::ArchiveItemRequested{"PRO-2"}, "Archive Item",
         [](ArchivingTest& t) { return std::filesystem::exists(t.archived("issues", "PRO-2")); }},
        {"complete_description", "PRO-3",
         msg::EditorDescriptionEdited{ui::editor::Edit{0, 0, "Why"}},
         msg::MarkCompleteRequested{"PRO-3"}, "Mark as Complete",
         [](ArchivingTest& t) { return t.read_issue("PRO-3").workflow.status == "done"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        add<Issue>(c.id, "Task");
        d.run(msg::OpenItem{c.id});
        d.run(c.draft);
        // Reads all three text fields, so a cancel that lost any of them would show, not just the
        // one this case edited.
        const auto draft = [&] {
            return std::vector<std::string>{d.app.editor_title,
                                            d.app.editor_description_editor.text(),
                                            d.app.editor_notes_editor.text()};
        };
        const std::vector<std::string> drafted = draft();
        d.run(c.request);
        EXPECT_EQ(d.app.confirm_dialog.title, "Unsaved Changes");
        EXPECT_EQ(d.app.confirm_dialog.message,
                  "You have unsaved changes. Are you sure you want to discard them?");
        d.run(msg::ConfirmDialogCancelled{});
        EXPECT_EQ(d.app.editing_item_id, c.id);
        EXPECT_EQ(draft(), drafted);
        EXPECT_FALSE(c.done(*this));

        // The cancel dropped the first request, so it is sent again. This time two questions
        // follow: one about the draft, then the action's own.
        d.run(c.request);
        d.run(msg::ConfirmDialogConfirmed{});
        EXPECT_EQ(d.app.confirm_dialog.title, c.then_asks);
        EXPECT_EQ(d.app.editing_item_id, c.id);  // the second question may still be cancelled
        d.run(msg::ConfirmDialogConfirmed{});
        EXPECT_TRUE(c.done(*this));
        EXPECT_EQ(d.app.editing_item_id, std::nullopt);
    }
    // Archiving an item other than the one with the draft leaves the editor open: no question.
    d.run(msg::OpenItem{"PRO-9"});
    d.run(msg::EditorTitleChanged{"Draft"});
    add<Issue>("PRO-4", "Fourth");
    // PRO-9 still holds its draft here, so the first title shown is that of the archive question
    // itself.
    d.run(msg::ArchiveItemRequested{"PRO-4"});
    EXPECT_EQ(d.app.confirm_dialog.title, "Archive Item");
}

TEST_F(ArchivingTest, AutoArchiveTakesItemsCompletedLongEnoughAgo) {
    // The cutoff is now minus 30 days: 1,800,000,000 - 2,592,000 = 1,797,408,000. OLD lies 60
    // seconds before it and EXACT right on it, and both are taken, so the limit is inclusive.
    // RECENT lies a day after it and stays.
    d.app.project->settings.auto_archive_after_days = 30;
    completed_issue("OLD", now_s - 30 * day - 60);
    completed_issue("RECENT", now_s - 29 * day);
    // A completed status alone is not enough: without a completion time there is no age to
    // compare.
    completed_issue("NO_TIME", std::nullopt);
    // An old completion time alone is not enough either: the status must be a completed one.
    completed_issue("OPEN_STATUS", now_s - 90 * day, "todo");
    completed_issue("EXACT", now_s - 30 * day);
    // Opened so the run also has to close the editor of an item it takes away.
    d.run(msg::OpenItem{"OLD"});
    d.run(msg::RunAutoArchiveNow{});
    EXPECT_EQ(ids_of<Issue>(), (std::vector<std::string>{"RECENT", "NO_TIME", "OPEN_STATUS"}));
    EXPECT_TRUE(std::filesystem::exists(archived("issues", "OLD")));
    EXPECT_TRUE(std::filesystem::exists(archived("issues", "EXACT")));
    EXPECT_EQ(d.app.editing_item_id, std::nullopt);
    // One toast sums up the whole run instead of one per item.
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"2 items archived"});
}

TEST_F(ArchivingTest, AutoArchiveNeedsADayCountAndHugeCountsArchiveNothing) {
    // This one item serves all the cases, so their order matters: the first three must leave it in
    // place for the last, where 400 days exceed the limit of 365.
    completed_issue("OLD", now_s - 400 * day);
    const struct {
        const char* name;
        // Zero is treated like no value, not as a wish to archive at once. The largest count,
        // 4,294,967,295 days, is about 371 trillion seconds or 11.8 million years, so the cutoff
        // falls far before year zero and must neither wrap around nor match an item.
        std::optional<std::uint32_t> days;
        std::string notice;
    } cases[] = {
        {"none", std::nullopt, "Set 'Auto-archive after days' first"},
        {"zero", 0u, "Set 'Auto-archive after days' first"},
        {"before_year_zero", 4'294'967'295u, "No items ready for archiving"},
        {"one_item", 365u, "1 item archived"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.app.project->settings.auto_archive_after_days = c.days;
        d.run(msg::RunAutoArchiveNow{});
        EXPECT_EQ(d.app.toasts.back().text, c.notice);
    }
}

TEST_F(ArchivingTest, PurgeDeletesEveryArchivedFileAndCountsThem) {
    // The content is no valid item, so the purge has to count and delete these files without
    // needing to load them.
    write_file(archived("issues", "PRO-1"), "x");
    write_file(archived("issues", "PRO-2"), "x");
    write_file(archived("bugs", "BUG-1"), "x");
    // A file without the .yaml ending is neither counted nor deleted, so the archive folder itself
    // has to survive too.
    write_file(data / "default" / "bugs" / "archive" / "notes.txt", "kept");
    add<Issue>("PRO-3");
    d.run(msg::PurgeArchivedRequested{});
    EXPECT_EQ(d.app.confirm_dialog.title, "Purge Archived Items");
    d.run(msg::ConfirmDialogConfirmed{});
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"3 archived items permanently deleted"});
    EXPECT_TRUE(std::filesystem::exists(data / "default" / "bugs" / "archive" / "notes.txt"));
    EXPECT_TRUE(std::filesystem::exists(issue_file("PRO-3")));
    // A second purge finds only notes.txt and says there is nothing to do.
    d.run(msg::PurgeArchivedConfirmed{});
    EXPECT_EQ(d.app.toasts.back().text, "No archived items to purge");
}

// An archive folder reached through a link, or a channel alias that climbs out of the data
// folder, leads outside the project: nothing there is deleted and the failure is shown.
TEST_F(ArchivingTest, PurgeNeverDeletesOutsideTheProject) {
    // Two levels above the data folder, which is exactly where the alias "../../victim" leads when
    // it is joined to that folder.
    const auto victim = data.parent_path().parent_path() / "victim";
    // Laid out like a channel with its own archive, so a purge that followed the link or the alias
    // would find this file and delete it.
    write_file(victim / "issues" / "archive" / "precious.yaml", "theirs");
    const struct {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"linked_archive_folder",
         [&] {
             // Whatever holds the name has to go first, since a link cannot be created over an
             // existing entry. It is no error if nothing is there.
             std::filesystem::remove_all(data / "default" / "issues" / "archive");
             std::filesystem::create_directory_symlink(victim / "issues" / "archive",
                                                       data / "default" / "issues" / "archive");
         }},
        {"climbing_alias",
         [&] {
             // A copy of the first channel, so it differs from a working one only in its id and
             // alias.
             Channel away = d.app.channels.front();
             away.id = "away";
             away.alias = "../../victim";
             d.app.channels.push_back(away);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        d.run(msg::PurgeArchivedConfirmed{});
        EXPECT_EQ(file_text(victim / "issues" / "archive" / "precious.yaml"), "theirs");
        EXPECT_EQ(d.app.toasts.back().level, ToastLevel::Error);
        EXPECT_TRUE(
            d.app.toasts.back().text.starts_with("Failed to purge archived items: invalid "
                                                 "project structure: "))
            << d.app.toasts.back().text;
    }
}

TEST_F(ArchivingTest, ArchiveSettingsAreSavedInProjectYaml) {
    d.run(msg::SetAutoArchiveOnComplete{true});
    EXPECT_TRUE(saved_project().settings.auto_archive_on_complete);
    d.run(msg::AutoArchiveDaysChanged{"+7"});
    EXPECT_EQ(saved_project().settings.auto_archive_after_days, 7u);
    d.run(msg::AutoArchiveDaysChanged{"abc"});
    // Text that is no number clears the setting rather than keeping the earlier 7.
    EXPECT_EQ(saved_project().settings.auto_archive_after_days, std::nullopt);
    // Changing the day count shows no toast; only the switch announces itself.
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"Auto-archive on complete enabled"});
    // From here on the project file cannot be saved.
    block_project_file();
    d.run(msg::SetAutoArchiveOnComplete{false});
    EXPECT_TRUE(d.app.toasts.back().text.starts_with("Failed to save project: "));
    // The new value stays in memory although saving failed, unlike a failed archive, which leaves
    // the item unchanged.
    EXPECT_FALSE(d.app.project->settings.auto_archive_on_complete);
}

// One leading plus is allowed, but no minus, spaces or empty text. The largest accepted value is
// 2^32 - 1 = 4,294,967,295; one more gives no value instead of wrapping to 0. Zero parses as 0,
// and it is the auto-archive run that treats it as unset.
TEST(ParseArchiveDays, AcceptsOnlyPlainUnsignedNumbers) {
    const struct {
        const char* name;
        std::string_view text;
        std::optional<std::uint32_t> days;
    } cases[] = {
        {"plain", "30", 30u},
        {"plus", "+7", 7u},
        {"zero", "0", 0u},
        {"minus", "-3", {}},
        {"letters", "abc", {}},
        {"empty", "", {}},
        {"space", " 5", {}},
        {"lone_plus", "+", {}},
        {"max", "4294967295", 4294967295u},
        {"too_large", "4294967296", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parse_archive_days(c.text), c.days);
    }
}

}  // namespace
}  // namespace varnolith::test
