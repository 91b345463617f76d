#pragma once

// project.yaml inside a project's data folder.

#include <filesystem>

#include "base/result.hpp"
#include "models/project/project.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

// The whole document, header included. A missing file is PathNotFound.
Result<ProjectFile, StorageError> load_project_config(const std::filesystem::path& data_folder);

// Keeps the header the document was read with, so another version's project.yaml stays its own;
// only a document without one gets this program's header.
Result<void, StorageError> save_project_config(const std::filesystem::path& data_folder,
                                               const ProjectFile& file);

}  // namespace varnolith
