#pragma once

// Starting a load of every known project's summary for the dashboard.

#include <vector>

#include "app/update/update.hpp"

namespace varnolith {

struct App;

// Numbers a new load, notes each distinct path as still to answer and sets the loading flag while
// any is; one summary task per known project. Answers of earlier loads are dropped from now on.
std::vector<Task> start_dashboard_load(App& app);

}  // namespace varnolith
