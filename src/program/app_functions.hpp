#pragma once

// The application's functions as the run loop calls them.

#include <functional>

#include "app/shell/run_loop.hpp"
#include "app/state/app.hpp"
#include "app/update/update.hpp"
#include "models/time.hpp"
#include "ui/element.hpp"

namespace varnolith {

// `update` (normally `startup_update`) with `app_view`, `app_subscription`, `window_title` and
// `window_theme`.
shell::AppFunctions<App, Message> app_functions(std::function<Task(App&, Message)> update);

// `app_view` at `now`, and on the local date of `now`.
ui::Element<Message> app_view_at(const App& app, Timestamp now);

}  // namespace varnolith
