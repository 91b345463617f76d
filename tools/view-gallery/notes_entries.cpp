/*
 * Pictures the Notes view: preview, editing, filter, errors, a linked folder, dragging and the
 * note and folder dialogs. notes_app builds a project with a small tree of notes and one of them
 * open, and editing_app adds an unsaved edit to it; entry runs one of the two, applies an optional
 * change and draws the whole window. The tree is held through a pointer to const, so an entry that
 * wants another tree puts a new one in its place.
 */
#include <memory>
#include <string>
#include <utility>

#include "app/state/note_state.hpp"
#include "gallery.hpp"
#include "storage/notes.hpp"
#include "views/shell/app_view.hpp"

namespace varnolith::gallery {
namespace {

namespace fs = std::filesystem;

// The root of the tree, below the project path used in notes_app; the paths of notes and folders
// are joined onto it, so that the open, expanded and dragged paths match those in the tree.
const fs::path notes_folder = "/home/dev/acme/.varnolith/default/notes";

// Takes the name from the last part of the path, so the two cannot disagree: ".../Work/retro.md"
// is named "retro.md".
NoteNode note(const fs::path& path) {
    return NoteNode{
        .name = path.filename().string(), .path = path, .is_dir = false, .children = {}};
}

NoteNode folder(const fs::path& path, std::vector<NoteNode> children) {
    return NoteNode{.name = path.filename().string(),
                    .path = path,
                    .is_dir = true,
                    .children = std::move(children)};
}

// Has one of each kind of Markdown the preview should show: three heading levels, bold, inline
// code, an entity, both kinds of list, a quote, a code block and a rule. It ends with a list item
// and a line break, which editing_app relies on to add another item.
const char* const release_plan = R"(# Release plan

The storefront ships in **two** steps; see `docs/release.md` for the checklist &amp; owners.

## Before the freeze

1. Finish the checkout redesign
2. Move payments to the new provider
3. Update the help pages

> Keep the old flow behind a switch until the numbers hold.

```
make release VERSION=2.4.0
make smoke-test
```

---

### Open questions

- Who signs off the copy?
- Do we need a second translation pass?
)";

// The Notes view of an open project: a folder of work notes open, the release plan shown.
App notes_app() {
    App app;
    app.project = ProjectFile{};
    app.project->project.name = "Acme Storefront";
    app.project->project.prefix = "ACME";
    app.project_path = "/home/dev/acme";
    app.active_view = ActiveView::Notes;
    const fs::path work = notes_folder / "Work";
    // Folders come before notes and each kind is in alphabetical order, written out by hand here.
    // Meetings is empty, to show a folder without children.
    app.notes_tree = std::make_shared<const NoteNode>(
        folder(notes_folder,
               {folder(notes_folder / "Archive", {note(notes_folder / "Archive" / "2025-q4.md")}),
                folder(work, {folder(work / "Meetings", {}), note(work / "release-plan.md"),
                              note(work / "retro.md")}),
                note(notes_folder / "ideas.md"), note(notes_folder / "reading-list.md")}));
    // Holds full paths, not names; only Work is open, so Archive and Meetings are drawn closed.
    app.expanded_note_folders = {work};
    app.open_note_path = work / "release-plan.md";
    // The saved text, the editor and the note text all start from the same string, so the note has
    // no unsaved changes.
    app.note_saved_text = release_plan;
    app.note_editor = ui::EditorContent(release_plan);
    set_note_text(app, std::string(release_plan));
    // Comes after set_note_text, so that the preview is made from the text just set.
    refresh_note_preview(app);
    return app;
}

App editing_app() {
    App app = notes_app();
    app.note_edit_mode = true;
    // The saved text still holds the plan without this line, so the note now differs from what was
    // saved.
    std::string edited = std::string(release_plan) + "- Who tells support?\n";
    // The editor is filled before the next line moves the string away; the other way round it
    // would read a moved-from string.
    app.note_editor = ui::EditorContent(edited);
    set_note_text(app, std::move(edited));
    return app;
}

// Both parameters are plain function pointers, so a lambda passed as change must capture nothing.
// Without a change the state is drawn as make returns it.
Entry entry(std::string name, App (*make)(), void (*change)(App&) = nullptr) {
    return Entry{std::move(name), {1200, 800}, [make, change] {
                     App app = make();
                     if (change) change(app);
                     return app_view(app, today, now);
                 }};
}

}  // namespace

Entries notes_entries() {
    return {
        entry("notes-preview", notes_app),
        entry("notes-edit", editing_app),
        entry("notes-edit-saving", editing_app, [](App& a) { a.note_saving = true; }),
        entry("notes-no-note", notes_app,
              [](App& a) {
                  a.open_note_path.reset();
                  // Occurs in release-plan.md, retro.md and reading-list.md and in no other name
                  // of the tree.
                  a.notes_filter = "re";
              }),
        entry("notes-empty", notes_app,
              [](App& a) {
                  // An empty root folder, not a missing tree.
                  a.notes_tree = std::make_shared<const NoteNode>(folder(notes_folder, {}));
                  a.open_note_path.reset();
              }),
        entry("notes-read-error", notes_app,
              [](App& a) {
                  a.note_read_error = "Failed to read note: Permission denied (os error 13)";
              }),
        entry("notes-linked-folder", notes_app,
              [](App& a) {
                  // The shared tree is const, so a copy is edited and then put in its place.
                  NoteNode root = *a.notes_tree;
                  NoteNode team = folder(notes_folder / "Team", {});
                  team.link_target = "/home/dev/team-notes";
                  // Position 1 lies between Archive and Work, which keeps the folders in
                  // alphabetical order.
                  root.children.insert(root.children.begin() + 1, std::move(team));
                  a.notes_tree = std::make_shared<const NoteNode>(std::move(root));
                  a.expanded_note_folders.insert(notes_folder / "Team");  // still nothing listed
              }),
        entry("notes-dragging", notes_app,
              [](App& a) {
                  // Both paths exist in the tree: a note at the root is held over the Work folder.
                  a.dragged_note = notes_folder / "ideas.md";
                  a.note_drop_target = notes_folder / "Work";
              }),
        entry("notes-dialog-create-note", notes_app,
              [](App& a) {
                  open_note_dialog(a.new_note_dialog, std::nullopt);
                  a.new_note_dialog.name = "launch-checklist";
              }),
        entry("notes-dialog-create-folder-refused", notes_app,
              [](App& a) {
                  open_note_dialog(a.new_folder_dialog, std::nullopt);
                  a.new_folder_dialog.name = "../outside";
                  // The message is made from the name just set, so the picture shows the real
                  // wording for a name that steps out of its folder.
                  a.new_folder_dialog.error = note_name_error(a.new_folder_dialog.name);
              }),
        entry("notes-dialog-edit-folder", notes_app,
              [](App& a) { open_folder_dialog(a.folder_dialog, notes_folder / "Work"); }),
    };
}

}  // namespace varnolith::gallery
