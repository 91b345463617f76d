#pragma once

// Protection of the item open in the editor against changes made to its file from outside.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/state/work_item.hpp"
#include "models/time.hpp"

namespace varnolith {

struct App;

// The field change a save from the editor is about to make; false when it declines.
using ItemEdit = std::function<bool(WorkItem&)>;

// Called before every save that starts from the editor. True when a conflict is pending for
// this item, either already or because its file changed since the editor last saw it (a newer
// modification time, or without one a later `updated_at`) and something of the user's is at
// stake: an unsaved edit in the editor, or `change` touching a field the outside writer changed.
// The conflict is then stored and the caller must change and save nothing. When nothing is at
// stake the editor and the list take the version on disk and the caller goes on. A file the
// editor knew that is gone everywhere is a deletion, never written back unasked.
bool check_external_modification(App& app, std::string_view item_id,
                                 const std::filesystem::path& data_folder, Timestamp now,
                                 const ItemEdit* change = nullptr);

// The lines that tell the user how their unsaved edits (and `pending`, the field change being
// saved) differ from the external version; fields they did not change are not shown.
std::vector<std::string> describe_item_changes(const App& app, const WorkItem& external,
                                               const std::optional<WorkItem>& pending = {});

// Stores a conflict for the item open in the editor with `external` as the version on disk.
void raise_conflict(App& app, const WorkItem& external, std::optional<WorkItem> pending = {});

// Stores the conflict of the open item's file having gone: "This issue was deleted externally."
void raise_deleted_conflict(App& app, std::string item_id, std::string_view kind_word,
                            Timestamp now, std::optional<WorkItem> pending = {});

// Stores the conflict of the open item's file existing but not reading: "{ID} could not be
// read: {error}"; only "Keep My Changes" writes over it.
void raise_unreadable_conflict(App& app, const std::string& id, const std::string& error,
                               Timestamp now);

// The first issue, bug or epic file with the ID that exists in a channel folder (in that order
// within each folder), read; an item without a channel takes the folder's. `readable_only`: a
// file that fails to read is passed over rather than taken as the answer.
struct FoundItemFile {
    bool exists = false;
    std::optional<WorkItem> item;  // none when the file that exists did not read
    std::filesystem::path file;
    std::string error;  // why it did not read
};
FoundItemFile find_item_file_any_kind(const App& app, const std::filesystem::path& data_folder,
                                      std::string_view item_id, bool readable_only);

// When the open item's file, known at opening, is gone from every channel folder or no longer
// reads, its listed copy is dropped, so nothing shows or writes it again.
void forget_item_deleted_outside(App& app);

}  // namespace varnolith
