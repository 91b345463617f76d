/*
 * Chooses the workspace when a project is open and the welcome screen otherwise, then puts the
 * overlay layers over that page.
 */
#include "app/view/app_view.hpp"

#include "app/view/overlays.hpp"
#include "app/view/welcome_screen.hpp"
#include "app/view/workspace_view.hpp"

namespace varnolith {

ui::Element<Message> app_view(const App& app, Date today, Timestamp now) {
    return with_overlays(
        app.project ? workspace_view(app, today, now) : welcome_screen(app.projects),
                         app);
}

}  // namespace varnolith
