#pragma once

// Applying what the project's file watcher reports, and rereading the whole project.

#include "commands/file_change.hpp"

namespace varnolith {

struct App;
struct UpdateContext;

// Replaces what changed with the version on disk. An item file that vanished or no longer reads
// leaves its list; for the item open in the editor it raises a conflict instead and its listed
// copy stays, so "Keep My Changes" can write it back. A later `updated_at` of the open item
// raises a conflict too.
void handle_files_changed(App& app, const UpdateContext& ctx, const FileChange& change);

// Rereads project.yaml, the items (each kind whole, or kept as it was when one file fails) and
// the assignee, label and sprint lists.
void reload_project(App& app, const UpdateContext& ctx);

}  // namespace varnolith
