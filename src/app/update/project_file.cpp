/*
 * Writes the project so that ID counters never go backwards: the file's counters are merged into
 * the loaded project first, then the whole project is saved.
 */
#include "app/update/project_file.hpp"

#include <algorithm>

#include "app/state/app.hpp"
#include "storage/project_config.hpp"

namespace varnolith {

void take_disk_counters(App& app, const std::filesystem::path& data_folder) {
    if (!app.project) return;
    auto disk = load_project_config(data_folder);
    if (!disk) return;  // a missing or broken file has no counters to keep
    ProjectCounters& mine = app.project->counters;
    const ProjectCounters& theirs = disk->counters;
    // Each counter is merged by itself: with issue 7 and epic 4 here against 9 and 3 on disk, the
    // result is issue 9 and epic 4.
    for (auto member : {&ProjectCounters::epic, &ProjectCounters::issue, &ProjectCounters::bug,
                        &ProjectCounters::flow})
        mine.*member = std::max(mine.*member, theirs.*member);
}

Result<void, StorageError> save_project_file(App& app, const std::filesystem::path& data_folder) {
    take_disk_counters(app, data_folder);
    return save_project_config(data_folder, *app.project);
}

}  // namespace varnolith
