/*
 * Drives the dialog for unreadable project files with messages and checks the app state, the
 * toasts and the files on disk. Each test starts from its own temporary project holding two broken
 * YAML files, whose loader results are copied into the app state. A message passed to d.run is
 * followed through to its end, including the file work and a reload it starts. A message passed
 * straight to app_update stops at the returned task, which lets a test look at the state in
 * between or see that no work was started.
 */
#include <gtest/gtest.h>

#include "app/message/invalid_files.hpp"
#include "app/message/notifications.hpp"
#include "app/message/project_opening.hpp"
#include "file_helpers.hpp"
#include "storage/project_creation.hpp"
#include "storage/project_loader.hpp"
#include "temp_dir.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

// Kept with its final line break so it can be compared with a saved file byte for byte; other
// tests write it as a readable file that the loader never listed.
const std::string good_issue =
    "issue:\n  id: PQ-001\n  title: Fixed\n  timestamps:\n    created_at: 2024-01-15T10:30:00Z\n"
    "    updated_at: 2024-01-15T10:30:00Z\n";

// An open project whose loader found two unreadable files, with the dialog shown.
class InvalidFilesProject {
public:
    // The project is created first, then one file is broken per kind of damage: the issue has an
    // unclosed bracket, so it is not valid YAML, while the bug is valid YAML with a number where
    // its fields belong. The state is filled by hand, not by messages, so toasts() and reloads()
    // both start at nothing.
    InvalidFilesProject() {
        EXPECT_TRUE(create_project(path(), "Broken", "PQ", ViewMode::List).has_value());
        write_file(issue(), "issue:\n  id: PQ-001\n  title: [broken\n");
        write_file(bug(), "bug: 7\n");
        auto loaded = load_project_data(path());
        EXPECT_TRUE(loaded.has_value());
        d.app.project_path = path();
        d.app.invalid_files = loaded->invalid_files;
        d.app.invalid_files_open = true;
    }
    std::filesystem::path path() const { return dir_ / "broken"; }
    std::filesystem::path data() const { return path() / ".varnolith"; }
    std::filesystem::path issue() const { return data() / "default/issues/PQ-001.yaml"; }
    std::filesystem::path bug() const { return data() / "default/bugs/BUG-001.yaml"; }

    std::vector<std::filesystem::path> listed() const {
        std::vector<std::filesystem::path> out;
        for (const auto& f : d.app.invalid_files) out.push_back(f.path);
        return out;
    }
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const auto& t : d.app.toasts) out.push_back(t.text);
        return out;
    }
    // How many project reloads the run applied.
    std::size_t reloads() const {
        // A ProjectLoaded message whose result is a failure is passed over, so a reload that could
        // not read the project does not raise the number.
        std::size_t n = 0;
        for (const Message& m : d.runner.applied())
            if (const auto* loaded = m.get_if<msg::ProjectLoaded>(); loaded && loaded->result) ++n;
        return n;
    }

    Driver d;

private:
    TempDir dir_;
};

TEST(InvalidFilesUpdate, DialogOpensClosesAndForgetsTheEditor) {
    InvalidFilesProject p;
    // The fixture leaves the dialog open, so it is shut first; otherwise the check would hold even
    // if the message did nothing.
    p.d.app.invalid_files_open = false;
    p.d.run(msg::ShowInvalidFiles{});
    EXPECT_TRUE(p.d.app.invalid_files_open);

    // Selecting toggles: the issue is selected once and stays expanded, the bug twice and drops
    // out again.
    p.d.run(msg::InvalidFileSelected{p.issue()});
    p.d.run(msg::InvalidFileSelected{p.bug()});
    p.d.run(msg::InvalidFileSelected{p.bug()});
    EXPECT_EQ(p.d.app.invalid_file_editor.expanded_paths,
              std::unordered_set<std::filesystem::path>{p.issue()});

    p.d.run(msg::EditInvalidFile{p.issue()});
    p.d.run(msg::CancelInvalidFileEdit{});
    EXPECT_FALSE(p.d.app.invalid_file_editor.open_path);
    EXPECT_EQ(p.d.app.invalid_file_editor.expanded_paths.size(), 1u);  // cancel keeps selections

    p.d.run(msg::EditInvalidFile{p.issue()});
    // Closing clears more than cancelling does: the selections go as well. The list itself keeps
    // its two entries, so the dialog can be shown again.
    p.d.run(msg::CloseInvalidFiles{});
    EXPECT_FALSE(p.d.app.invalid_files_open);
    EXPECT_FALSE(p.d.app.invalid_file_editor.open_path);
    EXPECT_TRUE(p.d.app.invalid_file_editor.expanded_paths.empty());
    EXPECT_EQ(p.listed().size(), 2u);
}

TEST(InvalidFilesUpdate, EditingLoadsTheTextOrNotifiesAFailedRead) {
    InvalidFilesProject p;
    p.d.run(msg::EditInvalidFile{p.issue()});
    EXPECT_EQ(p.d.app.invalid_file_editor.open_path, p.issue());
    EXPECT_EQ(p.d.app.invalid_file_editor.content.text(),
              "issue:\n  id: PQ-001\n  title: [broken\n");
    p.d.run(msg::CancelInvalidFileEdit{});

    // The file disappears while its entry is still listed, so the read fails and no editor opens.
    // The single toast also shows that the earlier successful read announced nothing.
    std::filesystem::remove(p.bug());
    p.d.run(msg::EditInvalidFile{p.bug()});
    EXPECT_FALSE(p.d.app.invalid_file_editor.open_path);
    EXPECT_EQ(p.toasts(), std::vector<std::string>{"Failed to read file for editing"});
    EXPECT_EQ(p.d.app.toasts[0].level, ToastLevel::Error);
}

TEST(InvalidFilesUpdate, SavingAFixWritesTheEditorTextAndReloadsTheProject) {
    InvalidFilesProject p;
    p.d.run(msg::EditInvalidFile{p.issue()});
    // Replace the whole text by a valid issue without its final line break.
    const auto& content = p.d.app.invalid_file_editor.content;
    // The range from 0 to the current size covers the broken text entirely. The last character of
    // good_issue is cut off so that the file comparison below proves the line break was added by
    // the editor.
    p.d.run(msg::InvalidFileEdited{
        ui::editor::Edit{0, content.text().size(), good_issue.substr(0, good_issue.size() - 1)}});
    p.d.run(msg::SaveInvalidFile{});

    EXPECT_EQ(file_text(p.issue()), good_issue);  // the editor's text ends with a line break
    // By now the reload has replaced the list, and the repaired issue is no longer found
    // unreadable.
    EXPECT_EQ(p.listed(), std::vector<std::filesystem::path>{p.bug()});
    EXPECT_TRUE(p.d.app.invalid_files_open);
    EXPECT_FALSE(p.d.app.invalid_file_editor.open_path);
    EXPECT_EQ(p.toasts(), std::vector<std::string>{"File saved. Reloading project..."});
    EXPECT_EQ(p.reloads(), 1u);
    // The fixture put no issues into the state, so this one can only have come from disk through
    // the reload.
    ASSERT_EQ(p.d.app.issues.size(), 1u);
    EXPECT_EQ(p.d.app.issues[0].title, "Fixed");
    EXPECT_EQ(p.listed(), std::vector<std::filesystem::path>{p.bug()});
}

TEST(InvalidFilesUpdate, AFileSavedStillBrokenComesBackWithTheReload) {
    InvalidFilesProject p;
    // The text is saved unchanged. Saving does not check it, so the entry returns when the reload
    // finds the file unreadable again.
    p.d.run(msg::EditInvalidFile{p.bug()});
    p.d.run(msg::SaveInvalidFile{});
    EXPECT_EQ(p.reloads(), 1u);
    EXPECT_EQ(p.listed().size(), 2u);
}

TEST(InvalidFilesUpdate, SaveStartsNothingWithoutAnOpenFileAndSaveFailuresKeepTheEntry) {
    InvalidFilesProject p;
    EXPECT_TRUE(app_update(p.d.app, msg::SaveInvalidFile{}, p.d.clock).is_none());

    p.d.run(msg::EditInvalidFile{p.issue()});
    // Removing just the file would not do, because a write could create it again; without its
    // folder the write fails.
    std::filesystem::remove_all(p.issue().parent_path());
    p.d.run(msg::SaveInvalidFile{});
    EXPECT_EQ(p.toasts(),
              std::vector<std::string>{
                  "Failed to save file: I/O error: No such file or directory (os error 2)"});
    EXPECT_EQ(p.listed().size(), 2u);
    EXPECT_EQ(p.d.app.invalid_file_editor.open_path, p.issue());  // the typed text is not lost
    EXPECT_EQ(p.reloads(), 0u);
}

TEST(InvalidFilesUpdate, ASaveAnswerLeavesAnotherFileOpenInTheEditor) {
    InvalidFilesProject p;
    // Stands for a user who opens the bug while the issue is still being saved: the answer names
    // the issue, so it drops that entry and must not close the bug's editor.
    p.d.run(msg::EditInvalidFile{p.bug()});
    // The answer alone, before the reload it starts replaces the list.
    EXPECT_FALSE(app_update(p.d.app, msg::InvalidFileSaved{msg::FileResult{p.issue()}}, p.d.clock)
                     .is_none());
    EXPECT_EQ(p.d.app.invalid_file_editor.open_path, p.bug());
    EXPECT_EQ(p.listed(), std::vector<std::filesystem::path>{p.bug()});
}

TEST(InvalidFilesUpdate, ArchivingMovesTheFileAsideUnderItsName) {
    InvalidFilesProject p;
    p.d.run(msg::ArchiveInvalidFile{p.issue()});
    EXPECT_FALSE(std::filesystem::exists(p.issue()));
    // The archive folder sits directly under the data folder, so the default/issues part of the
    // old path is dropped, and the broken text is carried over as it was.
    EXPECT_EQ(file_text(p.data() / "invalid_archive/PQ-001.yaml"),
              "issue:\n  id: PQ-001\n  title: [broken\n");
    EXPECT_EQ(p.listed(), std::vector<std::filesystem::path>{p.bug()});
    EXPECT_TRUE(p.d.app.invalid_files_open);
    EXPECT_EQ(p.toasts(), std::vector<std::string>{"File archived"});

    p.d.run(msg::ArchiveInvalidFile{p.bug()});
    EXPECT_TRUE(p.listed().empty());
    EXPECT_FALSE(p.d.app.invalid_files_open);  // the last one closes the dialog
}

TEST(InvalidFilesUpdate, DeletingRemovesTheFileAndTheLastOneClosesTheDialog) {
    InvalidFilesProject p;
    p.d.run(msg::DeleteInvalidFile{p.bug()});
    EXPECT_FALSE(std::filesystem::exists(p.bug()));
    EXPECT_EQ(p.listed(), std::vector<std::filesystem::path>{p.issue()});
    EXPECT_TRUE(p.d.app.invalid_files_open);

    p.d.run(msg::DeleteInvalidFile{p.issue()});
    EXPECT_TRUE(p.listed().empty());
    EXPECT_FALSE(p.d.app.invalid_files_open);
    EXPECT_EQ(p.toasts(), (std::vector<std::string>{"File deleted", "File deleted"}));
    // The project's own file is untouched by the two deletions.
    EXPECT_TRUE(std::filesystem::exists(p.data() / "project.yaml"));
}

TEST(InvalidFilesUpdate, DeleteAsksFirstAndOnlyConfirmingRemovesTheFile) {
    InvalidFilesProject p;
    p.d.run(msg::DeleteInvalidFileRequested{p.bug()});
    // A reference into the live state, so it shows the dialog as the message left it.
    const ConfirmDialog& ask = p.d.app.confirm_dialog;
    EXPECT_TRUE(ask.visible);
    EXPECT_EQ(ask.title, "Delete File");
    EXPECT_EQ(ask.message, "Are you sure you want to delete \"BUG-001.yaml\"?");
    EXPECT_EQ(ask.warning, std::optional<std::string>("This action cannot be undone."));
    EXPECT_FALSE(ask.required_word);
    ASSERT_TRUE(ask.pending);
    // The dialog holds the message to run on confirmation, so the deletion itself has one path
    // whether it was asked about or sent directly.
    EXPECT_EQ(*ask.pending, Message(msg::DeleteInvalidFile{p.bug()}));
    EXPECT_TRUE(std::filesystem::exists(p.bug()));  // asking deletes nothing

    p.d.run(msg::ConfirmDialogCancelled{});
    EXPECT_TRUE(std::filesystem::exists(p.bug()));
    EXPECT_EQ(p.listed().size(), 2u);

    p.d.run(msg::DeleteInvalidFileRequested{p.bug()});
    p.d.run(msg::ConfirmDialogConfirmed{});
    EXPECT_FALSE(std::filesystem::exists(p.bug()));
    EXPECT_EQ(p.listed(), std::vector<std::filesystem::path>{p.issue()});
    EXPECT_EQ(p.toasts(), std::vector<std::string>{"File deleted"});
}

TEST(InvalidFilesUpdate, DeleteRequestForAnUnlistedFileAsksNothing) {
    InvalidFilesProject p;
    // A readable file inside the project but absent from the invalid list, which is what makes the
    // request void.
    const auto good = p.data() / "default/issues/PQ-002.yaml";
    write_file(good, good_issue);
    p.d.run(msg::DeleteInvalidFileRequested{good});
    EXPECT_FALSE(p.d.app.confirm_dialog.visible);
    EXPECT_TRUE(std::filesystem::exists(good));
}

TEST(InvalidFilesUpdate, ArchiveAndDeleteFailuresAreNotifiedAndKeepTheEntry) {
    InvalidFilesProject p;
    // Both files vanish behind the app's back. Here a missing file counts as a failure, so the
    // entries stay listed and the dialog stays open.
    std::filesystem::remove(p.issue());
    std::filesystem::remove(p.bug());
    p.d.run(msg::ArchiveInvalidFile{p.issue()});
    p.d.run(msg::DeleteInvalidFile{p.bug()});
    EXPECT_EQ(p.toasts(),
              (std::vector<std::string>{
                  "Failed to archive file: I/O error: No such file or directory (os error 2)",
                  "Failed to delete file: I/O error: No such file or directory (os error 2)"}));
    EXPECT_EQ(p.listed().size(), 2u);
    EXPECT_TRUE(p.d.app.invalid_files_open);
}

TEST(InvalidFilesUpdate, ArchiveAndDeleteTouchOnlyListedFilesOfAnOpenProject) {
    InvalidFilesProject p;
    const auto good = p.data() / "default/issues/PQ-002.yaml";
    write_file(good, good_issue);
    // An empty task means that no file operation was even started, which is stronger than finding
    // the file still there.
    EXPECT_TRUE(app_update(p.d.app, msg::DeleteInvalidFile{good}, p.d.clock).is_none());
    EXPECT_TRUE(app_update(p.d.app, msg::ArchiveInvalidFile{good}, p.d.clock).is_none());
    EXPECT_TRUE(std::filesystem::exists(good));

    // The issue is a listed file, so the missing project path alone must stop the archiving.
    p.d.app.project_path.reset();
    EXPECT_TRUE(app_update(p.d.app, msg::ArchiveInvalidFile{p.issue()}, p.d.clock).is_none());
    EXPECT_TRUE(std::filesystem::exists(p.issue()));
}

}  // namespace
}  // namespace varnolith::test
