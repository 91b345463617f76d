#pragma once

// The invalid-files list kept current while the project is open: a broken item file met by the
// watcher or by a write joins it at once, as opening lists it; a file that reads again leaves it.

#include <filesystem>

#include "storage/item_migration.hpp"

namespace varnolith {

struct App;

// Lists the file (replacing an older entry of the same path). A path new to the list opens the
// invalid-files dialog, as opening does.
void list_invalid_item_file(App& app, InvalidItemFile file);

// Takes the file off the list; the dialog closes when the list is left empty.
void unlist_invalid_item_file(App& app, const std::filesystem::path& path);

}  // namespace varnolith
