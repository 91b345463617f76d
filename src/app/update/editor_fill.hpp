#pragma once

// Filling the item editor from an item.

#include <string_view>

#include "app/state/work_item.hpp"
#include "app/update/editor_groups.hpp"

namespace varnolith {

struct App;

// Fills one group of inputs from the item as opening it does; its saved copies too.
void fill_editor_group(App& app, EditorGroup group, const WorkItem& item);

// The title, description, additional-details and AI-agent-support editors, the skills and the
// environment inputs from the item (empty where its kind has no such field), which becomes the
// editor's base. Which item is open, the marks, the link inputs and the section flags are left
// alone.
void restore_external_version(App& app, const WorkItem& item);

// The version on disk becomes the editor's base; the groups the user has not edited show it, the
// edited ones keep the user's text.
void take_disk_version(App& app, const WorkItem& disk);

// After the application wrote the open item: its listed copy is the new base.
void rebase_editor(App& app);

// The marks move onto the version on disk: its `updated_at`, its file and that file's time.
void sync_editor_marks(App& app, const WorkItem& disk);

// Opens the item in the editor: filled from the item when a list holds it, its `updated_at` as
// the loaded mark, and its file and that file's time when a channel folder holds one.
void open_item_in_editor(App& app, std::string_view id);

}  // namespace varnolith
