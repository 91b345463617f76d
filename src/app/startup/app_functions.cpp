/*
 * Fills the run loop's function table: the caller's update function is moved in, while view,
 * subscriptions, title and theme are fixed functions.
 */
#include "app/startup/app_functions.hpp"

#include <utility>

#include "app/startup/window_title.hpp"
#include "app/subscriptions/app_subscription.hpp"
#include "app/view/app_view.hpp"

namespace varnolith {

shell::AppFunctions<App, Message> app_functions(std::function<Task(App&, Message)> update) {
    return {.update = std::move(update),
            .view = app_view,
            .subscription = app_subscription,
            .title = window_title,
            .theme = window_theme};
}

}  // namespace varnolith
