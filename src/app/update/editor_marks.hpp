#pragma once

// The item editor's mark of which version of its file was loaded, kept current after our saves.

#include <string_view>

#include "models/time.hpp"

namespace varnolith {

struct App;

// Stores the modification time of `App.editor_file_path` in `App.editor_file_modified`, so the
// mark names the version the editor itself just wrote. Without a path, or when the time cannot be
// read (the file vanished), the mark stays as it was.
void refresh_after_save(App& app);

// After the application itself wrote item `id` stamped `saved_at`: when that item is open in the
// editor, its marks move onto the write (never back), so the watcher's report of it is not taken
// for an outside change.
void mark_own_write(App& app, std::string_view id, Timestamp saved_at);

// Closes the editor: no item open, no marks of a loaded file, no pending conflict.
void clear_editor_marks(App& app);

// Closes the editor and forgets its saved title and description, dropping unsaved edits and the
// skill and link typed but not added.
void discard_item_editor(App& app);

}  // namespace varnolith
