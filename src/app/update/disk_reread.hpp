#pragma once

// Applying what the project's file watcher reports, and rereading the whole project.

#include "watcher/file_change.hpp"

namespace varnolith {

struct App;
struct UpdateContext;

// Replaces what changed with the version on disk; a flow file's flows are read again as opening
// reads them. An item file that vanished or no longer reads leaves its list; for the item open
// in the editor it raises a conflict instead and its listed copy stays, so "Keep My Changes" can
// write it back. The open item's inputs the user has not edited follow the disk; unsaved edits
// met by a later `updated_at` raise a conflict.
void handle_files_changed(App& app, const UpdateContext& ctx, const FileChange& change);

// Reads the project as opening it does: project.yaml, the flows, the items, the assignee, label
// and sprint lists replace the state's; files that do not read are listed as invalid. The open
// item is handled as a watcher report of its file would be.
void reload_project(App& app, const UpdateContext& ctx);

}  // namespace varnolith
