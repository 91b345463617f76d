#pragma once

// Repairing item files written by older versions, and the record of an item file that could not
// be loaded even after that, so the user is shown it instead of losing it silently.

#include <filesystem>
#include <optional>
#include <string>

#include "base/result.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

struct ItemMigration {
    std::optional<std::filesystem::path> backup_path;  // the copy taken before the rewrite
    std::optional<std::string> changes;                // what was changed, joined with "; "
    bool migrated = false;

    bool operator==(const ItemMigration&) const = default;
};

// Older files hold `additional_details` as one text; it becomes the block's `notes`. The file is
// copied to `<name>.yaml.bak` first and rewritten from its parsed form (header kept). A file this
// cannot repair is left as it is and the result says nothing was migrated.
Result<ItemMigration, StorageError> migrate_item_file(const std::filesystem::path& file);

struct InvalidItemFile {
    std::filesystem::path path;
    std::string item_type;  // "epic", "issue" or "bug"
    std::string error;      // display text of the first load attempt's error

    bool operator==(const InvalidItemFile&) const = default;
};

InvalidItemFile make_invalid_item_file(std::filesystem::path path, std::string item_type,
                                       const StorageError& error);

}  // namespace varnolith
