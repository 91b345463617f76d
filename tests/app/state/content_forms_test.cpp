/*
 * Follows the forms for flows, knowledge packs, knowledge files, notes and folders through
 * opening, editing and closing. Opening for an existing record copies its values into editable
 * text, while opening for a new one must clear what an earlier edit left. Small functions then
 * derive results from the form, such as whether a file can be added, which path a note gets or
 * whether a folder name changed. What survives a close differs: the flow and folder forms return
 * to their defaults, but the note dialog remembers its parent folder.
 */
#include <gtest/gtest.h>

#include "app/state/content_forms.hpp"

namespace varnolith {
namespace {

TEST(FlowForm, OpensEmptyOrFilledAndClosesClean) {
    FlowForm form;
    open_new_flow_form(form, std::string("web"));
    EXPECT_TRUE(form.visible);
    EXPECT_EQ(form.channel_id, "web");
    EXPECT_FALSE(form.editing_id.has_value());

    Flow flow;
    flow.id = "FLOW-001";
    flow.name = "Checkout";
    flow.channel_id = "shop";
    // The same form is reused without closing it first, so the channel "web" must give way to
    // "shop". The flow has no description, which appears in the form as empty text.
    open_edit_flow_form(form, flow);
    EXPECT_EQ(form.editing_id, "FLOW-001");
    EXPECT_EQ(form.name, "Checkout");
    EXPECT_TRUE(form.description.empty());
    EXPECT_EQ(form.channel_id, "shop");

    close_flow_form(form);
    EXPECT_EQ(form, FlowForm{});
}

// The tags are edited as one line, joined by a comma and a space. Opening for a new pack
// afterwards must drop the edited id, or saving could address the old pack.
TEST(KnowledgePackForm, EditingJoinsTheTags) {
    KnowledgeManifest manifest;
    manifest.pack.id = "pack-1";
    manifest.pack.name = "API";
    manifest.pack.tags = {"rest", "auth"};
    manifest.pack.channel_id = "backend";
    KnowledgePackForm form;
    open_edit_knowledge_pack_form(form, manifest);
    EXPECT_TRUE(form.open);
    EXPECT_EQ(form.tags_text, "rest, auth");
    EXPECT_EQ(form.editing_id, "pack-1");
    EXPECT_EQ(form.channel_id, "backend");

    open_new_knowledge_pack_form(form, std::nullopt);
    EXPECT_TRUE(form.open);
    EXPECT_TRUE(form.name.empty());
    EXPECT_FALSE(form.editing_id.has_value());
}

TEST(KnowledgeFileForm, AddingNeedsAPackAndAFileOrAName) {
    struct Case {
        const char* name;
        bool has_pack, has_source;
        std::string file_name;
        bool expected;
    };
    // A pack is required in every case, together with either a chosen source file or a name that
    // is not blank. A name of two spaces therefore counts as missing.
    const Case cases[] = {
        {"typed_name", true, false, "notes.md", true},
        {"chosen_file", true, true, "", true},
        {"blank_name", true, false, "  ", false},
        {"no_pack", false, true, "notes.md", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KnowledgeFileForm form;
        // Opening the modal is what gives the form its pack, so the row without a pack skips this
        // call.
        if (c.has_pack) open_knowledge_file_modal(form, "pack-1");
        if (c.has_source) {
            form.source_path = "/tmp/design.pdf";
            form.source_name = "design.pdf";
        }
        form.file_name = c.file_name;
        EXPECT_EQ(can_add_knowledge_file(form), c.expected);
    }
}

TEST(NoteDialog, FileNameGetsTheMarkdownExtensionOnce) {
    const std::filesystem::path notes = "/p/.varnolith/default/notes";
    struct Case {
        const char* name;
        std::optional<std::filesystem::path> parent;
        std::string typed;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"plain_name", std::nullopt, "todo", notes / "todo.md"},
        {"already_markdown", std::nullopt, "todo.md", notes / "todo.md"},
        {"other_extension", std::nullopt, "todo.txt", notes / "todo.txt.md"},
        {"in_parent", notes / "ideas", "todo", notes / "ideas" / "todo.md"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoteDialogState dialog;
        open_note_dialog(dialog, c.parent);
        dialog.name = c.typed;
        EXPECT_EQ(note_file_name(dialog, notes), c.expected);
    }
}

TEST(NoteDialog, ResetClosesButKeepsTheParent) {
    NoteDialogState dialog;
    open_note_dialog(dialog, std::filesystem::path("/n/ideas"));
    dialog.name = "draft";
    dialog.error = "Note already exists";
    // The parent wins over the fallback folder "/n", and unlike the note file name this path gets
    // no extension.
    EXPECT_EQ(note_dialog_target_path(dialog, "/n"), std::filesystem::path("/n/ideas/draft"));

    reset_note_dialog(dialog);
    EXPECT_FALSE(dialog.open);
    EXPECT_TRUE(dialog.name.empty());
    EXPECT_FALSE(dialog.error.has_value());
    EXPECT_EQ(dialog.parent, std::filesystem::path("/n/ideas"));
}

TEST(FolderDialog, StartsFromTheFolderNameAndComparesTheTrimmedEdit) {
    FolderDialogState dialog;
    // The trailing slash matters: the filename() of such a path is empty, yet the dialog must
    // still find "Docs".
    open_folder_dialog(dialog, "/n/Docs/");
    EXPECT_TRUE(dialog.open);
    EXPECT_EQ(dialog.current_name, "Docs");
    EXPECT_EQ(dialog.name, "Docs");
    EXPECT_FALSE(folder_name_changed(dialog));

    // Blanks around the edit are ignored in the comparison, so "  Docs " is no rename.
    dialog.name = "  Docs ";
    EXPECT_FALSE(folder_name_changed(dialog));
    dialog.name = "Guides";
    EXPECT_TRUE(folder_name_changed(dialog));

    open_folder_dialog(dialog, "/n/bad\xff");
    EXPECT_TRUE(dialog.current_name.empty());  // a name that is not UTF-8 is not shown

    reset_folder_dialog(dialog);
    EXPECT_EQ(dialog, FolderDialogState{});
}

}  // namespace
}  // namespace varnolith
