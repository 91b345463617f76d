#pragma once

// The files and notes views start over when another project is installed: both load again when
// they are next shown.

namespace varnolith {

struct App;

void reset_files_view(App& app);
void reset_notes_view(App& app);

}  // namespace varnolith
