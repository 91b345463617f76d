/*
 * Returns a reference into the app, so the result is valid only while that status list stays in
 * place.
 */
#include "app/state/effective_statuses.hpp"

#include "app/state/app.hpp"

namespace varnolith {

const StatusConfig& effective_statuses(const App& app) {
    if (!app.project || app.project->settings.inherit_statuses) return app.global_statuses;
    const auto& own = app.project->settings.statuses;
    return own ? *own : app.global_statuses;
}

}  // namespace varnolith
