/*
 * Loads project summaries for the dashboard, one blocking task per project. Each task turns its
 * result or exception into a message through dashboard_result_message, so one failing project does
 * not hold back the others. The generation number passes through untouched from the caller to
 * every answer.
 */
#include "app/tasks/summary_tasks.hpp"

#include <memory>
#include <utility>

#include "app/message/dashboard.hpp"
#include "app/tasks/task_support.hpp"

namespace varnolith::tasks {

Message dashboard_result_message(std::filesystem::path project,
                                 Result<ProjectSummary, std::string> result,
                                 std::uint64_t generation) {
    if (!result)
        return Message{msg::DashboardProjectLoaded{
            std::move(project), Unexpected{std::move(result).error()}, generation}};
    return Message{msg::DashboardProjectLoaded{
        std::move(project), std::make_shared<const ProjectSummary>(std::move(*result)),
        generation}};
}

Task load_project_summary_task(std::filesystem::path project, std::uint64_t generation) {
    // A summary reads every item file of the project, so it runs with the other file work.
    return Task::blocking([project = std::move(project), generation] {
        auto summary = run_joined([&] { return load_project_summary(project); }, "Task error");
        // The project is copied because the lambda's captures are const; the summary is a local
        // and can be moved.
        return dashboard_result_message(project, std::move(summary), generation);
    });
}

std::vector<Task> project_summary_tasks(const std::vector<ProjectEntry>& projects,
                                        std::uint64_t generation) {
    std::vector<Task> tasks;
    tasks.reserve(projects.size());
    // Each task gets its own copy of the path, so the entries may change or vanish once this
    // returns. Three entries with generation 7 give three tasks, all answering with 7.
    for (const ProjectEntry& entry : projects)
        tasks.push_back(load_project_summary_task(entry.path, generation));
    return tasks;
}

}  // namespace varnolith::tasks
