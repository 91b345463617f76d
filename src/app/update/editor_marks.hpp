#pragma once

// The item editor's mark of which version of its file was loaded, kept current after our saves.

namespace varnolith {

struct App;

// Stores the modification time of `App.editor_file_path` in `App.editor_file_modified`, so the
// mark names the version the editor itself just wrote. Without a path, or when the time cannot be
// read (the file vanished), the mark stays as it was.
void refresh_after_save(App& app);

}  // namespace varnolith
