// The knowledge and files views, each alone and with its dialogs or viewer states, inside the
// whole window so the dialogs sit on their backdrop.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/state/app.hpp"
#include "gallery.hpp"
#include "views/shell/app_view.hpp"

namespace varnolith::gallery {
namespace {

// Root of the sample tree and prefix of the open file paths below. It is built during static
// initialisation, so the entries must not be drawn from another file's static initialiser.
const std::filesystem::path project = "/home/dev/shop";

// Common base of the knowledge and file states: a loaded project with the given view active and
// nothing selected. The project is entered both in the list of known projects and as the open one,
// under the same path and name.
App workspace(ActiveView view) {
    App app;
    app.projects.push_back({.path = project, .name = "Acme Storefront"});
    app.project = ProjectFile{};
    app.project->project.name = "Acme Storefront";
    app.project->project.prefix = "ACME";
    app.project_path = project;
    app.active_view = view;
    return app;
}

// The stored file name is copied from file.name after that has been assigned, because the name
// parameter has been moved from by then.
KnowledgeFile stored(std::string id, std::string name, std::uint64_t size) {
    KnowledgeFile file;
    file.id = std::move(id);
    file.name = std::move(name);
    file.filename = file.name;
    file.size_bytes = size;
    return file;
}

// Three packs cover three amounts of content: one with description, tags and files, one with
// nothing but a name, and one with a single file and no description. The selected id must be one
// of theirs.
App knowledge_app() {
    App app = workspace(ActiveView::Knowledge);
    KnowledgeManifest api;
    api.pack.id = "p1";
    api.pack.name = "API Reference";
    api.pack.description = "Endpoints, payloads and error codes of the storefront API.";
    api.pack.tags = {"api", "docs", "reference"};
    // The sizes fall on both sides of the unit limits: 18,432 is 18 * 1024, 1,023 is one byte
    // short of 1024, and 2,621,440 is 2.5 * 1024 * 1024.
    api.files = {stored("f1", "endpoints.md", 18'432), stored("f2", "errors.json", 1'023),
                 stored("f3", "Architecture diagram.png", 2'621'440)};
    KnowledgeManifest style;
    style.pack.id = "p2";
    style.pack.name = "Style Guide";
    style.files = {stored("f4", "tone.md", 900)};
    KnowledgeManifest empty;
    empty.pack.id = "p3";
    empty.pack.name = "Onboarding";
    app.knowledge_packs = {std::move(api), std::move(empty), std::move(style)};
    app.selected_knowledge_pack = "p1";
    return app;
}

// Takes the name from the last part of the path, so "/home/dev/shop/src" becomes "src", and uses
// it unchanged as the key. Children keep the order in which they are passed; nothing is sorted or
// read from disk.
FileNode node(const std::filesystem::path& path, bool is_dir, std::vector<FileNode> children = {}) {
    FileNode n;
    n.path = path;
    n.name = path.filename().string();
    n.key = n.name;
    n.is_dir = is_dir;
    n.children = std::move(children);
    return n;
}

// Folders are written before files at each level, since the order here is the order stored. "docs"
// has children but is not expanded, while "src/cart" and "tests" have none.
App files_app() {
    App app = workspace(ActiveView::Files);
    auto tree = std::make_shared<FileTree>();
    tree->root =
        node(project, true,
             {node(project / "docs", true,
                   {node(project / "docs" / "api.md", false),
                    node(project / "docs" / "setup.md", false)}),
              node(project / "src", true,
                   {node(project / "src" / "cart", true), node(project / "src" / "main.rs", false),
                    node(project / "src" / "checkout.rs", false)}),
              node(project / "tests", true), node(project / ".gitignore", false),
              node(project / "Cargo.toml", false), node(project / "logo.png", false),
              node(project / "README.md", false)});
    app.file_tree = std::move(tree);
    // The expanded folders are matched by path, so these must equal the paths given to the nodes.
    app.expanded_file_folders = {project, project / "src"};
    return app;
}

// Each draw calls base for a fresh App, applies the change and renders the whole window. Base is a
// plain function pointer, so it cannot carry captured state; whatever sets one entry apart belongs
// in the change.
template <class Change>
Entry entry(std::string name, App (*base)(), Change change) {
    return {std::move(name), {1200, 800}, [base, change] {
                App app = base();
                change(app);
                return app_view(app, today, now);
            }};
}

}  // namespace

Entries content_entries() {
    return {
        entry("knowledge-pack", knowledge_app, [](App&) {}),
        entry(
            "knowledge-empty", +[] { return workspace(ActiveView::Knowledge); }, [](App&) {}),
        entry("knowledge-pack-dialog", knowledge_app,
              [](App& app) {
                  // Index 0 is the API Reference pack, which relies on the order in knowledge_app.
                  // It is the pack with a description and tags to put in the form.
                  open_edit_knowledge_pack_form(app.knowledge_pack_form, app.knowledge_packs[0]);
              }),
        entry("knowledge-file-dialog", knowledge_app,
              [](App& app) {
                  open_knowledge_file_modal(app.knowledge_file_form, "p1");
                  // A name is typed but no source file is chosen; the next entry is the opposite
                  // case.
                  app.knowledge_file_form.file_name = "notes.md";
              }),
        entry("knowledge-file-dialog-chosen", knowledge_app,
              [](App& app) {
                  open_knowledge_file_modal(app.knowledge_file_form, "p1");
                  // The path and the name shown for it are separate fields, so the name has to be
                  // kept equal to the last part of the path by hand.
                  app.knowledge_file_form.source_path = "/home/dev/Downloads/openapi.yaml";
                  app.knowledge_file_form.source_name = "openapi.yaml";
              }),
        entry("files-tree", files_app, [](App&) {}),
        entry("files-linked-folder", files_app,
              [](App& app) {
                  // Changes a copy of the tree and then replaces the pointer, so another holder of
                  // the old tree would not see the new folder.
                  auto tree = std::make_shared<FileTree>(*app.file_tree);
                  FileNode shared = node(project / "shared", true);
                  shared.link_target = "/home/dev/common/shared";
                  // Position 1 puts the linked folder between "docs" and "src". The insertion
                  // needs at least one child in the root, which files_app provides.
                  tree->root.children.insert(tree->root.children.begin() + 1, std::move(shared));
                  app.file_tree = std::move(tree);
                  app.expanded_file_folders.insert(project / "shared");  // still nothing listed
              }),
        entry("files-editor", files_app,
              [](App& app) {
                  app.open_file_path = project / "src" / "main.rs";
                  // The saved text and the editor text differ by one exclamation mark, which makes
                  // this an open file with an unsaved edit.
                  app.file_saved_text = "fn main() {\n    println!(\"shop\");\n}\n";
                  app.file_editor = ui::EditorContent("fn main() {\n    println!(\"shop!\");\n}\n");
              }),
        entry("files-details", files_app,
              [](App& app) {
                  app.open_file_path = project / "logo.png";
                  // Details are filled in place of editor text. Of the three details entries only
                  // this one passes true and a size, 2,560 bytes or 2.5 * 1024; the folder and the
                  // device pass false and 0.
                  app.file_details = FileDetails{true, 2'560, Timestamp{1'797'000'000, 0}, {}};
              }),
        entry("files-folder-details", files_app,
              [](App& app) {
                  app.open_file_path = project / "src";
                  app.file_details = FileDetails{false, 0, Timestamp{1'797'000'000, 0}, {}};
              }),
        entry("files-device-details", files_app,
              [](App& app) {
                  // This path is not in the tree, so the details stand without a matching row. The
                  // last field carries the kind of file, which the two entries above leave empty.
                  app.open_file_path = project / "zero.txt";
                  app.file_details =
                      FileDetails{false, 0, Timestamp{1'797'000'000, 0}, "Character device"};
              }),
        entry("files-unsaved-dialog", files_app,
              [](App& app) {
                  app.open_file_path = project / "README.md";
                  // The editor content has one line more than the saved text, so the state behind
                  // the dialog agrees with its message.
                  app.file_saved_text = "# Shop\n";
                  app.file_editor = ui::EditorContent("# Shop\nEdited\n");
                  show_confirm_dialog_labelled(
                      app.confirm_dialog, "Unsaved Changes",
                      "You have unsaved changes. Are you sure you want to discard them?",
                      "Changes to the open file have not been saved.", nullptr);
              }),
    };
}

}  // namespace varnolith::gallery
