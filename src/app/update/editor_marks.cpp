/*
 * Moves the open editor's marks, a load time and a file modification time, forward after a write
 * of our own, and empties them when the editor closes.
 */
#include "app/update/editor_marks.hpp"

#include <filesystem>
#include <system_error>

#include "app/state/app.hpp"
#include "app/update/editor_draft.hpp"
#include "app/update/editor_fill.hpp"

namespace varnolith {

void refresh_after_save(App& app) {
    if (!app.editor_file_path) return;
    std::error_code ec;
    const auto modified = std::filesystem::last_write_time(*app.editor_file_path, ec);
    if (ec) return;
    app.editor_file_modified = modified;
}

void mark_own_write(App& app, std::string_view id, Timestamp saved_at) {
    if (app.editing_item_id != id) return;
    // A stamp that is not newer is ignored: with 10:05 loaded, a write stamped 10:03 leaves 10:05,
    // while one stamped 10:07 replaces it.
    if (!app.editor_loaded_at || *app.editor_loaded_at < saved_at) app.editor_loaded_at = saved_at;
    refresh_after_save(app);
    rebase_editor(app);
}

void clear_editor_marks(App& app) {
    app.editing_item_id.reset();
    app.editor_loaded_at.reset();
    app.editor_file_path.reset();
    app.editor_file_modified.reset();
    app.conflict.reset();
    app.editor_base.reset();
}

void discard_item_editor(App& app) {
    clear_editor_marks(app);
    drop_typed_additions(app);
    app.editor_title_loaded.clear();
    app.editor_description_loaded.clear();
}

}  // namespace varnolith
