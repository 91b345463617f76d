#pragma once

// Filling the item editor from an item, and what counts as unsaved in it.

#include <string_view>

#include "app/state/work_item.hpp"

namespace varnolith {

struct App;

// The title, description, additional-details and AI-agent-support editors, the skills and the
// environment inputs from the item (empty where its kind has no such field). Which item is open,
// the marks, the link inputs and the section flags are left alone.
void restore_external_version(App& app, const WorkItem& item);

// Opens the item in the editor: filled from the item when a list holds it, its `updated_at` as
// the loaded mark, and its file and that file's time when a channel folder holds one.
void open_item_in_editor(App& app, std::string_view id);

// The title or the description differs from its saved copy beyond surrounding white space.
bool has_unsaved_editor_changes(const App& app);

}  // namespace varnolith
