#pragma once

// Starting a load of every known project's summary for the dashboard.

#include <vector>

#include "app/update/update.hpp"

namespace varnolith {

struct App;

// Numbers a new load, notes each distinct path as still to answer and sets the loading flag while
// any is; one summary task per known project. Answers of earlier loads are dropped from now on.
std::vector<Task> start_dashboard_load(App& app);
// The same as one task; none when no project is known.
Task dashboard_load_task(App& app);
// Whether the dashboard shows now: a project is open, the settings page does not cover the
// workspace, and the dashboard is the main view or, in split screen, the left pane's.
bool dashboard_visible(const App& app);

}  // namespace varnolith
