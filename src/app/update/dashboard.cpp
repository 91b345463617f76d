/*
 * Opens and closes the dashboard, collects the project summaries it shows and leads from it into a
 * project or channel. Opening or refreshing starts a numbered load, whose answers come back one by
 * one as `DashboardProjectLoaded` and fill either the stats or the errors under the project's
 * path. The pending set and the generation number decide when a load is complete and which answers
 * still count. The view shown before the dashboard is remembered so closing can return to it.
 */
#include <utility>
#include <vector>

#include "app/message/dashboard.hpp"
#include "app/message/project_opening.hpp"
#include "app/state/app.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"
#include "app/update/dashboard_load.hpp"
#include "storage/app_data_store.hpp"

namespace varnolith::update {
namespace {

Task start_summaries(App& app) {
    std::vector<Task> tasks = start_dashboard_load(app);
    if (tasks.empty()) return Task::none();
    return Task::batch(std::move(tasks));
}

// The index is looked up right before it is sent, as it holds only for the present order of the
// list. The remembered view is dropped because the user leaves by opening a project, not by
// closing the dashboard.
Task open_known_project(App& app, const std::filesystem::path& path, const UpdateContext& ctx) {
    const auto index = find_project_index(app.projects, path);
    if (!index) return Task::none();
    app.view_before_dashboard.reset();
    return ctx.redispatch(app, msg::OpenRecentProject{*index});
}

Task on(App& app, msg::OpenDashboard, const UpdateContext&) {
    // Opening it again while it shows keeps the view to return to.
    if (app.active_view != ActiveView::Dashboard) app.view_before_dashboard = app.active_view;
    app.active_view = ActiveView::Dashboard;
    return start_summaries(app);
}

// The exchange takes the remembered view and clears it in one step, so it cannot serve a later
// closing.
Task on(App& app, msg::CloseDashboard, const UpdateContext&) {
    std::optional<ViewMode> project_default;
    if (app.project) project_default = app.project->settings.default_view_mode;
    app.active_view = view_after_dashboard(std::exchange(app.view_before_dashboard, std::nullopt),
                                           project_default);
    return Task::none();
}

// `erase` returns how many it removed: 1 means the project was expanded and is now collapsed, 0
// means it was not and gets inserted.
Task on(App& app, msg::ToggleDashboardProject m, const UpdateContext&) {
    if (!app.dashboard_expanded.erase(m.path)) app.dashboard_expanded.insert(std::move(m.path));
    return Task::none();
}

Task on(App& app, msg::DashboardProjectLoaded m, const UpdateContext& ctx) {
    // An answer of an earlier load: a newer one has been started since.
    if (m.generation != app.dashboard_generation) return Task::none();
    // Must come before the branches below, which move the path away.
    app.dashboard_pending.erase(m.path);
    if (m.result) {
        app.dashboard_errors.erase(m.path);
        app.dashboard_stats.insert_or_assign(std::move(m.path), **m.result);
    } else {
        // A summary held from before stays beside the error.
        app.dashboard_errors.insert_or_assign(std::move(m.path), std::move(m.result).error());
    }
    // A failed answer counts as well: of three projects, the third answer ends the load whatever
    // its result. Once the flag is down, a second answer for a path listed twice leaves the
    // refresh time alone.
    if (app.dashboard_loading && app.dashboard_pending.empty()) {
        app.dashboard_loading = false;
        app.dashboard_refreshed_at = ctx.clock.now();
    }
    return Task::none();
}

Task on(App& app, msg::RefreshDashboard, const UpdateContext&) {
    app.dashboard_stats.clear();
    app.dashboard_errors.clear();
    return start_summaries(app);
}

Task on(App& app, msg::OpenProjectFromDashboard m, const UpdateContext& ctx) {
    return open_known_project(app, m.path, ctx);
}

// The path is checked first so an unknown project leaves the selected channel as it was. The
// channel is set before the redispatch, so opening the project already finds it.
Task on(App& app, msg::OpenChannelFromDashboard m, const UpdateContext& ctx) {
    if (!find_project_index(app.projects, m.path)) return Task::none();
    app.selected_channel_id = std::move(m.channel_id);
    return open_known_project(app, m.path, ctx);
}

}  // namespace

std::optional<Task> area(AreaTag<msg::dashboard::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::dashboard::Any>(message,
                                           [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
