/*
 * Derives the window's title and theme from the state; a theme mode other than Dark gives the
 * light theme.
 */
#include "app/startup/window_title.hpp"

#include "app/state/app.hpp"

namespace varnolith {

std::string window_title(const App& app) {
    if (!app.project) return "Varnolith";
    return app.project->project.name + " - Varnolith";
}

ui::ThemeKind window_theme(const App& app) {
    return app.theme == ThemeMode::Dark ? ui::ThemeKind::Dark : ui::ThemeKind::Light;
}

}  // namespace varnolith
