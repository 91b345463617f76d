/*
 * Puts the files view and the notes view back to their unloaded state by clearing fields of `App`
 * in place. Both functions change only memory: they start no load and cancel none that is running.
 * Instead they raise generation counters, so that an answer to an earlier request can be told from
 * an answer to a later one.
 */
#include "app/state/view_resets.hpp"

#include "app/state/app.hpp"

namespace varnolith {

void reset_files_view(App& app) {
    app.file_filter.clear();
    app.file_tree.reset();
    app.expanded_file_folders.clear();
    app.open_file_path.reset();
    // Unsaved editor text is dropped here without a question, so a caller that wants to keep it
    // has to save it first.
    app.file_editor = ui::EditorContent{};
    app.file_saved_text.reset();
    app.file_tree_error.reset();
    app.file_read_error.reset();
    app.file_tree_loading = false;
    app.file_loading = false;
    app.file_saving = false;
    app.file_details.reset();
    // Answers to the previous project's requests no longer match.
    ++app.file_tree_generation;
    ++app.file_open_generation;
}

void reset_notes_view(App& app) {
    app.notes_filter.clear();
    app.notes_tree.reset();
    app.expanded_note_folders.clear();
    app.open_note_path.reset();
    app.note_editor = ui::EditorContent{};
    app.note_text.reset();
    app.note_saved_text.reset();
    app.notes_error.reset();
    app.note_read_error.reset();
    app.notes_loading = false;
    app.note_loading = false;
    app.note_saving = false;
    app.note_edit_mode = false;
    app.dragged_note.reset();
    app.note_drop_target.reset();
    app.note_preview.reset();
    ++app.note_text_generation;
}

}  // namespace varnolith
