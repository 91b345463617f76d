/*
 * Renders the note pane from an App prepared in memory and checks the texts it shows, the messages
 * its buttons send and how it derives the title. Every App starts with an open plan.md whose
 * current and saved texts agree; a test then changes single fields and builds the view. A Tree
 * belongs to one call of the view, so a changed App needs a new Tree.
 */
#include "views/notes/note_pane_view.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/message/notes.hpp"
#include "notes_fixture.hpp"

namespace varnolith::test {
namespace {

namespace fs = std::filesystem;

// Gives note_text and note_saved_text the same value, so the note begins without unsaved changes.
// With nullopt the editor keeps its default content.
App open_note_app(std::optional<std::string> text, bool editing = false) {
    App app = notes_app();
    app.open_note_path = notes_root / "plan.md";
    app.note_text = text;
    app.note_saved_text = text;
    app.note_edit_mode = editing;
    if (text) app.note_editor = ui::EditorContent(*text);
    return app;
}

// The text stays set in the reading and read_failed cases, so the missing Edit shows that loading
// and a read error win over a note already loaded. An empty string still counts as a note and
// keeps Edit, whereas a reset text shows "No content".
TEST(NotePane, ShowsTheStateOfTheOpenNote) {
    const ViewStateCase cases[] = {
        {"no_note",
         [](App& a) { a.open_note_path.reset(); },
         {"Select a note", "Choose a note from the sidebar to view or edit it."},
         {"Edit"}},
        {"reading", [](App& a) { a.note_loading = true; }, {"Loading note..."}, {"Edit"}},
        {"read_failed",
         [](App& a) { a.note_read_error = "Failed to read note: gone"; },
         {"Error loading note", "Failed to read note: gone"},
         {"Edit"}},
        {"preview", [](App&) {}, {"plan", "Edit", "Title", "body"}, {"No content", "Save"}},
        {"no_text", [](App& a) { a.note_text.reset(); }, {"No content"}, {}},
        {"empty_note", [](App& a) { a.note_text = ""; }, {"Edit"}, {"No content"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = open_note_app("# Title\n\nbody");
        c.set(app);
        expect_texts(Tree(note_pane_view(app)), c);
    }
}

TEST(NotePane, EditAndItsCommands) {
    App app = open_note_app("alpha");
    EXPECT_EQ(pressed(Tree(note_pane_view(app)), "Edit"), Message{msg::ToggleNoteEditMode{}});
    // Deletion is offered in edit mode alone; the loop below expects the same message once editing
    // is on.
    EXPECT_FALSE(sends(Tree(note_pane_view(app)), msg::DeleteNoteRequested{*app.open_note_path}));

    const struct {
        const char* name;
        std::string text;
        bool saving;
        const char* title;
        const char* save_label;
        bool save_live;
    } cases[] = {
        {"unchanged", "alpha", false, "plan", "Save", false},
        {"trailing_space_only", "alpha \n\n", false, "plan", "Save", false},
        {"changed", "beta", false, "plan (unsaved)", "Save", true},
        {"saving", "beta", true, "plan (unsaved)", "Saving...", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App editing = open_note_app("alpha", true);
        // The saved text and the editor content both stay "alpha", so the unsaved mark must come
        // from comparing note_text with the saved text. Trailing blanks don't count: "alpha \n\n"
        // is still unchanged.
        editing.note_text = c.text;
        editing.note_saving = c.saving;
        Tree tree(note_pane_view(editing));
        EXPECT_TRUE(tree.has_text(c.title));
        // nullopt means that pressing the label sends nothing, which holds both when nothing
        // changed and while a save is running.
        EXPECT_EQ(pressed(tree, c.save_label),
                  c.save_live ? std::optional<Message>(msg::SaveNote{}) : std::nullopt);
        EXPECT_EQ(pressed(tree, "Cancel"), Message{msg::ToggleNoteEditMode{}});
        EXPECT_TRUE(sends(tree, msg::DeleteNoteRequested{notes_root / "plan.md"}));
        ASSERT_EQ(tree.of_kind(ui::Kind::TextEditor).size(), 1u);
    }
}

// Just the last extension goes, so "plan.final.md" gives "plan.final". A leading dot starts a name
// rather than an extension, which keeps ".md" whole. The lone byte E9 isn't valid UTF-8, and such
// a name becomes "Untitled".
TEST(NotePane, TitleIsTheFileNameWithoutItsLastExtension) {
    const struct {
        const char* file;
        const char* title;
    } cases[] = {{"plan.md", "plan"},
                 {"plan.final.md", "plan.final"},
                 {".md", ".md"},
                 {"README", "README"},
                 {"caf\xE9.md", "Untitled"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(note_title(notes_root / c.file), c.title);
    }
}

TEST(NotePane, PreviewDrawsListsCodeAndRules) {
    App app = open_note_app("1. x\n2. y\n\n```\ncode\n```\n\np1\n\n---\n\np2");
    Tree tree(note_pane_view(app));
    // The exact list also shows what adds no text of its own: the rule leaves nothing between p1
    // and p2. Numbered items get bullets, and the code block keeps its final newline.
    std::vector<std::string> texts = tree.texts();
    const std::vector<std::string> expected{
        "plan", "Edit", "  \xE2\x80\xA2  ", "x", "  \xE2\x80\xA2  ", "y", "code\n", "p1", "p2"};
    EXPECT_EQ(texts, expected);
    const ui::Node* code = tree.find_text("code\n");
    ASSERT_TRUE(code);
    EXPECT_EQ(code->get<ui::TextProps>().font, ui::Font::monospace());
    EXPECT_EQ(tree.of_kind(ui::Kind::Scrollable).size(), 1u);
}

}  // namespace
}  // namespace varnolith::test
