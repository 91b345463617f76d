#pragma once

// Protection of the item open in the editor against changes made to its file from outside.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/state/work_item.hpp"
#include "models/time.hpp"

namespace varnolith {

struct App;

// Called before every save that starts from the editor. True when a conflict is pending for
// this item, either already or because its file changed since the editor last saw it (a newer
// modification time, or without one a later `updated_at`); the conflict is then stored and the
// caller must change and save nothing.
bool check_external_modification(App& app, std::string_view item_id,
                                 const std::filesystem::path& data_folder, Timestamp now);

// The lines that tell the user how the external version differs from what the editor holds.
std::vector<std::string> describe_item_changes(const App& app, const WorkItem& external);

// Stores a conflict for the item open in the editor with `external` as the version on disk.
void raise_conflict(App& app, const WorkItem& external);

// The first issue, bug or epic file with the ID that exists in a channel folder (in that order
// within each folder), read. `readable_only`: a file that fails to read is passed over rather
// than taken as the answer.
struct FoundItemFile {
    bool exists = false;
    std::optional<WorkItem> item;  // none when the file that exists did not read
};
FoundItemFile find_item_file_any_kind(const std::filesystem::path& data_folder,
                                      std::string_view item_id, bool readable_only);

}  // namespace varnolith
