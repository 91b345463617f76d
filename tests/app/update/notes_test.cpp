/*
 * Exercises the notes view: listing the folder, opening, editing and saving a note, and creating,
 * renaming, moving and deleting entries. The state holds the open note's path, its current text,
 * the text last saved, the editor's buffer and a preview, and the tests check that these stay in
 * step. Because reads, saves and listings answer later, start hands back a task unrun and run_task
 * delivers its result when the test chooses, which shows how late answers are treated. Destructive
 * steps go through the confirm dialog, so they need a second message to take effect.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/message/notes.hpp"
#include "app/message/notifications.hpp"
#include "app/message/view_filters.hpp"
#include "app/state/app.hpp"
#include "app/state/note_state.hpp"
#include "file_helpers.hpp"
#include "markdown/note_blocks.hpp"
#include "temp_dir.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

namespace fs = std::filesystem;

// An open project whose notes folder holds a.md ("alpha"), b.md ("beta") and work/c.md.
struct NotesUpdate : ::testing::Test {
    // The order of these members matters: project is built from dir and notes from project, and
    // members are initialised in the order they are declared.
    TempDir dir;
    Driver d;
    fs::path project = dir / "p";
    fs::path notes = project / ".varnolith" / "default" / "notes";

    // Only writes files and sets the path. Nothing is listed or opened yet, so notes_tree stays
    // empty until a test sends a message that loads it.
    NotesUpdate() {
        write_file(notes / "a.md", "alpha");
        write_file(notes / "b.md", "beta");
        write_file(notes / "work" / "c.md", "gamma");
        d.app.project_path = project;
    }
    // Applies one message and hands back its task unrun, as if the work were still going on.
    Task start(Message m) { return app_update(d.app, std::move(m), d.clock); }
    void open(const fs::path& note) { d.run(msg::OpenNote{note}); }
    // Replaces the whole text: the edit runs from 0 to the current size, so type("two") leaves
    // exactly "two", whatever was there before.
    void type(std::string text) {
        d.run(msg::NoteEditorEdited{
            ui::editor::Edit{0, d.app.note_editor.text().size(), std::move(text)}});
    }
    // The newest toast, or empty text if there is none. Toasts add up during a test, so this shows
    // the latest result only.
    std::string last_toast() const { return d.app.toasts.empty() ? "" : d.app.toasts.back().text; }
};

TEST_F(NotesUpdate, ListingCreatesTheFolderAndShowsTheTree) {
    fs::remove_all(notes);
    // Choosing the tab is enough to start the listing; no LoadNotes message is sent here.
    d.run(msg::SelectViewTab{ActiveView::Notes});
    ASSERT_TRUE(d.app.notes_tree);
    EXPECT_TRUE(fs::is_directory(notes));
    EXPECT_EQ(d.app.notes_tree->path, notes);
    EXPECT_FALSE(d.app.notes_loading);
}

TEST_F(NotesUpdate, ALateOrStaleListingIsDropped) {
    // Both requests are for the same project, so only the order in which they were asked tells the
    // late one apart.
    Task first = start(msg::LoadNotes{});
    Task second = start(msg::LoadNotes{});
    d.run_task(std::move(second));
    ASSERT_TRUE(d.app.notes_tree);
    const auto shown = d.app.notes_tree;
    // Written after the second listing was read. The first task has not run yet and would see
    // z.md, so applying its answer would change the tree.
    write_file(notes / "z.md", "new");
    d.run_task(std::move(first));  // the older request answers last
    EXPECT_EQ(d.app.notes_tree, shown);

    Task before_switch = start(msg::LoadNotes{});
    d.app.project_path = dir / "other";
    // Emptied so that a listing of the old project, if it were accepted, would be noticed.
    d.app.notes_tree.reset();
    d.run_task(std::move(before_switch));
    EXPECT_FALSE(d.app.notes_tree);
}

TEST_F(NotesUpdate, TheLastOpenedNoteWinsWhateverOrderTheReadsAnswerIn) {
    Task read_a = start(msg::OpenNote{notes / "a.md"});
    Task read_b = start(msg::OpenNote{notes / "b.md"});
    d.run_task(std::move(read_b));
    // The read of a.md answers last but is dropped, because the open path already names b.md.
    d.run_task(std::move(read_a));
    EXPECT_EQ(d.app.open_note_path, notes / "b.md");
    EXPECT_EQ(d.app.note_text, "beta");
    // A finished read sets the current text, the saved text and the editor alike; any difference
    // between them would make an untouched note look edited.
    EXPECT_EQ(d.app.note_saved_text, "beta");
    EXPECT_EQ(d.app.note_editor.text(), "beta");
    EXPECT_FALSE(d.app.note_loading);
}

TEST_F(NotesUpdate, TypingDuringASaveLeavesTheNoteUnsaved) {
    open(notes / "a.md");
    d.run(msg::ToggleNoteEditMode{});
    type("two");
    // The task carries the text as it is now, "two". What is typed while it is pending goes only
    // to the editor and note_text.
    Task save = start(msg::SaveNote{});
    EXPECT_TRUE(d.app.note_saving);
    type("three");
    d.run_task(std::move(save));

    EXPECT_EQ(file_text(notes / "a.md"), "two");
    EXPECT_EQ(d.app.note_saved_text, "two");
    // "three" in the editor against "two" on disk: the save worked, but the note is still unsaved
    // and edit mode stays on so that the newer text is not lost.
    EXPECT_TRUE(note_has_unsaved_changes(d.app));
    EXPECT_TRUE(d.app.note_edit_mode);
    EXPECT_FALSE(d.app.note_saving);
    EXPECT_EQ(last_toast(), "Note saved");

    d.run(msg::SaveNote{});
    EXPECT_FALSE(note_has_unsaved_changes(d.app));
    // Edit mode ends only with a save that leaves nothing unsaved.
    EXPECT_FALSE(d.app.note_edit_mode);
}

TEST_F(NotesUpdate, ALateSaveOfAnotherNoteLeavesTheOpenOneAlone) {
    open(notes / "a.md");
    d.run(msg::ToggleNoteEditMode{});
    type("edited a");
    Task save = start(msg::SaveNote{});
    // The save has not answered yet, so a.md still counts as unsaved and opening b.md asks first.
    // Confirming gives up the edits on screen, while the pending save keeps its own copy.
    d.run(msg::OpenNote{notes / "b.md"});
    d.run(msg::ConfirmDialogConfirmed{});
    ASSERT_EQ(d.app.note_text, "beta");
    // Turned on for b.md so that the late answer for a.md would be caught if it ended edit mode or
    // replaced the saved text.
    d.run(msg::ToggleNoteEditMode{});

    d.run_task(std::move(save));
    EXPECT_EQ(file_text(notes / "a.md"), "edited a");
    EXPECT_EQ(d.app.open_note_path, notes / "b.md");
    EXPECT_EQ(d.app.note_saved_text, "beta");
    EXPECT_TRUE(d.app.note_edit_mode);
}

TEST_F(NotesUpdate, OpeningAnotherNoteWithUnsavedEditsAsksFirst) {
    open(notes / "a.md");
    d.run(msg::ToggleNoteEditMode{});
    type("alpha  \n");  // trailing white space alone is no change
    // Opens without a question, since the edit added nothing but trailing white space.
    open(notes / "b.md");
    EXPECT_EQ(d.app.note_text, "beta");

    d.run(msg::ToggleNoteEditMode{});
    type("changed");
    open(notes / "a.md");
    EXPECT_TRUE(d.app.confirm_dialog.visible);
    EXPECT_EQ(d.app.confirm_dialog.title, "Unsaved Changes");
    EXPECT_EQ(d.app.note_text, "changed");
    // Cancelling forgets the request: b.md stays open, and opening a.md has to ask again.
    d.run(msg::ConfirmDialogCancelled{});
    EXPECT_EQ(d.app.open_note_path, notes / "b.md");

    open(notes / "a.md");
    d.run(msg::ConfirmDialogConfirmed{});
    EXPECT_EQ(d.app.open_note_path, notes / "a.md");
    EXPECT_EQ(d.app.note_text, "alpha");
    EXPECT_FALSE(d.app.note_edit_mode);
}

TEST_F(NotesUpdate, CancelRestoresTheSavedTextInEditorAndPreview) {
    open(notes / "a.md");
    ASSERT_TRUE(d.app.note_preview);
    EXPECT_EQ(d.app.note_preview->blocks.front().text, "alpha");
    d.run(msg::ToggleNoteEditMode{});
    type("# other");
    // Leaving edit mode by the toggle drops the edits, unlike SaveNote, which writes them.
    d.run(msg::ToggleNoteEditMode{});
    EXPECT_EQ(d.app.note_editor.text(), "alpha");
    EXPECT_EQ(d.app.note_text, "alpha");
    // The generation ties a preview to the text it was made from; equal numbers show that the
    // preview was rebuilt after the text was restored.
    EXPECT_EQ(d.app.note_preview->generation, d.app.note_text_generation);
    EXPECT_EQ(d.app.note_preview->blocks.front().text, "alpha");
}

TEST_F(NotesUpdate, OnlyTheNoteInsideADeletedEntryCloses) {
    // Being inside is decided by whole path parts, not by leading characters: "wor" begins the
    // text "work/c.md" but is not a folder above it.
    const struct {
        const char* name;
        const char* deleted;
        bool closes;
    } cases[] = {
        {"the_note_itself", "work/c.md", true},
        {"its_folder", "work", true},
        {"another_note", "a.md", false},
        {"a_folder_with_a_longer_name", "wor", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened anew in each pass, as an earlier case may have closed it. NoteDeleted only
        // reports a result, so the file itself is still there to be read.
        open(notes / "work" / "c.md");
        d.run(msg::NoteDeleted{notes / c.deleted, std::nullopt});
        EXPECT_EQ(d.app.open_note_path.has_value(), !c.closes);
        EXPECT_EQ(d.app.note_text.has_value(), !c.closes);
        EXPECT_EQ(last_toast(), "Note deleted");
    }
}

TEST_F(NotesUpdate, DeletingAsksAndThenRemovesTheEntry) {
    open(notes / "a.md");
    d.run(msg::DeleteFolderRequested{notes / "work"});
    EXPECT_EQ(d.app.confirm_dialog.title, "Delete Folder");
    EXPECT_EQ(d.app.confirm_dialog.message,
              "Are you sure you want to delete \"work\" and all its contents?");
    d.run(msg::ConfirmDialogConfirmed{});
    EXPECT_FALSE(fs::exists(notes / "work"));
    // The open note lies outside the deleted folder, so it is left open.
    EXPECT_EQ(d.app.open_note_path, notes / "a.md");

    d.run(msg::DeleteNoteRequested{notes / "a.md"});
    EXPECT_EQ(d.app.confirm_dialog.title, "Delete Note");
    EXPECT_EQ(d.app.confirm_dialog.message, "Are you sure you want to delete \"a.md\"?");
    EXPECT_EQ(d.app.confirm_dialog.warning, "This action cannot be undone.");
    d.run(msg::ConfirmDialogConfirmed{});
    EXPECT_FALSE(fs::exists(notes / "a.md"));
    EXPECT_FALSE(d.app.open_note_path);
}

TEST_F(NotesUpdate, CreatingANoteNamesItsFileAndHeading) {
    // The file gets ".md" unless the typed name already ends in it, while the heading drops every
    // such ending: "idea.md.md" keeps its file name and becomes "# idea". The match is
    // case-sensitive, so "plan.MD" turns into "plan.MD.md". The name with a NUL is given its
    // length, as the string would otherwise end at "x".
    const struct {
        const char* name;
        std::string typed;
        const char* file;  // null: nothing is created
        const char* text;
    } cases[] = {
        {"plain", "plan", "plan.md", "# plan\n\n"},
        {"with_extension", "plan.md", "plan.md", "# plan\n\n"},
        {"doubled_extension", "idea.md.md", "idea.md.md", "# idea\n\n"},
        {"other_case", "plan.MD", "plan.MD.md", "# plan.MD\n\n"},
        {"blank", "   ", nullptr, nullptr},
        {"parent_step", "../x", nullptr, nullptr},
        {"nested", "a/b", nullptr, nullptr},
        {"absolute", "/abs", nullptr, nullptr},
        {"nul", std::string("x\0y", 3), nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting without the project folder lets a refused name show that nothing at all was
        // made, and leaves a created note as the only entry in the tree.
        fs::remove_all(project);
        d.run(msg::OpenNewNoteDialog{std::nullopt});
        d.run(msg::NewNoteNameChanged{c.typed});
        d.run(msg::CreateNote{});
        if (!c.file) {
            EXPECT_TRUE(d.app.new_note_dialog.open);
            EXPECT_FALSE(fs::exists(dir / "x"));
            EXPECT_FALSE(fs::exists(project));
            continue;
        }
        EXPECT_FALSE(d.app.new_note_dialog.open);
        EXPECT_EQ(file_text(notes / c.file), c.text);
        EXPECT_EQ(d.app.open_note_path, notes / c.file);  // opened in preview
        EXPECT_EQ(d.app.note_text, c.text);
        ASSERT_TRUE(d.app.notes_tree);  // and listed
        EXPECT_EQ(d.app.notes_tree->children.front().name, c.file);
    }
}

TEST_F(NotesUpdate, ATypedNameThatIsNotOnePlainNameIsRefusedInEveryDialog) {
    for (const std::string& name :
         {std::string("../x"), std::string("a/b"), std::string("/abs"), std::string("x\0y", 3)}) {
        SCOPED_TRACE(name);
        d.run(msg::OpenNewFolderDialog{std::nullopt});
        d.run(msg::NewFolderNameChanged{name});
        // The error is there while the name is being typed, before the dialog is submitted.
        EXPECT_TRUE(d.app.new_folder_dialog.error);
        d.run(msg::CreateFolder{});
        EXPECT_TRUE(d.app.new_folder_dialog.open);

        d.run(msg::OpenFolderDialog{notes / "work"});
        d.run(msg::FolderRenameChanged{name});
        EXPECT_TRUE(d.app.folder_dialog.error);
        d.run(msg::RenameFolder{});
        EXPECT_TRUE(d.app.folder_dialog.open);
        // An exact listing shows that neither attempt added a folder or renamed "work".
        EXPECT_EQ(folder_names(notes), (std::vector<std::string>{"a.md", "b.md", "work"}));
    }
}

TEST_F(NotesUpdate, RenamingAFolderClosesOnlyANoteInsideIt) {
    open(notes / "a.md");
    d.run(msg::OpenFolderDialog{notes / "work"});
    // Trimmed, this is the name the folder already has.
    d.run(msg::FolderRenameChanged{"  work  "});
    d.run(msg::RenameFolder{});
    EXPECT_TRUE(d.app.folder_dialog.open);  // the same name: nothing to do

    d.run(msg::FolderRenameChanged{"done"});
    d.run(msg::RenameFolder{});
    EXPECT_TRUE(fs::exists(notes / "done" / "c.md"));
    EXPECT_EQ(last_toast(), "Folder renamed");
    EXPECT_EQ(d.app.open_note_path, notes / "a.md");

    open(notes / "done" / "c.md");
    d.run(msg::OpenFolderDialog{notes / "done"});
    d.run(msg::FolderRenameChanged{"work"});
    d.run(msg::RenameFolder{});
    // A rename closes the note inside the folder, whereas a move, tested further down, takes it
    // along.
    EXPECT_FALSE(d.app.open_note_path);
}

TEST_F(NotesUpdate, DraggingOffersOnlyFoldersThatMoveTheEntry) {
    d.run(msg::NoteDragStart{notes / "work"});
    // Refused are the entry itself, the folder it is already in, and a folder below it. The last
    // does not exist on disk here, so the path alone is enough to refuse it.
    for (const fs::path& refused : {notes / "work", notes, notes / "work" / "sub"}) {
        SCOPED_TRACE(refused.string());
        d.run(msg::NoteDragOver{refused});
        EXPECT_FALSE(d.app.note_drop_target);
    }
    // With no target accepted, the drop only ends the drag: no question is asked and the dragged
    // entry is forgotten.
    d.run(msg::NoteDrop{});
    EXPECT_FALSE(d.app.confirm_dialog.visible);
    EXPECT_FALSE(d.app.dragged_note);

    open(notes / "a.md");
    d.run(msg::NoteDragStart{notes / "a.md"});
    d.run(msg::NoteDragOver{notes / "work"});
    d.run(msg::NoteDrop{});
    EXPECT_EQ(d.app.confirm_dialog.title, "Move Item");
    EXPECT_EQ(d.app.confirm_dialog.message, "Move \"a.md\" to \"work\"?");
    d.run(msg::ConfirmDialogConfirmed{});
    EXPECT_EQ(last_toast(), "Item moved");
    EXPECT_EQ(d.app.open_note_path, notes / "work" / "a.md");  // the open note follows

    // The result of moving some other note must not touch the path of the open one.
    d.run(msg::NoteMoved{notes / "b.md", notes / "work" / "b.md"});
    EXPECT_EQ(d.app.open_note_path, notes / "work" / "a.md");
}

// The open note, the dialogs' folders and the open folders inside a moved folder follow it, so
// edits made before the move are saved at the new place.
TEST_F(NotesUpdate, MovingAFolderTakesTheOpenNoteAndSelectionsAlong) {
    write_file(notes / "work" / "sub" / "d.md", "delta");
    fs::create_directories(notes / "later");
    open(notes / "work" / "c.md");
    d.run(msg::ToggleNoteEditMode{});
    type("gamma, edited");
    // Together with the two dialogs below, this leaves paths at or under "work" in three more
    // places that the move has to rewrite: the expanded folders, the new note's parent and the
    // folder dialog.
    d.run(msg::ToggleNoteFolder{notes / "work" / "sub"});
    d.run(msg::OpenNewNoteDialog{notes / "work" / "sub"});
    d.run(msg::OpenFolderDialog{notes / "work"});

    d.run(msg::MoveNoteRequested{notes / "work", notes / "later"});
    d.run(msg::ConfirmDialogConfirmed{});
    // The destination is the folder to move into, so the moved folder keeps its name below it.
    const fs::path moved = notes / "later" / "work";
    ASSERT_TRUE(fs::exists(moved / "c.md"));
    EXPECT_EQ(d.app.open_note_path, moved / "c.md");
    EXPECT_EQ(d.app.note_text, "gamma, edited");  // the edits stay, still unsaved
    EXPECT_TRUE(note_has_unsaved_changes(d.app));
    EXPECT_EQ(d.app.folder_dialog.path, moved);
    EXPECT_EQ(d.app.new_note_dialog.parent, moved / "sub");
    EXPECT_TRUE(d.app.expanded_note_folders.contains(moved / "sub"));
    // The old path is replaced, not kept beside the new one.
    EXPECT_FALSE(d.app.expanded_note_folders.contains(notes / "work" / "sub"));

    d.run(msg::SaveNote{});
    EXPECT_EQ(last_toast(), "Note saved");
    EXPECT_EQ(file_text(moved / "c.md"), "gamma, edited");
    EXPECT_FALSE(fs::exists(notes / "work"));  // nothing was written at the old place
}

// A read that was still running when its note moved is asked again at the new place.
TEST_F(NotesUpdate, ANoteStillLoadingWhenMovedIsReadFromItsNewPlace) {
    fs::create_directories(notes / "later");
    Task reading = start(msg::OpenNote{notes / "work" / "c.md"});
    // Sent directly, without the dialog, so the move finishes while the first read is still
    // pending.
    d.run(msg::MoveNoteConfirmed{notes / "work", notes / "later"});
    d.run_task(std::move(reading));  // the old read answers for the old path: dropped
    EXPECT_EQ(d.app.open_note_path, notes / "later" / "work" / "c.md");
    EXPECT_FALSE(d.app.note_loading);
    EXPECT_EQ(d.app.note_text, "gamma");
}

TEST_F(NotesUpdate, FailuresAreToldOnceWithTheStoresOwnWords) {
    // The toast puts its own "Failed to ..." before the reason unless the reason already begins
    // with those words. "Failed to create note: full" is therefore shown as it is, while "Failed
    // to delete folder: busy" is worded differently from the note deletion's prefix and gets it in
    // front.
    const struct {
        const char* name;
        Message message;
        const char* toast;
    } cases[] = {
        {"create_worded_alike",
         msg::NoteCreated{project, Unexpected{std::string("Failed to create note: full")}},
         "Failed to create note: full"},
        {"create_other",
         msg::NoteCreated{project, Unexpected{std::string("Note already exists: a.md")}},
         "Failed to create note: Note already exists: a.md"},
        {"delete_folder",
         msg::NoteDeleted{notes / "work", std::string("Failed to delete folder: busy")},
         "Failed to delete note: Failed to delete folder: busy"},
        {"move", msg::NoteMoved{notes / "a.md", Unexpected{std::string("Task join error: boom")}},
         "Failed to move item: Task join error: boom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // These messages report results, so the failures are made up here without making the store
        // fail.
        d.run(c.message);
        EXPECT_EQ(last_toast(), c.toast);
        EXPECT_EQ(d.app.toasts.back().level, ToastLevel::Error);
    }
}

}  // namespace
}  // namespace varnolith::test
