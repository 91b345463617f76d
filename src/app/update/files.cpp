/*
 * Loads the project's file tree, and opens, edits and saves one file at a time through background
 * tasks. Loading a tree and opening a file each raise a counter and pass the new value along; the
 * answer is applied when its path and number still match, so a slow answer cannot overwrite a
 * newer choice. Saving reuses the number of the open request, which ties its answer to that
 * opening of the file. `file_saved_text` is the text last read or written, and saving requires it.
 */
#include <memory>
#include <utility>

#include "app/message/files.hpp"
#include "app/state/app.hpp"
#include "app/state/file_view_state.hpp"
#include "app/tasks/file_tree_tasks.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"

namespace varnolith::update {
namespace {

Task on(App& app, msg::LoadFileTree, const UpdateContext&) {
    if (!app.project_path) return Task::none();
    app.file_tree_loading = true;
    app.file_tree_error.reset();
    // With two loads started as 7 and 8, the answer to 7 is dropped and `file_tree_loading` stays
    // set until 8 answers.
    return tasks::load_file_tree_task(*app.project_path, ++app.file_tree_generation);
}

Task on(App& app, msg::RefreshFileTree, const UpdateContext& ctx) {
    return ctx.redispatch(app, msg::LoadFileTree{});
}

Task on(App& app, msg::FileTreeLoaded m, const UpdateContext&) {
    // A tree of another project, or one a later load overtook, is not shown.
    if (app.project_path != m.project || m.generation != app.file_tree_generation)
        return Task::none();
    app.file_tree_loading = false;
    if (!m.result) {
        app.file_tree_error = std::move(m.result).error();
        return Task::none();
    }
    // The root's path is read before the tree is moved out of `m.result`. Inserting it makes the
    // root start expanded.
    app.expanded_file_folders.insert((*m.result)->root.path);
    app.file_tree = std::move(*m.result);
    app.file_tree_error.reset();
    return Task::none();
}

Task on(App& app, msg::FileFilterChanged m, const UpdateContext&) {
    app.file_filter = std::move(m.text);
    return Task::none();
}

Task on(App& app, msg::ToggleFileTreeFolder m, const UpdateContext&) {
    toggle_file_folder(app, m.path);
    return Task::none();
}

Task on(App& app, msg::OpenFile m, const UpdateContext&) {
    // The question carries the same message with `discard_unsaved` set, so confirming it comes
    // back here and passes this check instead of asking again. Until then the open file and its
    // edits are untouched.
    if (!m.discard_unsaved && file_has_unsaved_changes(app)) {
        show_confirm_dialog_labelled(
            app.confirm_dialog, "Unsaved Changes",
            "You have unsaved changes. Are you sure you want to discard them?",
            std::string(unsaved_file_label),
            std::make_shared<const Message>(msg::OpenFile{std::move(m.path), true}));
        return Task::none();
    }
    clear_file_selection(app);
    app.file_editor = ui::EditorContent{};
    // Copied, since the path itself is moved into the task below.
    app.open_file_path = m.path;
    app.file_loading = true;
    return tasks::open_file_task(std::move(m.path), ++app.file_open_generation);
}

bool answers_open_request(const App& app, const std::filesystem::path& path,
                          std::uint64_t generation) {
    return app.open_file_path == path && generation == app.file_open_generation;
}

Task on(App& app, msg::FileContentLoaded m, const UpdateContext&) {
    if (!answers_open_request(app, m.path, m.generation)) return Task::none();
    app.file_loading = false;
    if (!m.result) {
        app.file_read_error = std::move(m.result).error();
        return Task::none();
    }
    // The editor is filled first, because the text is then moved into `file_saved_text`.
    app.file_editor = ui::EditorContent(*m.result);
    app.file_saved_text = std::move(*m.result);
    app.file_read_error.reset();
    return Task::none();
}

Task on(App& app, msg::FileDetailsLoaded m, const UpdateContext&) {
    if (!answers_open_request(app, m.path, m.generation)) return Task::none();
    app.file_loading = false;
    app.file_details = m.details;
    return Task::none();
}

Task on(App& app, msg::FileEditorEdited m, const UpdateContext&) {
    app.file_editor.apply(m.action);
    return Task::none();
}

Task on(App& app, msg::SaveFile, const UpdateContext&) {
    // Only a file open as text is saved: a path shown by its details has nothing to write.
    if (!app.open_file_path || !app.file_saved_text || app.file_saving || !app.project_path)
        return Task::none();
    app.file_saving = true;
    return tasks::write_file_task(*app.project_path, *app.open_file_path, app.file_editor.text(),
                                  app.file_open_generation);
}

Task on(App& app, msg::FileSaved m, const UpdateContext& ctx) {
    // The answer to a save of the file still open; another file's editor is left alone.
    const bool current = answers_open_request(app, m.path, m.generation) && app.file_saved_text;
    if (current) app.file_saving = false;
    if (m.error) {
        notify(app, ctx, "Failed to save file: " + *m.error, ToastLevel::Error);
        return Task::none();
    }
    // The text that was written is stored, not the editor's present text: with `ab` sent and `abc`
    // typed before the answer, `ab` is kept here and the editor still differs from it.
    if (current) app.file_saved_text = std::move(m.text);
    notify(app, ctx, "File saved", ToastLevel::Success);
    return Task::none();
}

}  // namespace

std::optional<Task> area(AreaTag<msg::files::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::files::Any>(message,
                                       [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
