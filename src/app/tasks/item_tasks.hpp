#pragma once

// Saving one item off the main thread. Each task owns its copy of the item and of the channel
// list (the item's folder is chosen from its channel there) and answers with the saved record or
// the error text.

#include <filesystem>
#include <vector>

#include "app/update/update.hpp"
#include "models/project/project_lists.hpp"
#include "models/work_items/bug.hpp"
#include "models/work_items/epic.hpp"
#include "models/work_items/issue.hpp"

namespace varnolith::tasks {

// Answers `IssueSaved`.
Task save_issue_task(std::filesystem::path data_folder, Issue issue, std::vector<Channel> channels);
// Answers `BugSaved`.
Task save_bug_task(std::filesystem::path data_folder, Bug bug, std::vector<Channel> channels);
// Answers `EpicSaved`.
Task save_epic_task(std::filesystem::path data_folder, Epic epic, std::vector<Channel> channels);

}  // namespace varnolith::tasks
