/*
 * Runs the dialog for item files that could not be read: showing the list, editing a file's raw
 * text, and saving, archiving or deleting it. Work on disk takes two messages: a request handler
 * returns a task, and a result handler later receives either the file's path or an error text. The
 * entry leaves `App.invalid_files` only in the result handler, so a failed operation keeps it
 * listed for another try. A successful save also reloads the project, while archiving and deleting
 * change just the list.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "app/message/invalid_files.hpp"
#include "app/state/app.hpp"
#include "app/state/editor_text.hpp"
#include "app/tasks/file_tasks.hpp"
#include "app/tasks/project_tasks.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"
#include "storage/document_files.hpp"
#include "storage/layout.hpp"

namespace varnolith::update {
namespace {

// Joined to the project's data folder when archiving, so an archived file stays within the
// project.
constexpr const char* invalid_archive_folder = "invalid_archive";

// Paths are compared as written, without asking the file system: "a/./b.yaml" and "a/b.yaml" count
// as two different files.
bool is_listed(const App& app, const std::filesystem::path& path) {
    return std::any_of(app.invalid_files.begin(), app.invalid_files.end(),
                       [&](const InvalidItemFile& f) { return f.path == path; });
}

// After a save, archive or delete: the entry goes, and the dialog with the last one.
void forget_handled_file(App& app, const std::filesystem::path& path) {
    // Erasing a path that is no longer listed does nothing, so a result may arrive after the entry
    // has already gone.
    std::erase_if(app.invalid_files, [&](const InvalidItemFile& f) { return f.path == path; });
    if (app.invalid_files.empty()) app.invalid_files_open = false;
}

Task on(App& app, msg::ShowInvalidFiles, const UpdateContext&) {
    app.invalid_files_open = true;
    return Task::none();
}

// The list itself is kept, so the dialog can be shown again with the same files; the editor starts
// over.
Task on(App& app, msg::CloseInvalidFiles, const UpdateContext&) {
    app.invalid_files_open = false;
    reset_invalid_file_editor(app.invalid_file_editor);
    return Task::none();
}

// The text is read from disk at the moment of the click. When that fails, the editor is not
// touched, so a file already open in it stays there.
Task on(App& app, msg::EditInvalidFile m, const UpdateContext& ctx) {
    auto text = read_document_text(m.path);
    if (!text) {
        notify(app, ctx, "Failed to read file for editing", ToastLevel::Error);
        return Task::none();
    }
    open_invalid_file_editor(app.invalid_file_editor, std::move(m.path), *std::move(text));
    return Task::none();
}

Task on(App& app, msg::CancelInvalidFileEdit, const UpdateContext&) {
    close_invalid_file_editor(app.invalid_file_editor);
    return Task::none();
}

Task on(App& app, msg::InvalidFileEdited m, const UpdateContext&) {
    app.invalid_file_editor.content.apply(m.action);
    return Task::none();
}

// The message names no file: the path comes from the editor, and the text is taken as it stands
// when this message is handled.
Task on(App& app, msg::SaveInvalidFile, const UpdateContext&) {
    const InvalidFileEditor& editor = app.invalid_file_editor;
    if (!editor.open_path || !app.project_path) return Task::none();
    return tasks::save_file_contents_task(data_folder(*app.project_path), *editor.open_path,
                                          editor_text(editor.content));
}

// On failure both the list entry and the editor stay, so the typed text is still there to save
// again.
Task on(App& app, msg::InvalidFileSaved m, const UpdateContext& ctx) {
    if (!m.result) {
        notify(app, ctx, "Failed to save file: " + m.result.error(), ToastLevel::Error);
        return Task::none();
    }
    forget_handled_file(app, *m.result);
    // Another file opened while the save ran keeps its editor and its unsaved text.
    if (app.invalid_file_editor.open_path == *m.result)
        close_invalid_file_editor(app.invalid_file_editor);
    notify(app, ctx, "File saved. Reloading project...", ToastLevel::Success);
    // The project may have been closed while the save was running; then there is nothing to
    // reload.
    if (!app.project_path) return Task::none();
    app.project_loading = true;
    return tasks::load_project_task(*app.project_path, ctx.clock.now());
}

// Archive and delete act only on a file the dialog lists: a click that arrives after a reload
// took the file off the list (it reads again) must not move or remove a good item file.
Task on(App& app, msg::ArchiveInvalidFile m, const UpdateContext&) {
    if (!app.project_path || !is_listed(app, m.path)) return Task::none();
    const std::filesystem::path data = data_folder(*app.project_path);
    return tasks::move_file_task(data, std::move(m.path), data / invalid_archive_folder);
}

// The path comes from the result, not from the dialog's current state, which may have changed
// while the move was running.
Task on(App& app, msg::InvalidFileArchived m, const UpdateContext& ctx) {
    if (!m.result) {
        notify(app, ctx, "Failed to archive file: " + m.result.error(), ToastLevel::Error);
        return Task::none();
    }
    forget_handled_file(app, *m.result);
    notify(app, ctx, "File archived", ToastLevel::Success);
    return Task::none();
}

// Nothing is deleted yet: the confirm dialog holds the `DeleteInvalidFile` message that does it.
Task on(App& app, msg::DeleteInvalidFileRequested m, const UpdateContext&) {
    if (!is_listed(app, m.path)) return Task::none();
    // The question has to be built before `m.path` is moved into the confirm message below.
    std::string question =
        "Are you sure you want to delete \"" + invalid_file_display_name(m.path) + "\"?";
    show_confirm_dialog_labelled(
        app.confirm_dialog, "Delete File", std::move(question), "This action cannot be undone.",
        std::make_shared<const Message>(msg::DeleteInvalidFile{std::move(m.path)}));
    return Task::none();
}

// The list is checked a second time, since the file may have left it while the question was on
// screen.
Task on(App& app, msg::DeleteInvalidFile m, const UpdateContext&) {
    if (!app.project_path || !is_listed(app, m.path)) return Task::none();
    return tasks::remove_file_task(data_folder(*app.project_path), std::move(m.path));
}

Task on(App& app, msg::InvalidFileDeleted m, const UpdateContext& ctx) {
    if (!m.result) {
        notify(app, ctx, "Failed to delete file: " + m.result.error(), ToastLevel::Error);
        return Task::none();
    }
    forget_handled_file(app, *m.result);
    notify(app, ctx, "File deleted", ToastLevel::Success);
    return Task::none();
}

Task on(App& app, msg::InvalidFileSelected m, const UpdateContext&) {
    toggle_invalid_file_selection(app.invalid_file_editor, m.path);
    return Task::none();
}

}  // namespace

// The message's type picks the `on` overload. It is handed over as an rvalue, so handlers that
// take it by value can move its path onward.
std::optional<Task> area(AreaTag<msg::invalid_files::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::invalid_files::Any>(
        message, [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
