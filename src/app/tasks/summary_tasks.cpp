#include "app/tasks/summary_tasks.hpp"

#include <memory>
#include <utility>

#include "app/message/dashboard.hpp"
#include "app/tasks/task_support.hpp"

namespace varnolith::tasks {

Message dashboard_result_message(std::filesystem::path project,
                                 Result<ProjectSummary, std::string> result) {
    if (!result)
        return Message{
            msg::DashboardProjectLoaded{std::move(project), Unexpected{std::move(result).error()}}};
    return Message{msg::DashboardProjectLoaded{
        std::move(project), std::make_shared<const ProjectSummary>(std::move(*result))}};
}

Task load_project_summary_task(std::filesystem::path project) {
    // A summary reads every item file of the project, so it runs with the other file work.
    return Task::blocking([project = std::move(project)] {
        auto summary = run_joined([&] { return load_project_summary(project); }, "Task error");
        return dashboard_result_message(project, std::move(summary));
    });
}

std::vector<Task> project_summary_tasks(const std::vector<ProjectEntry>& projects) {
    std::vector<Task> tasks;
    tasks.reserve(projects.size());
    for (const ProjectEntry& entry : projects)
        tasks.push_back(load_project_summary_task(entry.path));
    return tasks;
}

}  // namespace varnolith::tasks
