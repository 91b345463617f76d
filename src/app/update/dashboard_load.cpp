/*
 * Starts the loading of project summaries and tells whether the dashboard is on screen. The
 * generation goes up before the tasks are made, since they carry it and answers are matched
 * against it.
 */
#include "app/update/dashboard_load.hpp"

#include "app/state/app.hpp"
#include "app/tasks/summary_tasks.hpp"

namespace varnolith {

std::vector<Task> start_dashboard_load(App& app) {
    ++app.dashboard_generation;
    app.dashboard_pending.clear();
    // A path listed twice answers into one entry, so it is awaited once.
    for (const ProjectEntry& entry : app.projects) app.dashboard_pending.insert(entry.path);
    // With no projects no answer would ever come to lower the flag.
    app.dashboard_loading = !app.dashboard_pending.empty();
    return tasks::project_summary_tasks(app.projects, app.dashboard_generation);
}

Task dashboard_load_task(App& app) {
    std::vector<Task> tasks = start_dashboard_load(app);
    if (tasks.empty()) return Task::none();
    return Task::batch(std::move(tasks));
}

bool dashboard_visible(const App& app) {
    if (!app.project || app.settings_open) return false;
    const ActiveView shown = app.split_screen_enabled ? app.split_view : app.active_view;
    return shown == ActiveView::Dashboard;
}

}  // namespace varnolith
