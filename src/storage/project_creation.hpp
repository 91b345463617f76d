#pragma once

// A new project inside a chosen folder: the data folder with its default channel and the first
// documents, the suggested ID prefix, and the data folder's line in the project's .gitignore.

#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "models/enums.hpp"
#include "models/project/project.hpp"
#include "models/project/project_lists.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

// The first three letters of the name, upper-cased; "PQ" when that is shorter than two bytes.
std::string suggest_id_prefix(std::string_view name);

// The fourteen labels every new project starts with, under a fresh header.
LabelsFile default_labels();

// Creates `<project>/.varnolith` with the default channel, project.yaml, channels.yaml,
// assignees.yaml, labels.yaml and sprints.yaml, and returns the project document. An existing
// data folder is refused ("Project already exists at ..."); nothing written is removed on failure.
Result<ProjectFile, StorageError> create_project(const std::filesystem::path& project,
                                                 std::string_view name, std::string_view prefix,
                                                 ViewMode default_view);

// Appends ".varnolith/" to `<project>/.gitignore` unless a line already says so.
Result<void, StorageError> ensure_gitignore_entry(const std::filesystem::path& project);

}  // namespace varnolith
