#pragma once

// Opening a project: everything the application shows of it, read in one pass. Only a missing or
// unreadable project.yaml keeps a project closed; every other bad file or folder is skipped,
// reported, or listed as an invalid item file.

#include <filesystem>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "models/project/project.hpp"
#include "models/project/project_lists.hpp"
#include "models/work_items/bug.hpp"
#include "models/work_items/epic.hpp"
#include "models/work_items/flow.hpp"
#include "models/work_items/issue.hpp"
#include "storage/item_migration.hpp"
#include "storage/parallel_jobs.hpp"

namespace varnolith {

struct ProjectData {
    std::filesystem::path path;  // the project folder as given
    ProjectFile project;         // header included
    std::vector<Channel> channels;
    std::vector<Flow> flows;  // by order, then name
    std::vector<Epic> epics;  // items in discovery order
    std::vector<Issue> issues;
    std::vector<Bug> bugs;
    std::vector<Assignee> assignees;
    std::vector<Label> labels;
    std::vector<Sprint> sprints;
    std::vector<InvalidItemFile> invalid_files;  // epics', then issues', then bugs'

    bool operator==(const ProjectData&) const = default;
};

// Reads the project; the error is the display text of project.yaml's failure. Item files that do
// not read are repaired once where an older format is the cause; archived items, ".yml" files,
// statuses.yaml and terminals.yaml are not read. A bad flow file is reported on standard error.
// Item and flow files are read and parsed by `parallel_for`, one file per job; the result is
// the same whatever the executor, since repairs and the lists follow discovery order.
Result<ProjectData, std::string> load_project_data(
    const std::filesystem::path& project,
    const ParallelFor& parallel_for = parallel_for_on_threads);

}  // namespace varnolith
