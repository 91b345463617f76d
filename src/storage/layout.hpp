#pragma once

// The hidden data folder of a project and its channel folders.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

inline constexpr std::string_view data_folder_name = ".varnolith";
inline constexpr std::size_t max_document_bytes = 10'485'760;

std::filesystem::path data_folder(const std::filesystem::path& project);

// True when `<project>/.varnolith` exists as anything (links followed).
bool is_project_folder(const std::filesystem::path& project);

// The sub-folders of the data folder that hold an epics, issues, bugs, flows, knowledge or notes
// entry, in listing order. A missing data folder has none.
Result<std::vector<std::string>, StorageError> list_channel_folders(
    const std::filesystem::path& data_folder);

// `<base>/<folder>` with epics, issues, bugs, flows, knowledge, notes and attachments in it.
// An existing channel folder that is a symbolic link is refused, as below.
Result<void, StorageError> create_channel_folders(const std::filesystem::path& base,
                                                  std::string_view folder);

// Writes and removals below the data folder go only through real folders: a channel, kind or
// archive folder that is a symbolic link would take them outside the project (reading may still
// follow it). Refuses the first folder along `relative` that is a link; a missing folder ends the
// walk, since nothing below it exists.
Result<void, StorageError> check_no_linked_folder(const std::filesystem::path& data_folder,
                                                  const std::filesystem::path& relative);

}  // namespace varnolith
