/*
 * Runs the notes: listing, opening, editing, saving, creating, renaming, moving and deleting them.
 * Handlers change the state and return tasks, whose outcomes come back as messages that notify
 * and, where the tree changed, load it again. Listing, reading and saving each have a request
 * counter, and an answer whose project or number is no longer current does not touch the state it
 * was meant for. Deleting, moving and discarding edits first pass through a dialog that holds the
 * next message. After a handled message, `area` refreshes the preview.
 */
#include <memory>
#include <system_error>
#include <utility>

#include "app/message/notes.hpp"
#include "app/state/app.hpp"
#include "app/state/confirm_dialog.hpp"
#include "app/state/note_state.hpp"
#include "app/tasks/file_tree_tasks.hpp"
#include "app/tasks/note_tasks.hpp"
#include "app/tasks/task_support.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"
#include "models/text_helpers.hpp"
#include "storage/beneath.hpp"
#include "storage/layout.hpp"

namespace varnolith::update {
namespace {

namespace fs = std::filesystem;

// The store words several failures with the notification's own opening: shown once.
void notify_failure(App& app, const UpdateContext& ctx, std::string_view action,
                    const std::string& error) {
    // For the action "Failed to save note" the error "disk full" is shown as "Failed to save note:
    // disk full"; an error that already starts with those words and the colon is shown as it is.
    const std::string prefix = std::string(action) + ": ";
    notify(app, ctx, error.starts_with(prefix) ? error : prefix + error, ToastLevel::Error);
}

// Goes through a LoadNotes message, so a reload passes the same checks and takes a new request
// number like any other listing.
Task reload_notes() { return tasks::ready_task(msg::LoadNotes{}); }

// The message is built with its paths when the question is asked, and waits in the dialog until it
// is answered.
std::shared_ptr<const Message> pending(Message message) {
    return std::make_shared<const Message>(std::move(message));
}

// With no open path, the answer to a read or save still running no longer matches and is not
// applied to the state.
void close_open_note(App& app) {
    app.open_note_path.reset();
    clear_note_selection(app);
}

// Gives an empty path when no project is open, so callers need no test before they dereference.
fs::path project_of(const App& app) { return app.project_path.value_or(fs::path()); }

Task open_note(App& app, fs::path path) {
    app.note_edit_mode = false;
    // The clear comes before the new path and the loading flag are set, so it cannot undo them.
    clear_note_selection(app);
    // Copied here because the read task below takes the path itself.
    app.open_note_path = path;
    app.note_loading = true;
    // The raised number makes an earlier read stale even when it was for this same path.
    return tasks::read_note_task(project_of(app), std::move(path), ++app.note_read_request);
}

// The heading of a new note: the name as typed without any trailing ".md".
std::string new_note_text(std::string_view name) {
    while (name.ends_with(".md")) name.remove_suffix(3);
    // From "plan.md.md" the loop above leaves "plan", so the note starts with "# plan" and an
    // empty line.
    return "# " + std::string(name) + "\n\n";
}

// Checks the name afresh instead of relying on `dialog.error`, and asks for a project because
// creating a note dereferences its path.
bool can_create(const App& app, const NoteDialogState& dialog) {
    return app.project_path && !trim_unicode(dialog.name).empty() && !note_name_error(dialog.name);
}

Task on(App& app, msg::RefreshNotes, const UpdateContext& ctx) {
    return ctx.redispatch(app, msg::LoadNotes{});
}

Task on(App& app, msg::LoadNotes, const UpdateContext&) {
    if (!app.project_path) return Task::none();
    auto folder = current_notes_folder(app);
    if (!folder) {
        // No listing starts here, so `notes_loading` is left alone.
        app.notes_error = folder.error();
        return Task::none();
    }
    // A folder that cannot be made (a linked channel folder on the way) fails the listing with
    // its reason.
    const fs::path data = data_folder(*app.project_path);
    if (const auto relative = relative_below(data, *folder))
        (void)make_folders_beneath(data, *relative);
    app.notes_loading = true;
    app.notes_error.reset();
    return tasks::list_notes_task(*app.project_path, std::move(*folder), ++app.notes_list_request);
}

Task on(App& app, msg::NotesLoaded m, const UpdateContext&) {
    // An overtaken answer returns before the loading flag is cleared, because the newer listing
    // has yet to answer.
    if (m.project != app.project_path || m.request != app.notes_list_request) return Task::none();
    app.notes_loading = false;
    if (!m.result) {
        // The tree from the last good listing stays in place beside the error.
        app.notes_error = std::move(m.result).error();
        return Task::none();
    }
    app.notes_tree = std::move(*m.result);
    app.notes_error.reset();
    return Task::none();
}

Task on(App& app, msg::NotesFilterChanged m, const UpdateContext&) {
    app.notes_filter = std::move(m.text);
    return Task::none();
}

Task on(App& app, msg::ToggleNoteFolder m, const UpdateContext&) {
    toggle_note_folder(app, m.path);
    return Task::none();
}

Task on(App& app, msg::OpenNote m, const UpdateContext&) {
    // Without unsaved edits the note opens at once. Otherwise the path waits in OpenNoteConfirmed,
    // which opens it without asking again.
    if (!note_has_unsaved_changes(app)) return open_note(app, std::move(m.path));
    const std::string name = entry_name_or(app.open_note_path.value_or(fs::path()), "this note");
    show_confirm_dialog(app.confirm_dialog, "Unsaved Changes",
                        "\"" + name + "\" has unsaved changes. Discard them?",
                        pending(msg::OpenNoteConfirmed{std::move(m.path)}));
    return Task::none();
}

Task on(App& app, msg::OpenNoteConfirmed m, const UpdateContext&) {
    return open_note(app, std::move(m.path));
}

Task on(App& app, msg::NoteContentLoaded m, const UpdateContext&) {
    // The path alone would not do: opening the same note twice gives two reads with one path, and
    // only the number tells the newer one.
    if (m.project != app.project_path || m.path != app.open_note_path ||
        m.request != app.note_read_request)
        return Task::none();
    app.note_loading = false;
    if (!m.result) {
        app.note_read_error = std::move(m.result).error();
        return Task::none();
    }
    // The saved text, the editor and the note text all start out equal. The move comes last
    // because it leaves the result without its text.
    app.note_saved_text = *m.result;
    app.note_editor = ui::EditorContent(*m.result);
    set_note_text(app, std::move(*m.result));
    return Task::none();
}

Task on(App& app, msg::OpenNewNoteDialog m, const UpdateContext&) {
    open_note_dialog(app.new_note_dialog, std::move(m.parent));
    return Task::none();
}

Task on(App& app, msg::OpenNewFolderDialog m, const UpdateContext&) {
    open_note_dialog(app.new_folder_dialog, std::move(m.parent));
    return Task::none();
}

Task on(App& app, msg::NewNoteNameChanged m, const UpdateContext&) {
    // The error is worked out before the name is moved out of the message.
    app.new_note_dialog.error = note_name_error(m.name);
    app.new_note_dialog.name = std::move(m.name);
    return Task::none();
}

Task on(App& app, msg::NewFolderNameChanged m, const UpdateContext&) {
    app.new_folder_dialog.error = note_name_error(m.name);
    app.new_folder_dialog.name = std::move(m.name);
    return Task::none();
}

Task on(App& app, msg::FolderRenameChanged m, const UpdateContext&) {
    // Checked without the white space around it, as RenameFolder trims the name before it uses it;
    // the field keeps what was typed.
    app.folder_dialog.error = note_name_error(trim_unicode(m.name));
    app.folder_dialog.name = std::move(m.name);
    return Task::none();
}

Task on(App& app, msg::CloseNewNoteDialog, const UpdateContext&) {
    reset_note_dialog(app.new_note_dialog);
    return Task::none();
}

Task on(App& app, msg::CloseNewFolderDialog, const UpdateContext&) {
    reset_note_dialog(app.new_folder_dialog);
    return Task::none();
}

Task on(App& app, msg::CreateNote, const UpdateContext& ctx) {
    NoteDialogState& dialog = app.new_note_dialog;
    if (!can_create(app, dialog)) return Task::none();
    auto folder = current_notes_folder(app);
    // This failure returns before the reset below, so the dialog keeps the typed name.
    if (!folder) {
        notify_failure(app, ctx, "Failed to create note", folder.error());
        return Task::none();
    }
    // The path and the heading both come from the dialog, so they are made before it is reset.
    fs::path path = note_file_name(dialog, *folder);
    std::string text = new_note_text(dialog.name);
    reset_note_dialog(dialog);
    return tasks::create_note_task(*app.project_path, std::move(*folder), std::move(path),
                                   std::move(text));
}

Task on(App& app, msg::NoteCreated m, const UpdateContext& ctx) {
    if (!m.result) {
        notify_failure(app, ctx, "Failed to create note", m.result.error());
        return Task::none();
    }
    notify(app, ctx, "Note created", ToastLevel::Success);
    // The note exists and success has been told either way, but it is opened only while the
    // project it was made in is still the open one.
    if (m.project != app.project_path) return Task::none();
    std::vector<Task> next;
    next.push_back(reload_notes());
    // Sent as OpenNote and not opened directly, so unsaved edits in the current note still bring
    // up the question. The sequence puts the reload message ahead of it.
    next.push_back(tasks::ready_task(msg::OpenNote{std::move(*m.result)}));
    return Task::sequence(std::move(next));
}

Task on(App& app, msg::CreateFolder, const UpdateContext& ctx) {
    NoteDialogState& dialog = app.new_folder_dialog;
    if (!can_create(app, dialog)) return Task::none();
    auto folder = current_notes_folder(app);
    if (!folder) {
        notify_failure(app, ctx, "Failed to create folder", folder.error());
        return Task::none();
    }
    // Taken from the dialog before the reset, as for a new note.
    fs::path path = note_dialog_target_path(dialog, *folder);
    reset_note_dialog(dialog);
    return tasks::create_note_folder_task(std::move(*folder), std::move(path));
}

Task on(App& app, msg::FolderCreated m, const UpdateContext& ctx) {
    if (!m.result) {
        notify_failure(app, ctx, "Failed to create folder", m.result.error());
        return Task::none();
    }
    notify(app, ctx, "Folder created", ToastLevel::Success);
    return reload_notes();
}

Task on(App& app, msg::OpenFolderDialog m, const UpdateContext&) {
    open_folder_dialog(app.folder_dialog, std::move(m.path));
    return Task::none();
}

Task on(App& app, msg::CloseFolderDialog, const UpdateContext&) {
    reset_folder_dialog(app.folder_dialog);
    return Task::none();
}

Task on(App& app, msg::RenameFolder, const UpdateContext&) {
    FolderDialogState& dialog = app.folder_dialog;
    const std::string name(trim_unicode(dialog.name));
    // An empty, unchanged or refused name, or a missing path, starts nothing and leaves the dialog
    // as it is.
    if (name.empty() || !folder_name_changed(dialog) || !dialog.path || note_name_error(name))
        return Task::none();
    fs::path path = *dialog.path;
    reset_folder_dialog(dialog);
    return tasks::rename_note_entry_task(notes_folder_holding(app, path), std::move(path), name);
}

Task on(App& app, msg::FolderRenamed m, const UpdateContext& ctx) {
    if (!m.result) {
        notify_failure(app, ctx, "Failed to rename folder", m.result.error());
        return Task::none();
    }
    notify(app, ctx, "Folder renamed", ToastLevel::Success);
    // The open note lay under the folder's old path, so it is closed instead of being followed to
    // the new name.
    if (app.open_note_path && path_within(*app.open_note_path, m.source)) close_open_note(app);
    return reload_notes();
}

Task on(App& app, msg::DeleteFolderRequested m, const UpdateContext&) {
    reset_folder_dialog(app.folder_dialog);
    const std::string name = entry_name_or(m.path, "this folder");
    show_confirm_dialog_labelled(
        app.confirm_dialog, "Delete Folder",
        "Are you sure you want to delete \"" + name + "\" and all its contents?",
        "This action cannot be undone. All files and subfolders will be permanently deleted.",
        pending(msg::DeleteNotePathConfirmed{std::move(m.path)}));
    return Task::none();
}

// Notes and folders end in the same DeleteNotePathConfirmed; only the wording of the question
// differs.
Task on(App& app, msg::DeleteNoteRequested m, const UpdateContext&) {
    const std::string name = entry_name_or(m.path, "this note");
    show_confirm_dialog_labelled(
        app.confirm_dialog, "Delete Note", "Are you sure you want to delete \"" + name + "\"?",
        "This action cannot be undone.", pending(msg::DeleteNotePathConfirmed{std::move(m.path)}));
    return Task::none();
}

Task on(App& app, msg::DeleteNotePathConfirmed m, const UpdateContext&) {
    // Worked out in a statement of its own because the call below moves the path away, and the
    // arguments of a call have no fixed order.
    fs::path folder = notes_folder_holding(app, m.path);
    return tasks::delete_note_entry_task(std::move(folder), std::move(m.path));
}

Task on(App& app, msg::NoteDeleted m, const UpdateContext& ctx) {
    if (m.error) {
        notify_failure(app, ctx, "Failed to delete note", *m.error);
        return Task::none();
    }
    notify(app, ctx, "Note deleted", ToastLevel::Success);
    // Only the note that went with the deleted entry closes; any other keeps its edits.
    if (app.open_note_path && path_within(*app.open_note_path, m.path)) close_open_note(app);
    return reload_notes();
}

Task on(App& app, msg::NoteDragStart m, const UpdateContext&) {
    app.dragged_note = std::move(m.path);
    // A target left from an earlier drag is dropped, so a drop without any hovering moves nothing.
    app.note_drop_target.reset();
    return Task::none();
}

Task on(App& app, msg::NoteDragOver m, const UpdateContext&) {
    if (!app.dragged_note) return Task::none();
    // While `a/b` is dragged, `a` is refused as its parent and `a/b/c` as a place inside it.
    const fs::path& dragged = *app.dragged_note;
    // A drop there would leave the entry where it is or put a folder inside itself.
    if (m.path == dragged.parent_path() || path_within(m.path, dragged)) return Task::none();
    app.note_drop_target = std::move(m.path);
    return Task::none();
}

Task on(App& app, msg::NoteDragLeave, const UpdateContext&) {
    app.note_drop_target.reset();
    return Task::none();
}

Task on(App& app, msg::NoteDrop, const UpdateContext& ctx) {
    // Both are emptied as they are read, so the drag is over even when the drop had no target.
    std::optional<fs::path> source = std::exchange(app.dragged_note, std::nullopt);
    std::optional<fs::path> target = std::exchange(app.note_drop_target, std::nullopt);
    if (!source || !target) return Task::none();
    return ctx.redispatch(app, msg::MoveNoteRequested{std::move(*source), std::move(*target)});
}

Task on(App& app, msg::MoveNoteRequested m, const UpdateContext&) {
    // The question is put together before the paths are moved into the waiting message.
    const std::string message = "Move \"" + entry_name_or(m.source, "this item") + "\" to \"" +
                                entry_name_or(m.target, "the target folder") + "\"?";
    show_confirm_dialog(app.confirm_dialog, "Move Item", message,
                        pending(msg::MoveNoteConfirmed{std::move(m.source), std::move(m.target)}));
    return Task::none();
}

Task on(App& app, msg::MoveNoteConfirmed m, const UpdateContext&) {
    // Found before the source path is moved into the task, as for a delete.
    fs::path folder = notes_folder_holding(app, m.source);
    return tasks::move_note_entry_task(std::move(folder), std::move(m.source), std::move(m.target));
}

Task on(App& app, msg::NoteMoved m, const UpdateContext& ctx) {
    if (!m.result) {
        notify_failure(app, ctx, "Failed to move item", m.result.error());
        return Task::none();
    }
    notify(app, ctx, "Item moved", ToastLevel::Success);
    // Whatever lay inside the moved entry follows it; a read still running asked the old path.
    const FollowedMove followed = follow_moved_note_entry(app, m.source, *m.result);
    std::vector<Task> next;
    // A read that is still running is started again at the new path, and the raised number makes
    // its old answer stale. `followed.note` has to mean that a note is open, since the path is
    // dereferenced without a test.
    if (followed.note && app.note_loading)
        next.push_back(
            tasks::read_note_task(project_of(app), *app.open_note_path, ++app.note_read_request));
    // The same holds for a file still being opened, which has a counter of its own.
    if (followed.file && app.file_loading)
        next.push_back(tasks::open_file_task(*app.open_file_path, ++app.file_open_generation));
    next.push_back(reload_notes());
    // A batch and not a sequence: the reads and the listing do not wait for one another.
    return Task::batch(std::move(next));
}

Task on(App& app, msg::ToggleNoteEditMode, const UpdateContext&) {
    if (app.note_edit_mode) {
        // Leaving edit mode this way discards unsaved edits: the saved text goes back into both
        // the editor and the note text.
        if (note_has_unsaved_changes(app) && app.note_saved_text) {
            app.note_editor = ui::EditorContent(*app.note_saved_text);
            set_note_text(app, app.note_saved_text);
        }
        app.note_edit_mode = false;
        return Task::none();
    }
    // Editing starts from the current note text; without any, the editor keeps the content it had.
    if (app.note_text) app.note_editor = ui::EditorContent(*app.note_text);
    app.note_edit_mode = true;
    return Task::none();
}

Task on(App& app, msg::NoteEditorEdited m, const UpdateContext&) {
    app.note_editor.apply(m.action);
    // The note text is read back from the editor after each action, so the two agree by the time
    // `area` refreshes the preview.
    set_note_text(app, app.note_editor.text());
    return Task::none();
}

Task on(App& app, msg::SaveNote, const UpdateContext&) {
    if (!app.open_note_path) return Task::none();
    app.note_saving = true;
    const fs::path& path = *app.open_note_path;
    // The task gets the editor's text as it is now; anything typed later is not part of this save.
    return tasks::save_note_task(project_of(app), notes_folder_holding(app, path), path,
                                 app.note_editor.text(), ++app.note_save_request);
}

Task on(App& app, msg::NoteSaved m, const UpdateContext& ctx) {
    // A save of a note that is no longer open changes nothing here: its outcome is still told.
    const bool current = m.project == app.project_path && m.path == app.open_note_path &&
                         m.request == app.note_save_request;
    // With two saves of a note running, the answer to the first leaves the flag on and only the
    // newest clears it.
    if (current) app.note_saving = false;
    if (m.error) {
        notify_failure(app, ctx, "Failed to save note", *m.error);
        return Task::none();
    }
    notify(app, ctx, "Note saved", ToastLevel::Success);
    if (!current) return Task::none();
    // What was typed while the save ran is not on disk: it stays unsaved, and in the editor.
    app.note_saved_text = std::move(m.text);
    // Edit mode ends only when nothing unsaved is left, so typing during a save is not interrupted
    // by its success.
    if (!note_has_unsaved_changes(app)) app.note_edit_mode = false;
    return Task::none();
}

}  // namespace

std::optional<Task> area(AreaTag<msg::notes::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    auto task =
        apply_arms<msg::notes::Any>(message, [&](auto&& m) { return on(app, std::move(m), ctx); });
    // Done here once for all the handlers, so a new one that changes the note's text needs no call
    // of its own.
    if (task) refresh_note_preview(app);
    return task;
}

}  // namespace varnolith::update
