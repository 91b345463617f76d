#pragma once

// The update function's one way to write project.yaml.

#include <filesystem>

#include "base/result.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

struct App;

// Raises each counter of `App.project` to project.yaml's where the file's is larger: agents
// hand out IDs too, and bump the counters on disk.
void take_disk_counters(App& app, const std::filesystem::path& data_folder);

// Writes `App.project` after `take_disk_counters`, so no write undoes a counter bumped on disk
// since the project was loaded. Requires `App.project`.
Result<void, StorageError> save_project_file(App& app, const std::filesystem::path& data_folder);

}  // namespace varnolith
