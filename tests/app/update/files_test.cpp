/*
 * Drives the file tree and the text editor of the Files view through loading, opening, editing,
 * saving and changing projects, against real files in a temporary folder. The fixture creates two
 * projects and opens the first with the Files view already active, so a tree is loaded before each
 * test body starts. A message sent with run is carried through to its result, while later returns
 * the pending task and leaves the loading or saving flag set. Tests use that gap to send other
 * messages first and then deliver the old result with run_task. Checks compare the application
 * state with the text on disk.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "app/message/files.hpp"
#include "app/message/notifications.hpp"
#include "app/message/project_opening.hpp"
#include "app/message/view_filters.hpp"
#include "app/state/app.hpp"
#include "file_helpers.hpp"
#include "storage/project_creation.hpp"
#include "temp_dir.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

namespace fs = std::filesystem;

// The messages of a task run on a thread of its own, or none when it has not answered within
// `limit`; a task that never ends is left behind on its thread.
std::optional<std::vector<Message>> run_within(Task task, std::chrono::milliseconds limit) {
    // Shared by this function and the thread, because after a timeout the thread may still set the
    // value when the caller has long returned.
    auto result = std::make_shared<std::promise<std::vector<Message>>>();
    std::future<std::vector<Message>> answer = result->get_future();
    // The lambda is mutable so that the captured task can be moved into the runner. The runner is
    // local to this thread, and the messages are only collected here; the caller applies them to
    // the application.
    std::thread([task = std::move(task), result]() mutable {
        runtime::SyncRunner<Message> runner;
        result->set_value(runner.run(std::move(task)));
    }).detach();
    // A future taken from a promise does not wait in its destructor, unlike one from std::async,
    // so this return really leaves a stuck task behind.
    if (answer.wait_for(limit) != std::future_status::ready) return std::nullopt;
    return answer.get();
}

struct FilesView : ::testing::Test {
    // Ends with alpha open and its tree loaded, so tests that need no tree must clear it
    // themselves.
    void SetUp() override {
        for (const char* name : {"alpha", "beta"}) {
            ASSERT_TRUE(create_project(dir / name, name, "PQ", ViewMode::List));
            projects.push_back(ProjectEntry{dir / name, name});
        }
        write_file(dir / "alpha" / "a.txt", "first\n");
        write_file(dir / "alpha" / "b.txt", "second\n");
        // The size is fixed at 2560 bytes because the details test compares it.
        write_file(dir / "alpha" / "image.png", std::string(2560, 'x'));
        // Set before the project is opened: the tree is loaded on opening only because the Files
        // view is showing.
        d.app.active_view = ActiveView::Files;
        open_project(0);
    }
    // The known projects as the test made them: loading rewrites the list from the saved file.
    void open_project(std::size_t index) {
        d.app.projects = projects;
        d.run(msg::OpenRecentProject{index});
    }
    fs::path alpha(const char* name) const { return dir / "alpha" / name; }
    // The update's answer to a message, left unrun: its result arrives later.
    Task later(Message m) { return app_update(d.app, std::move(m), d.clock); }

    // Declared first and so destroyed last, after the Driver that works on the files in it.
    TempDir dir;
    Driver d;
    std::vector<ProjectEntry> projects;
};

TEST_F(FilesView, OpeningAProjectShowingFilesLoadsItsTreeOpenAtTheTop) {
    ASSERT_NE(d.app.file_tree, nullptr);
    EXPECT_EQ(d.app.file_tree->root.path, dir / "alpha");
    EXPECT_TRUE(d.app.expanded_file_folders.contains(dir / "alpha"));
    EXPECT_FALSE(d.app.file_tree_loading);

    // Choosing the view again keeps the tree; only a refresh loads it anew.
    Task again = later(msg::SelectViewTab{ActiveView::Files});
    EXPECT_TRUE(again.is_none());
    Task refresh = later(msg::RefreshFileTree{});
    // The task is only inspected, not run, which is why the loading flag is still set below.
    EXPECT_NE(refresh.as<Task::Blocking>(), nullptr);
    EXPECT_TRUE(d.app.file_tree_loading);
}

TEST_F(FilesView, TheSecondPaneLoadsTheTreeOnlyWhileThereIsNone) {
    d.app.split_screen_enabled = true;
    const struct {
        const char* name;
        bool has_tree;
        Message choose;
        bool loads;
    } cases[] = {
        {"split_pane_without_tree", false, msg::SelectSplitPaneView{ActiveView::Files}, true},
        {"split_pane_with_tree", true, msg::SelectSplitPaneView{ActiveView::Files}, false},
        {"tab_in_split_screen", false, msg::SelectViewTab{ActiveView::Files}, true},
        {"another_view", false, msg::SelectSplitPaneView{ActiveView::Board}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty tree is enough for the cases that have one, since the choice depends on whether
        // a tree exists and not on what it holds.
        d.app.file_tree = c.has_tree ? std::make_shared<const FileTree>() : nullptr;
        // The tasks are not run, so a case that loads leaves the flag set. Without this reset
        // "another_view" would still see the flag from "tab_in_split_screen".
        d.app.file_tree_loading = false;
        Task task = later(c.choose);
        EXPECT_EQ(task.as<Task::Blocking>() != nullptr, c.loads);
        EXPECT_EQ(d.app.file_tree_loading, c.loads);
    }
}

TEST_F(FilesView, AProjectSwitchDropsALateTreeAndALateFile) {
    // Both tasks are started for alpha and held back until beta is open.
    Task tree = later(msg::LoadFileTree{});
    Task file = later(msg::OpenFile{alpha("a.txt")});
    // With the List view showing, opening beta loads no tree of its own, so a tree found
    // afterwards could only be the late one from alpha.
    d.app.active_view = ActiveView::List;
    open_project(1);
    ASSERT_EQ(d.app.project_path, dir / "beta");
    EXPECT_EQ(d.app.file_tree, nullptr);

    d.run_task(std::move(tree));
    d.run_task(std::move(file));
    EXPECT_EQ(d.app.file_tree, nullptr);
    EXPECT_FALSE(d.app.open_file_path);
    EXPECT_FALSE(d.app.file_saved_text);
}

TEST_F(FilesView, AnOvertakenReadNeverBecomesTheNextFilesText) {
    Task first = later(msg::OpenFile{alpha("a.txt")});
    d.run(msg::OpenFile{alpha("b.txt")});
    // The text of a.txt arrives after b.txt has been opened and read. Accepting it would put
    // "first" under the path of b.txt, and the next save would write it there.
    d.run_task(std::move(first));
    EXPECT_EQ(d.app.open_file_path, alpha("b.txt"));
    EXPECT_EQ(d.app.file_saved_text, "second\n");
    EXPECT_EQ(d.app.file_editor.text(), "second\n");
}

TEST_F(FilesView, TypingDuringASaveStaysUnsavedAndALateSaveTouchesNoOtherFile) {
    d.run(msg::OpenFile{alpha("a.txt")});
    // Replaces offsets 0 to 5, the word "first", and keeps the newline, which gives "FIRST\n".
    d.run(msg::FileEditorEdited{ui::editor::Edit{0, 5, "FIRST"}});
    Task save = later(msg::SaveFile{});
    EXPECT_TRUE(d.app.file_saving);
    // Typed after the save took its text. The file and the saved text become "FIRST\n" while the
    // editor holds ">FIRST\n", so the new character still counts as unsaved.
    d.run(msg::FileEditorEdited{ui::editor::Edit{0, 0, ">"}});
    d.run_task(std::move(save));
    EXPECT_EQ(file_text(alpha("a.txt")), "FIRST\n");
    EXPECT_EQ(d.app.file_saved_text, "FIRST\n");
    EXPECT_EQ(d.app.file_editor.text(), ">FIRST\n");
    EXPECT_FALSE(d.app.file_saving);

    Task late = later(msg::SaveFile{});
    // The true opens b.txt at once although a.txt has an unsaved edit; without it the question
    // about unsaved changes would come first.
    d.run(msg::OpenFile{alpha("b.txt"), true});
    d.run_task(std::move(late));
    EXPECT_EQ(d.app.file_saved_text, "second\n");
    // The late save still reports its success, but the saved text stays that of b.txt.
    EXPECT_EQ(d.app.toasts.back().text, "File saved");
}

TEST_F(FilesView, SwitchingWithUnsavedEditsAsksFirst) {
    d.run(msg::OpenFile{alpha("a.txt")});
    // "first\n" is 6 characters long, so this appends a line of blanks at the end. Such a
    // difference does not count as an edit, and the next file opens without a question.
    d.run(msg::FileEditorEdited{ui::editor::Edit{6, 6, "  \n"}});  // trailing blanks only
    d.run(msg::OpenFile{alpha("b.txt")});
    EXPECT_FALSE(d.app.confirm_dialog.visible);
    EXPECT_EQ(d.app.open_file_path, alpha("b.txt"));

    d.run(msg::FileEditorEdited{ui::editor::Edit{0, 0, "edit "}});
    d.run(msg::OpenFile{alpha("a.txt")});
    EXPECT_TRUE(d.app.confirm_dialog.visible);
    EXPECT_EQ(d.app.confirm_dialog.title, "Unsaved Changes");
    EXPECT_EQ(d.app.open_file_path, alpha("b.txt"));
    EXPECT_EQ(d.app.file_editor.text(), "edit second\n");

    // Confirming carries out the held-back opening of a.txt. The edit is dropped and not saved, as
    // the unchanged b.txt on disk shows.
    d.run(msg::ConfirmDialogConfirmed{});
    EXPECT_EQ(d.app.open_file_path, alpha("a.txt"));
    EXPECT_EQ(d.app.file_saved_text, "first\n");
    EXPECT_EQ(file_text(alpha("b.txt")), "second\n");
}

TEST_F(FilesView, FilesNotOpenedAsTextShowTheirDetails) {
    // The limit for text is 1,048,576 bytes inclusive: exact.txt has just that size and opens in
    // the editor, while big.txt is one byte longer and shows its details.
    write_file(alpha("big.txt"), std::string(1'048'577, 'x'));
    write_file(alpha("exact.txt"), std::string(1'048'576, 'x'));
    const struct {
        const char* name;
        bool text;
        bool regular;
        std::uint64_t size;
    } cases[] = {{"image.png", false, true, 2560},
                 {"big.txt", false, true, 1'048'577},
                 {"exact.txt", true, true, 0},
                 {"missing.txt", false, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.run(msg::OpenFile{alpha(c.name)});
        EXPECT_FALSE(d.app.file_loading);
        EXPECT_EQ(d.app.file_saved_text.has_value(), c.text);
        EXPECT_EQ(d.app.file_details.has_value(), !c.text);
        // A file opened as text has no details to look into, so the size 0 given for exact.txt is
        // not compared.
        if (c.text) continue;
        EXPECT_EQ(d.app.file_details->is_regular, c.regular);
        EXPECT_EQ(d.app.file_details->size, c.size);
        // Only a regular file gives a modification time here; for the missing one the details
        // exist but hold none.
        EXPECT_EQ(d.app.file_details->modified.has_value(), c.regular);
        // Nothing is saved over a file shown by its details.
        EXPECT_TRUE(later(msg::SaveFile{}).is_none());
    }
}

// A pipe nobody writes to and a link to an endless device answer at once with their kind; the
// shown text of neither is read.
TEST_F(FilesView, PipesAndDevicesAnswerAtOnceWithTheirKind) {
    // Opening a pipe for reading normally blocks until a writer comes, so the kind must be known
    // before the file is opened.
    ASSERT_EQ(::mkfifo(alpha("fifo.txt").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", alpha("zero.txt"));
    const struct {
        const char* name;
        const char* kind;
    } cases[] = {{"fifo.txt", "Named pipe"}, {"zero.txt", "Character device"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Task open = later(msg::OpenFile{alpha(c.name)});
        EXPECT_TRUE(d.app.file_loading);
        // Run on another thread with a limit, so that a blocking or endless read fails this test
        // instead of hanging the whole run.
        auto answered = run_within(std::move(open), std::chrono::seconds(1));
        ASSERT_TRUE(answered) << "still reading after a second";
        // The answer is applied on the test's own thread, as the application state is not shared
        // with the other one.
        for (Message& m : *answered) d.run(std::move(m));
        EXPECT_FALSE(d.app.file_loading);
        EXPECT_FALSE(d.app.file_saved_text);
        EXPECT_FALSE(d.app.file_read_error);
        ASSERT_TRUE(d.app.file_details);
        EXPECT_FALSE(d.app.file_details->is_regular);
        EXPECT_EQ(d.app.file_details->special_kind, c.kind);
    }
}

TEST_F(FilesView, ReadAndSaveFailures) {
    // The byte 0xFF cannot occur in UTF-8, so the file exists and can be read but is not valid
    // text.
    write_file(alpha("bad.txt"), "\xFF");
    d.run(msg::OpenFile{alpha("bad.txt")});
    ASSERT_TRUE(d.app.file_read_error);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(d.app.file_read_error->rfind("Failed to read ", 0), 0u);

    d.run(msg::OpenFile{alpha("a.txt")});
    d.run(msg::FileEditorEdited{ui::editor::Edit{0, 0, "x"}});
    // With the folder gone there is nowhere to write a.txt, so the save fails.
    fs::remove_all(dir / "alpha");
    d.run(msg::SaveFile{});
    EXPECT_EQ(d.app.toasts.back().level, ToastLevel::Error);
    EXPECT_EQ(d.app.toasts.back().text.rfind("Failed to save file: Failed to write ", 0), 0u);
    // The saved text is unchanged after the failure, so the edit still counts as unsaved, and the
    // cleared flag allows another try.
    EXPECT_EQ(d.app.file_saved_text, "first\n");
    EXPECT_FALSE(d.app.file_saving);
}

}  // namespace
}  // namespace varnolith::test
