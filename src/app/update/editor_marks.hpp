#pragma once

// The item editor's mark of which version of its file was loaded, kept current after our saves.

namespace varnolith {

struct App;

// Stores the modification time of `App.editor_file_path` in `App.editor_file_modified`, so the
// mark names the version the editor itself just wrote. Without a path, or when the time cannot be
// read (the file vanished), the mark stays as it was.
void refresh_after_save(App& app);

// Closes the editor: no item open, no marks of a loaded file, no pending conflict.
void clear_editor_marks(App& app);

// Closes the editor and forgets its saved title and description, dropping unsaved edits.
void discard_item_editor(App& app);

}  // namespace varnolith
