#pragma once

// A project's saved terminal list: `<data folder>/terminals.yaml`.

#include <filesystem>
#include <vector>

#include "base/result.hpp"
#include "models/project/app_data.hpp"
#include "models/project/terminals.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

// A missing file is the empty list (no header, counter 0, no terminals, no active terminal).
Result<ProjectTerminalsFile, StorageError> load_project_terminals(
    const std::filesystem::path& data_folder);

// Writes `terminals.yaml` in the data folder, with the default header when the document has none.
Result<void, StorageError> save_project_terminals(const std::filesystem::path& data_folder,
                                                  const ProjectTerminalsFile& file);

// Rewrites every known project's terminal list as empty, keeping its id counter so the next
// run's terminals get new ids. Projects whose hidden folder is gone are skipped, so no folder is
// created for a moved or deleted project; failures are ignored.
void clear_saved_terminal_lists(const std::vector<ProjectEntry>& projects);

}  // namespace varnolith
