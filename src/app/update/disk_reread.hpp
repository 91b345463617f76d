#pragma once

// Applying what the project's file watcher reports, and rereading the whole project.

#include "watcher/file_change.hpp"

namespace varnolith {

struct App;
struct UpdateContext;

// Replaces what changed with the version on disk, as opening the project would show it: every
// channel folder's file of a reported item or flow ID is read. An item file that vanished
// leaves its list; one that no longer reads leaves it too and is listed as invalid at once. For
// the item open in the editor either raises a conflict instead, saying which, and its listed
// copy stays, so "Keep My Changes" can write it back. The open item's inputs the user has not
// edited follow the disk; unsaved edits met by a later `updated_at` raise a conflict.
void handle_files_changed(App& app, const UpdateContext& ctx, const FileChange& change);

// Reads the project as opening it does: project.yaml, the flows, the items, the assignee, label
// and sprint lists replace the state's; files that do not read are listed as invalid. The open
// item is handled as a watcher report of its file would be.
void reload_project(App& app, const UpdateContext& ctx);

}  // namespace varnolith
