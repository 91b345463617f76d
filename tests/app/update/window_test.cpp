/*
 * Checks what the window messages do to the app: nothing for the no-op ones, a stored width for a
 * resize, and for a close the emptying of saved terminal lists followed by a window task. A close
 * with unsaved drafts has to pass through a confirm dialog first. The tests call the update
 * function directly where they need the returned task, because the presence of a window operation
 * in it tells closing from staying open.
 */
#include <gtest/gtest.h>

#include "app/message/item_editor.hpp"
#include "app/message/notifications.hpp"
#include "app/message/window.hpp"
#include "app/state/app.hpp"
#include "items_fixture.hpp"
#include "models/writers/terminal_writers.hpp"
#include "storage/document_files.hpp"
#include "storage/terminals_store.hpp"
#include "temp_dir.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

TEST(WindowUpdate, NoOperationsChangeNothingAndStartNothing) {
    // Each element is wrapped in Message so that the list has a single type. The app is built
    // inside the loop, so no message sees the effects of another.
    for (Message m : {Message{msg::Noop{}}, Message{msg::Ignored{}}, Message{msg::NoopAlt{}}}) {
        App app;
        const float width = app.window_width;
        EXPECT_TRUE(app_update(app, m).is_none());
        EXPECT_EQ(app.window_width, width);
        EXPECT_TRUE(app.toasts.empty());
    }
}

TEST(WindowUpdate, ResizeKeepsTheWidth) {
    App app;
    EXPECT_TRUE(app_update(app, msg::WindowResized{1000, 700}).is_none());
    EXPECT_EQ(app.window_width, 1000.0f);
}

TEST(WindowUpdate, CloseEmptiesEveryKnownProjectsTerminalsAndExits) {
    // Three kinds of project folder: one with a readable terminal list, one whose list can't be
    // parsed, and one that no longer exists.
    TempDir dir;
    const auto kept = dir / "kept";
    const auto unreadable = dir / "unreadable";
    const auto moved = dir / "moved";
    std::filesystem::create_directories(kept / ".varnolith");
    std::filesystem::create_directories(unreadable / ".varnolith");
    ProjectTerminalsFile saved;
    // The counter and the active id get values of their own, so that keeping the first and
    // dropping the second can both be seen after the close.
    saved.id_counter = 7;
    saved.terminals.push_back(TerminalMeta{});
    saved.active_id = 3;
    ASSERT_TRUE(save_project_terminals(kept / ".varnolith", saved));
    // The bracket opens a YAML list that is never closed, so parsing this file fails.
    ASSERT_TRUE(save_document_text(unreadable / ".varnolith" / "terminals.yaml",
                                   std::string_view("id_counter: [x")));

    App app;
    app.projects = {{kept, "Kept"}, {unreadable, "Unreadable"}, {moved, "Moved"}};
    Task task = app_update(app, msg::WindowCloseRequested{});
    ASSERT_NE(task.as<runtime::WindowOp>(), nullptr);

    auto after = load_project_terminals(kept / ".varnolith");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->id_counter, 7u);  // the next run's terminals get new ids
    EXPECT_TRUE(after->terminals.empty());
    EXPECT_FALSE(after->active_id);
    auto repaired = load_project_terminals(unreadable / ".varnolith");
    ASSERT_TRUE(repaired);
    // No counter can be read from the broken file, so its replacement starts again at 0, whereas
    // the readable one keeps its 7.
    EXPECT_EQ(repaired->id_counter, 0u);
    EXPECT_FALSE(std::filesystem::exists(moved));  // no folder is made for a moved project
}

TEST(AppCleanUp, DroppingTheStateEmptiesTheSavedTerminalLists) {
    TempDir dir;
    const auto project = dir / "p";
    ProjectTerminalsFile saved;
    saved.id_counter = 4;
    saved.terminals.push_back(TerminalMeta{});
    ASSERT_TRUE(save_project_terminals(project / ".varnolith", saved));
    {
        // No message is sent in this block. The lists are emptied when the app is destroyed at its
        // closing brace, so the file must be loaded after that.
        App app;
        app.projects = {{project, "P"}};
    }
    auto after = load_project_terminals(project / ".varnolith");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->id_counter, 4u);
    EXPECT_TRUE(after->terminals.empty());
}

TEST(WindowUpdate, CloseWithoutProjectsStillExits) {
    App app;
    EXPECT_NE(app_update(app, msg::WindowCloseRequested{}).as<runtime::WindowOp>(), nullptr);
}

// A project whose saved terminal list has one entry, PRO-1 listed.
struct WindowCloseTest : ItemsProject {
    void SetUp() override {
        // The base class prepares the project and its folders, which the lines below use, so it
        // has to run first.
        ItemsProject::SetUp();
        add<Issue>("PRO-1", "Mine");
        d.app.projects = {{project, "Proj"}};
        ProjectTerminalsFile saved;
        saved.terminals.push_back(TerminalMeta{});
        ASSERT_TRUE(save_project_terminals(data, saved));
    }
    std::size_t saved_terminals() const {
        auto file = load_project_terminals(data);
        // 99 stands for a list that failed to load, so it can't pass for the 0 or 1 the tests
        // expect.
        return file ? file->terminals.size() : 99;
    }
    void edit_item() {
        d.run(msg::OpenItem{"PRO-1"});
        d.run(msg::EditorNotesEdited{ui::editor::Edit{0, 0, "Later"}});
    }
    // A draft is a difference between the saved text and the current text. Setting the fields is
    // enough; no Plan.md is written to disk, and its file name is what the dialog quotes.
    void edit_note() {
        d.app.open_note_path = data / "notes" / "Plan.md";
        d.app.note_saved_text = "# Plan\n";
        d.app.note_text = "# Plan\nmore\n";
    }
    void edit_file() {
        d.app.open_file_path = project / "README.md";
        d.app.file_saved_text = "Read me\n";
        d.app.file_editor = ui::EditorContent("Read me first\n");
    }
    // Hands back the task so that a test can look for the window operation in it.
    Task close() { return app_update(d.app, msg::WindowCloseRequested{}, d.clock); }
};

// Closing asks once for everything that would be lost; cancelling keeps it all and the terminals
// running; confirming closes as a close with nothing to lose does.
TEST_F(WindowCloseTest, ClosingOverUnsavedWorkAsksFirstAndNamesEachDraft) {
    const std::string item_line = "Changes to title or description have not been saved.";
    const std::string note_line = "\"Plan.md\" has unsaved changes.";
    const std::string file_line = "Changes to the open file have not been saved.";
    const struct {
        const char* name;
        void (WindowCloseTest::*edit)();
        std::string lines;
    } cases[] = {
        {"item_editor", &WindowCloseTest::edit_item, item_line},
        {"note", &WindowCloseTest::edit_note, note_line},
        {"file", &WindowCloseTest::edit_file, file_line},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (this->*c.edit)();
        // No window operation means the window stays open while the dialog waits for an answer.
        EXPECT_EQ(close().as<runtime::WindowOp>(), nullptr);
        EXPECT_TRUE(d.app.confirm_dialog.visible);
        EXPECT_EQ(d.app.confirm_dialog.title, "Unsaved Changes");
        EXPECT_EQ(d.app.confirm_dialog.message,
                  "You have unsaved changes. Are you sure you want to discard them?");
        EXPECT_EQ(d.app.confirm_dialog.warning, c.lines);
        d.run(msg::ConfirmDialogCancelled{});
        EXPECT_EQ(saved_terminals(), 1u);
        // Cancelling keeps the draft, so each kind is undone by hand here. A draft left over would
        // add its line to the next case's warning.
        d.run(msg::DiscardItemEditor{});
        d.app.note_text = d.app.note_saved_text;
        d.app.file_editor = ui::EditorContent(d.app.file_saved_text.value_or(""));
    }

    edit_item();
    edit_note();
    edit_file();
    EXPECT_EQ(close().as<runtime::WindowOp>(), nullptr);
    // With several drafts there is still one dialog, with one line for each: item, then note, then
    // file.
    EXPECT_EQ(d.app.confirm_dialog.warning, item_line + "\n" + note_line + "\n" + file_line);
    d.run(msg::ConfirmDialogCancelled{});
    EXPECT_EQ(d.app.editing_item_id, "PRO-1");
    EXPECT_EQ(d.app.editor_notes_editor.text(), "Later");
    EXPECT_EQ(d.app.note_text, "# Plan\nmore\n");
    EXPECT_EQ(d.app.file_editor.text(), "Read me first\n");
    EXPECT_EQ(saved_terminals(), 1u);

    // The earlier cancel doesn't count as an answer for later: closing again asks again, and only
    // confirming yields the window operation and empties the list.
    EXPECT_EQ(close().as<runtime::WindowOp>(), nullptr);
    Task confirmed = app_update(d.app, msg::ConfirmDialogConfirmed{}, d.clock);
    EXPECT_NE(confirmed.as<runtime::WindowOp>(), nullptr);
    EXPECT_EQ(saved_terminals(), 0u);
}

}  // namespace
}  // namespace varnolith::test
