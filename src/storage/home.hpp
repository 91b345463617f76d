#pragma once

#include <filesystem>
#include <optional>

#include "base/result.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

// HOME when set and not empty, else the home directory the user database records for the
// current user, else none.
std::optional<std::filesystem::path> home_folder();

// `<home>/.varnolith`, created with its parents when it cannot be examined. Without a home
// folder: "Could not determine home directory".
Result<std::filesystem::path, StorageError> app_data_dir();

}  // namespace varnolith
