/*
 * Checks the knowledge screen and its two dialogs, one for editing a pack and one for adding a
 * file. The screen tests share knowledge_app, whose three packs have two, no and one file, and
 * vary the selected pack. The dialog tests start from an empty App and fill in only the form state
 * the dialog reads. Messages are mostly compared whole, which covers their type and the IDs or
 * text they carry.
 */
#include "views/knowledge/knowledge_view.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message/knowledge.hpp"
#include "element_query.hpp"
#include "views/knowledge/knowledge_dialogs.hpp"
#include "views/settings/list_dialog_queries.hpp"

namespace varnolith::test {
namespace {

KnowledgeFile stored_file(std::string id, std::string name, std::uint64_t size) {
    KnowledgeFile file;
    file.id = std::move(id);
    file.name = std::move(name);
    // Copies from the field because the parameter has already been moved from by now.
    file.filename = file.name;
    file.size_bytes = size;
    return file;
}

KnowledgeManifest manifest(std::string id, std::string name, std::vector<KnowledgeFile> files) {
    KnowledgeManifest m;
    m.pack.id = std::move(id);
    m.pack.name = std::move(name);
    m.files = std::move(files);
    return m;
}

App knowledge_app() {
    App app;
    app.project = ProjectFile{};
    // The sizes sit around the change of unit: 1536 bytes is 1.5 times 1024 and reads "1.5 KB",
    // while 1023 is one short of 1024 and reads "1023 B". The file counts cover the plural, zero
    // and the singular.
    app.knowledge_packs = {
        manifest("p1", "API Docs",
                 {stored_file("f1", "spec.md", 1536), stored_file("f2", "notes.txt", 1023)}),
        manifest("p2", "Empty", {}),
        manifest("p3", "Single", {stored_file("f3", "a.md", 0)}),
    };
    // Only the first pack gets a description and tags, so finding its description while another
    // pack is selected would mean the wrong details are shown.
    app.knowledge_packs[0].pack.description = "Reference for the HTTP API";
    app.knowledge_packs[0].pack.tags = {"api", "docs"};
    return app;
}

TEST(KnowledgeView, SidebarListsPacksWithTheirCounts) {
    App app = knowledge_app();
    Tree tree(knowledge_view(app));
    const struct {
        const char* name;
        const char* count;
    } rows[] = {{"API Docs", "2 files"}, {"Empty", "0 files"}, {"Single", "1 file"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ui::Node* button = tree.button_with_text(row.name);
        ASSERT_NE(button, nullptr);
        // The row is a single button with the name first and the count second. One file reads "1
        // file", while zero takes the plural.
        EXPECT_EQ(tree.texts_under(button), (std::vector<std::string>{row.name, row.count}));
    }
    EXPECT_EQ(pressed(tree, "Single"), Message{msg::SelectKnowledgePack{"p3"}});
    // The message carries no pack ID, which makes the dialog create a pack; "Edit" sends the same
    // message with an ID.
    EXPECT_EQ(pressed(tree, "+"), Message{msg::OpenKnowledgePackModal{}});
    EXPECT_TRUE(tree.has_text("Select a knowledge pack to view its contents."));

    // A default App has no packs, so the sidebar shows a hint in place of the rows. The hint is
    // plain text and must not be a button.
    Tree empty(knowledge_view(App{}));
    EXPECT_TRUE(empty.has_text("No knowledge packs.\nClick + to create one."));
    EXPECT_EQ(empty.button_with_text("No knowledge packs.\nClick + to create one."), nullptr);
}

TEST(KnowledgeView, TheSelectedPackShowsItsDetailsAndFiles) {
    App app = knowledge_app();
    app.selected_knowledge_pack = "p1";
    Tree tree(knowledge_view(app));
    // The selected pack's files are listed with both sizes, so this also checks the formatting on
    // each side of 1024 bytes.
    for (const char* text : {"Reference for the HTTP API", "api", "docs", "Files", "1.5 KB",
                             "1023 B", "spec.md", "notes.txt"})
        EXPECT_TRUE(tree.has_text(text)) << text;
    EXPECT_EQ(pressed(tree, "Edit"), Message{msg::OpenKnowledgePackModal{"p1"}});
    EXPECT_EQ(pressed(tree, "Add File"), Message{msg::OpenKnowledgeUpload{"p1"}});
    // Delete and View appear once for the pack and once per file, in that order.
    std::vector<Message> deletes, views;
    for (const ui::Node* n : tree.of_kind(ui::Kind::Button)) {
        const auto texts = tree.texts_under(n);
        // Comparing the full list of texts picks out buttons with that one label and skips sidebar
        // rows, which hold a name and a count. The dereference counts on each of these buttons
        // being enabled.
        if (texts == std::vector<std::string>{"Delete"}) deletes.push_back(*pressed(n));
        if (texts == std::vector<std::string>{"View"}) views.push_back(*pressed(n));
    }
    EXPECT_EQ(deletes, (std::vector<Message>{msg::DeleteKnowledgePackRequested{"p1"},
                                             msg::DeleteKnowledgeFileRequested{"p1", "f1"},
                                             msg::DeleteKnowledgeFileRequested{"p1", "f2"}}));
    EXPECT_EQ(views, (std::vector<Message>{msg::ViewKnowledgeFile{"p1", "f1"},
                                           msg::ViewKnowledgeFile{"p1", "f2"}}));
}

TEST(KnowledgeView, DetailPaneCases) {
    // A selected ID with no pack behind it gives a message and no "Edit" button. A pack without
    // files still has its details, and the text of the first pack must not appear there.
    const struct {
        const char* name;
        std::optional<std::string> selected;
        const char* shown;
        const char* absent;
    } cases[] = {
        {"no_files", "p2", "No files in this pack yet.\nClick 'Add File' to add content.",
         "Reference for the HTTP API"},
        {"unknown_pack", "gone", "Knowledge pack not found.", "Edit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = knowledge_app();
        app.selected_knowledge_pack = c.selected;
        Tree tree(knowledge_view(app));
        EXPECT_TRUE(tree.has_text(c.shown));
        EXPECT_FALSE(tree.has_text(c.absent));
    }
}

TEST(KnowledgePackDialog, TitleFieldsAndSaveOnlyWithAName) {
    const struct {
        const char* name;
        std::optional<std::string> editing;
        const char* typed_name;
        const char* title;
        bool can_save;
    } cases[] = {
        {"new", std::nullopt, "Guides", "Create Knowledge Pack", true},
        {"edit", "p1", "Guides", "Edit Knowledge Pack", true},
        {"blank_name", std::nullopt, "   ", "Create Knowledge Pack", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The app holds no packs at all, so the title for "p1" can only come from the form having
        // an ID to edit, not from looking up the pack.
        App app;
        app.knowledge_pack_form.open = true;
        app.knowledge_pack_form.editing_id = c.editing;
        app.knowledge_pack_form.name = c.typed_name;
        Tree tree(knowledge_pack_modal_view(app));
        EXPECT_TRUE(tree.has_text(c.title));
        for (const char* label : {"Name", "Description", "Tags (comma-separated)"})
            EXPECT_TRUE(tree.has_text(label)) << label;
        // A name of three spaces counts as blank: Save is still drawn but sends nothing, which
        // shows here as an empty optional.
        EXPECT_EQ(pressed(tree, "Save"),
                  c.can_save ? std::optional<Message>(msg::SaveKnowledgePack{}) : std::nullopt);
        EXPECT_EQ(pressed(tree, "Cancel"), Message{msg::CloseKnowledgePackModal{}});
        // The dialog's root node can be pressed as well and closes the form with the same message
        // as "Cancel".
        EXPECT_EQ(pressed(&tree.root()), Message{msg::CloseKnowledgePackModal{}});
        const struct {
            const char* placeholder;
            Message sent;
        } inputs[] = {{"Pack name...", msg::KnowledgePackNameChanged{"x"}},
                      {"Optional description...", msg::KnowledgePackDescriptionChanged{"x"}},
                      {"e.g., api, docs, reference", msg::KnowledgePackTagsChanged{"x"}}};
        // Inputs are found by placeholder and not by position, so the fields may be reordered
        // without touching this check.
        for (const auto& input : inputs)
            EXPECT_EQ(typed(input_with_placeholder(tree, input.placeholder), "x"), input.sent)
                << input.placeholder;
    }
}

TEST(KnowledgeFileDialog, TypedTextOrAChosenFile) {
    App typed_app;
    // Opening through the real function puts the form in the state a user would find, tied to pack
    // "p1".
    open_knowledge_file_modal(typed_app.knowledge_file_form, "p1");
    Tree blank(knowledge_file_modal_view(typed_app));
    EXPECT_TRUE(blank.has_text("Add File"));
    EXPECT_TRUE(blank.has_text("or"));
    // The freshly opened form has no file name yet, so Add sends nothing while the other controls
    // already work.
    EXPECT_EQ(pressed(blank, "Add"), std::nullopt);
    EXPECT_EQ(pressed(blank, "Choose File..."), Message{msg::ChooseUploadFile{}});
    EXPECT_EQ(pressed(blank, "Cancel"), Message{msg::CloseKnowledgeUpload{}});
    EXPECT_EQ(typed(input_with_placeholder(blank, "e.g., api-reference.md"), "a.md"),
              Message{msg::UploadFileNameChanged{"a.md"}});
    EXPECT_EQ(typed(input_with_placeholder(blank, "Enter file content..."), "hi"),
              Message{msg::UploadContentChanged{"hi"}});

    // A file name alone enables Add. The content is still empty at this point, so an empty file
    // can be submitted.
    typed_app.knowledge_file_form.file_name = "a.md";
    EXPECT_EQ(pressed(Tree(knowledge_file_modal_view(typed_app)), "Add"),
              Message{msg::SubmitKnowledgeUpload{}});

    // A separate app is used so that no typed name is left over. With a chosen file set, its name
    // is displayed and both typed fields are gone, and Add works without the test typing anything.
    App chosen;
    open_knowledge_file_modal(chosen.knowledge_file_form, "p1");
    chosen.knowledge_file_form.source_path = "/tmp/spec.md";
    chosen.knowledge_file_form.source_name = "spec.md";
    Tree file(knowledge_file_modal_view(chosen));
    EXPECT_TRUE(file.has_text("Selected File"));
    EXPECT_TRUE(file.has_text("spec.md"));
    EXPECT_FALSE(file.has_text("File Name"));
    EXPECT_EQ(input_with_placeholder(file, "Enter file content..."), nullptr);
    EXPECT_EQ(pressed(file, "Clear"), Message{msg::ClearUploadFile{}});
    EXPECT_EQ(pressed(file, "Add"), Message{msg::SubmitKnowledgeUpload{}});
}

}  // namespace
}  // namespace varnolith::test
