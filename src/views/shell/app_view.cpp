/*
 * Picks the workspace when a project is open and the welcome screen otherwise, then lays the same
 * overlays over either.
 */
#include "views/shell/app_view.hpp"

#include "views/projects/welcome_screen.hpp"
#include "views/shell/overlays.hpp"
#include "views/shell/workspace_view.hpp"

namespace varnolith {

ui::Element<Message> app_view(const App& app, Date today, Timestamp now) {
    return with_overlays(
        app.project ? workspace_view(app, today, now) : welcome_screen(app.projects), app);
}

}  // namespace varnolith
