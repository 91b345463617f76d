#pragma once

// The label, sprint and assignee lists of a project's data folder. A missing file is an empty
// list; a file that exists but cannot be read is an error, so a damaged list is never mistaken
// for an empty one.

#include <filesystem>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "models/project/project_lists.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

Result<std::vector<Label>, StorageError> load_labels(const std::filesystem::path& data_folder);
Result<std::vector<Sprint>, StorageError> load_sprints(const std::filesystem::path& data_folder);
Result<std::vector<Assignee>, StorageError> load_assignees(
    const std::filesystem::path& data_folder);

// Each writes the whole list in the given order under a fresh header.
Result<void, StorageError> save_labels(const std::filesystem::path& data_folder,
                                       const std::vector<Label>& labels);
Result<void, StorageError> save_sprints(const std::filesystem::path& data_folder,
                                        const std::vector<Sprint>& sprints);
Result<void, StorageError> save_assignees(const std::filesystem::path& data_folder,
                                          const std::vector<Assignee>& assignees);

// While a project inherits the global labels or assignees, labels.yaml and assignees.yaml hold
// the global lists, which agents read; the project's own list is kept in these files meanwhile.
inline constexpr std::string_view own_labels_file_name = "labels.own.yaml";
inline constexpr std::string_view own_assignees_file_name = "assignees.own.yaml";

Result<std::vector<Label>, StorageError> load_own_labels(const std::filesystem::path& data_folder);
Result<std::vector<Assignee>, StorageError> load_own_assignees(
    const std::filesystem::path& data_folder);
Result<void, StorageError> save_own_labels(const std::filesystem::path& data_folder,
                                           const std::vector<Label>& labels);
Result<void, StorageError> save_own_assignees(const std::filesystem::path& data_folder,
                                              const std::vector<Assignee>& assignees);

}  // namespace varnolith
