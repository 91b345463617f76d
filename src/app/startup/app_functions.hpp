#pragma once

// The application's functions as the run loop calls them.

#include <functional>

#include "app/shell/run_loop.hpp"
#include "app/state/app.hpp"
#include "app/update/update.hpp"

namespace varnolith {

// `update` (normally `startup_update`) with `app_view`, `app_subscription`, `window_title` and
// `window_theme`.
shell::AppFunctions<App, Message> app_functions(std::function<Task(App&, Message)> update);

}  // namespace varnolith
