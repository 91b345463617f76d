#pragma once

// Where an item's files live inside a data folder, and the one check that a name taken from a
// file (an item id, a channel alias, a file name) is a single plain path component before it
// becomes part of a path.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "models/project/project_lists.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

// Not empty, no '/', '\\', NUL or other control character, not "." or "..", no leading '.'.
bool is_plain_component(std::string_view name);

// The refusal names what the text was for ("item id", "channel alias" ...).
Result<void, StorageError> check_plain_component(std::string_view name, std::string_view what);

// `<base>/<folder>/epics` (issues, bugs, notes). Only joins; the channel folder name comes from
// channels.yaml, so a name that is not one plain component is refused.
using FolderResult = Result<std::filesystem::path, StorageError>;
FolderResult epics_folder(const std::filesystem::path& base, std::string_view folder);
FolderResult issues_folder(const std::filesystem::path& base, std::string_view folder);
FolderResult bugs_folder(const std::filesystem::path& base, std::string_view folder);
FolderResult notes_folder(const std::filesystem::path& base, std::string_view folder);

// The alias of the first channel whose id is `channel_id`; "default" when the id is absent or
// names no channel.
std::string channel_folder_for(std::span<const Channel> channels,
                               const std::optional<std::string>& channel_id);

// The last component when it is a normal, UTF-8 name; "file" otherwise.
std::string file_name_or_default(const std::filesystem::path& path);

}  // namespace varnolith
