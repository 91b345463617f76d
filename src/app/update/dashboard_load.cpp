#include "app/update/dashboard_load.hpp"

#include "app/state/app.hpp"
#include "app/tasks/summary_tasks.hpp"

namespace varnolith {

std::vector<Task> start_dashboard_load(App& app) {
    ++app.dashboard_generation;
    app.dashboard_pending.clear();
    // A path listed twice answers into one entry, so it is awaited once.
    for (const ProjectEntry& entry : app.projects) app.dashboard_pending.insert(entry.path);
    app.dashboard_loading = !app.dashboard_pending.empty();
    return tasks::project_summary_tasks(app.projects, app.dashboard_generation);
}

}  // namespace varnolith
