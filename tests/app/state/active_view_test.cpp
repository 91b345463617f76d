/*
 * Checks the mapping between the saved view mode and the view on screen, and the choice of view
 * when the dashboard closes. Both are plain functions of their arguments, so tables are enough.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/state/active_view.hpp"

namespace varnolith {
namespace {

TEST(ActiveView, MatchesTheSavedViewModeByNumber) {
    const std::pair<ViewMode, ActiveView> pairs[] = {
        {ViewMode::List, ActiveView::List},
        {ViewMode::Flow, ActiveView::Flows},
        {ViewMode::Agent, ActiveView::Terminals},
        {ViewMode::ManageChannels, ActiveView::ManageChannels},
        {ViewMode::Dashboard, ActiveView::Dashboard},
    };
    // Each pair is checked in both directions, so a mode that is saved and loaded again returns to
    // the same view. The names need not match: Flow pairs with Flows, and Agent with Terminals.
    for (const auto& [mode, view] : pairs) {
        SCOPED_TRACE(yaml_name(mode));
        EXPECT_EQ(active_view_from_view_mode(mode), view);
        EXPECT_EQ(view_mode_from_active_view(view), mode);
    }
}

TEST(ActiveView, ClosingTheDashboardFallsBackToTheProjectThenToList) {
    struct Case {
        const char* name;
        std::optional<ActiveView> remembered;
        std::optional<ViewMode> project_default;
        ActiveView expected;
    };
    // The remembered view comes first, even without a project. Next is the project's default,
    // converted as above, so Agent gives Terminals. With neither, the result is List.
    const Case cases[] = {
        {"remembered_wins", ActiveView::Board, ViewMode::Notes, ActiveView::Board},
        {"remembered_without_project", ActiveView::Files, std::nullopt, ActiveView::Files},
        {"project_default", std::nullopt, ViewMode::Agent, ActiveView::Terminals},
        {"no_project", std::nullopt, std::nullopt, ActiveView::List},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(view_after_dashboard(c.remembered, c.project_default), c.expected);
    }
}

}  // namespace
}  // namespace varnolith
