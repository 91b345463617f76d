#include "app/update/update.hpp"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "app/state/app.hpp"
#include "app/update/areas.hpp"
#include "app/update/context.hpp"
#include "app/update/dashboard_load.hpp"

namespace varnolith {
namespace {

template <class... Areas>
bool apply_in_areas(AreaList<Areas...>, App& app, Message& message, const UpdateContext& ctx,
                    Task& task) {
    const auto apply = [&](auto area) {
        auto applied = update::area(area, app, message, ctx);
        if (applied) task = std::move(*applied);
        return applied.has_value();
    };
    return (apply(update::AreaTag<Areas>{}) || ...);
}

}  // namespace

Task app_update(App& app, Message message) {
    return app_update(app, std::move(message), system_wall_clock());
}

Task app_update(App& app, Message message, const WallClock& clock) {
    const UpdateContext ctx{clock};
    const bool dashboard_was_visible = dashboard_visible(app);
    Task task;
    if (!apply_in_areas(MessageAreas{}, app, message, ctx, task)) {
        // A variant struct that no area lists: a programming error, caught by the first test
        // that sends it.
        std::fputs("app_update: a message of no area\n", stderr);
        std::abort();
    }
    // However the dashboard comes into view (a view tab, the split pane, a project opening on
    // it, the settings closing over it), it shows summaries being read, not stale or none.
    if (!dashboard_was_visible && dashboard_visible(app) && !app.dashboard_loading) {
        std::vector<Task> both;
        both.push_back(std::move(task));
        both.push_back(dashboard_load_task(app));
        task = Task::batch(std::move(both));
    }
    return task;
}

void notify(App& app, const UpdateContext& ctx, std::string text, ToastLevel level) {
    app.next_toast_id += 1;
    push_toast(app.toasts,
               toast_from_string(app.next_toast_id, std::move(text), level, ctx.clock.now()));
}

}  // namespace varnolith
