#pragma once

// The dashboard's background work: one summary per known project, each answering on its own.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/update/update.hpp"
#include "base/result.hpp"
#include "models/project/app_data.hpp"
#include "storage/project_summaries.hpp"

namespace varnolith::tasks {

// Each answer carries the number of the load it belongs to, so a slow answer of an earlier load
// cannot end a later one.
Message dashboard_result_message(std::filesystem::path project,
                                 Result<ProjectSummary, std::string> result,
                                 std::uint64_t generation);

// Answers msg::DashboardProjectLoaded for the folder.
Task load_project_summary_task(std::filesystem::path project, std::uint64_t generation);

// One summary task per entry, in list order.
std::vector<Task> project_summary_tasks(const std::vector<ProjectEntry>& projects,
                                        std::uint64_t generation);

}  // namespace varnolith::tasks
