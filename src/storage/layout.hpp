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
// A channel folder that is a symbolic link is refused: nothing is made through it.
Result<void, StorageError> create_channel_folders(const std::filesystem::path& base,
                                                  std::string_view folder);

}  // namespace varnolith
