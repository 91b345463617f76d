/*
 * Runs one set of checks over three note dialogs (create note, create folder, edit folder) by way
 * of a table holding each dialog's view, texts and expected messages. A row's open_with puts the
 * App into the state that opening and typing would leave, then the view is rendered and its
 * controls are queried. The last test covers what only the edit dialog has: an unchanged name and
 * deletion.
 */
#include "views/notes/note_dialogs.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/message/notes.hpp"
#include "app/state/note_state.hpp"
#include "models/text_helpers.hpp"
#include "notes_fixture.hpp"
#include "views/settings/list_dialog_queries.hpp"

namespace varnolith::test {
namespace {

// Texts double as lookup keys: the placeholder finds the input and the confirm caption finds the
// button, so they must match the view exactly.
struct DialogCase {
    const char* name;
    std::function<ui::Element<Message>(const App&)> view;
    std::function<void(App&, std::string)> open_with;  // opens the dialog with this name typed
    const char* title;
    const char* placeholder;
    const char* confirm;
    Message close;
    Message confirmed;
    Message typed_message;  // typing "x"
};

const DialogCase dialog_cases[] = {
    {"create_note", new_note_modal_view,
     [](App& a, std::string name) {
         open_note_dialog(a.new_note_dialog, std::nullopt);
         // The error has to be computed before the name is moved into the dialog; afterwards the
         // string's content is unspecified.
         a.new_note_dialog.error = note_name_error(name);
         a.new_note_dialog.name = std::move(name);
     },
     "Create Note", "note-name.md", "Create", msg::CloseNewNoteDialog{}, msg::CreateNote{},
     msg::NewNoteNameChanged{"x"}},
    {"create_folder", new_folder_modal_view,
     [](App& a, std::string name) {
         open_note_dialog(a.new_folder_dialog, std::nullopt);
         a.new_folder_dialog.error = note_name_error(name);
         a.new_folder_dialog.name = std::move(name);
     },
     "Create Folder", "folder-name", "Create", msg::CloseNewFolderDialog{}, msg::CreateFolder{},
     msg::NewFolderNameChanged{"x"}},
    {"edit_folder", edit_folder_modal_view,
     [](App& a, std::string name) {
         open_folder_dialog(a.folder_dialog, notes_root / "Work");
         // Unlike the create dialogs, this one checks the trimmed name but stores it as typed.
         a.folder_dialog.error = note_name_error(trim_unicode(name));
         a.folder_dialog.name = std::move(name);
     },
     "Edit Folder", "folder-name", "Save", msg::CloseFolderDialog{}, msg::RenameFolder{},
     msg::FolderRenameChanged{"x"}},
};

TEST(NoteDialogs, ClosedDialogsShowNothing) {
    App app = notes_app();
    for (const DialogCase& c : dialog_cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Tree(c.view(app)).texts().empty());
    }
}

TEST(NoteDialogs, TitlesFieldsAndClosing) {
    for (const DialogCase& c : dialog_cases) {
        SCOPED_TRACE(c.name);
        App app = notes_app();
        c.open_with(app, "Plans");
        Tree tree(c.view(app));
        EXPECT_TRUE(tree.has_text(c.title));
        EXPECT_EQ(typed(input_with_placeholder(tree, c.placeholder), "x"), c.typed_message);
        EXPECT_EQ(pressed(tree, "Cancel"), c.close);
        EXPECT_EQ(pressed(&tree.root()), c.close);  // a press beside the card
    }
}

// A dead button and a visible error are separate results: a name of spaces only disables the
// button, while a path-like name or one with a NUL also shows the error.
TEST(NoteDialogs, TheConfirmingButtonWaitsForAUsableName) {
    const struct {
        const char* name;
        // A std::string because one name contains a NUL. With the explicit length 3 all of it is
        // kept; built from a bare pointer it would end at "x", which is a usable name.
        std::string typed;
        bool live;
        bool error;
    } names[] = {
        {"plain", "Plans", true, false},
        {"blank", "   ", false, false},
        {"empty", "", false, false},
        {"parent_step", "../x", false, true},
        {"nested", "a/b", false, true},
        {"absolute", "/abs", false, true},
        {"nul", std::string("x\0y", 3), false, true},
    };
    for (const DialogCase& c : dialog_cases) {
        for (const auto& n : names) {
            SCOPED_TRACE(std::string(c.name) + " " + n.name);
            App app = notes_app();
            c.open_with(app, n.typed);
            Tree tree(c.view(app));
            EXPECT_EQ(pressed(tree, c.confirm),
                      n.live ? std::optional<Message>(c.confirmed) : std::nullopt);
            // The expected text is taken from note_name_error itself, so the four bad names must
            // all show the same message as "a/b".
            EXPECT_EQ(tree.has_text(note_name_error("a/b").value()), n.error);
        }
    }
}

TEST(NoteDialogs, EditFolderSavesOnlyAChangedNameAndDeletesItsFolder) {
    App app = notes_app();
    open_folder_dialog(app.folder_dialog, notes_root / "Work");
    // Trimmed, this equals the current name "Work", so Save carries no message.
    app.folder_dialog.name = "  Work ";
    Tree same(edit_folder_modal_view(app));
    EXPECT_EQ(pressed(same, "Save"), std::nullopt);
    EXPECT_EQ(pressed(same, "Delete"), Message{msg::DeleteFolderRequested{notes_root / "Work"}});
    const ui::Node* field = input_with_placeholder(same, "folder-name");
    ASSERT_TRUE(field);
    // Enter in the field still sends RenameFolder while Save is dead, so code handling that
    // message can receive an unchanged name.
    const Message* enter = field->get<ui::TextInputProps>().on_submit.get<Message>();
    ASSERT_TRUE(enter);
    EXPECT_EQ(*enter, Message{msg::RenameFolder{}});

    // The delete message carries the folder's path, so without one the button has nothing to send.
    app.folder_dialog.path.reset();
    EXPECT_EQ(pressed(Tree(edit_folder_modal_view(app)), "Delete"), std::nullopt);
}

}  // namespace
}  // namespace varnolith::test
