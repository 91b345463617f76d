#pragma once

// Taking an item out of the open project: deleting its file, or moving it to the archive.

#include <string>
#include <string_view>

namespace varnolith {

struct App;
struct UpdateContext;

// The title of the first issue, bug or epic with the ID; the ID itself when none has it.
std::string item_title_for_confirm(const App& app, const std::string& id);

// The application's own removal of the item open in the editor closes the editor, so the
// watcher's report of that removal raises no conflict.
void close_editor_after_removal(App& app, std::string_view id);

// Deletes the first issue, bug or epic with the ID. A failed delete keeps the item in its list
// and says so; a file already gone counts as deleted. False when no list held the ID.
bool delete_item(App& app, const UpdateContext& ctx, const std::string& id);

}  // namespace varnolith
