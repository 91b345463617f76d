#pragma once

// The dashboard's background work: one summary per known project, each answering on its own.

#include <filesystem>
#include <string>
#include <vector>

#include "app/update/update.hpp"
#include "base/result.hpp"
#include "models/project/app_data.hpp"
#include "storage/project_summaries.hpp"

namespace varnolith::tasks {

Message dashboard_result_message(std::filesystem::path project,
                                 Result<ProjectSummary, std::string> result);

// Answers msg::DashboardProjectLoaded for the folder.
Task load_project_summary_task(std::filesystem::path project);

// One summary task per entry, in list order.
std::vector<Task> project_summary_tasks(const std::vector<ProjectEntry>& projects);

}  // namespace varnolith::tasks
