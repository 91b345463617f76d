/*
 * Checks the two values the window takes from the application state, its title and its theme. The
 * title depends on whether a project is open, not on whether its name has text, and the name is
 * used exactly as stored, spaces included.
 */
#include "app/startup/window_title.hpp"

#include <gtest/gtest.h>

#include "app/state/app.hpp"

namespace varnolith {
namespace {

TEST(WindowTitle, NamesTheOpenProjectAsStored) {
    const struct {
        const char* name;
        std::optional<std::string> project;
        const char* title;
    } cases[] = {
        {"no_project", std::nullopt, "Varnolith"},
        {"named", "Harbour Ledger", "Harbour Ledger - Varnolith"},
        {"empty_name", "", " - Varnolith"},
        {"kept_untrimmed", "  Café ", "  Café  - Varnolith"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = initial_app();
        if (c.project) {
            // The project is an optional, so it needs a value before its name can be set.
            app.project = ProjectFile{};
            app.project->project.name = *c.project;
        }
        EXPECT_EQ(window_title(app), c.title);
    }
}

TEST(WindowTheme, FollowsTheChosenTheme) {
    App app = initial_app();
    EXPECT_EQ(window_theme(app), ui::ThemeKind::Light);
    app.theme = ThemeMode::Dark;
    EXPECT_EQ(window_theme(app), ui::ThemeKind::Dark);
}

}  // namespace
}  // namespace varnolith
