#include "program/app_functions.hpp"

#include <utility>

#include "app/startup/window_title.hpp"
#include "app/subscriptions/app_subscription.hpp"
#include "app/update/clock.hpp"
#include "models/local_date.hpp"
#include "views/shell/app_view.hpp"

namespace varnolith {

shell::AppFunctions<App, Message> app_functions(std::function<Task(App&, Message)> update) {
    return {.update = std::move(update),
            // The clock is read once per pass, for every badge and time of that pass.
            .view = [](const App& app) { return app_view_at(app, system_wall_clock().now()); },
            .subscription = app_subscription,
            .title = window_title,
            .theme = window_theme};
}

ui::Element<Message> app_view_at(const App& app, Timestamp now) {
    return app_view(app, local_date(now), now);
}

}  // namespace varnolith
