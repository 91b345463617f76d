#pragma once

// Which main view is shown. The numbers are those of `ViewMode`, the saved form of a project's
// default view, so the two convert by value.

#include <cstdint>
#include <optional>

#include "models/enums.hpp"

namespace varnolith {

enum class ActiveView : std::uint8_t {
    List,
    Board,
    Flows,
    Terminals,
    AgentTasks,
    Knowledge,
    Notes,
    Files,
    ManageChannels,
    Dashboard
};

ActiveView active_view_from_view_mode(ViewMode mode);
ViewMode view_mode_from_active_view(ActiveView view);

// The view that closing the dashboard returns to: the remembered one, else the open project's
// default view, else List when no project is open.
ActiveView view_after_dashboard(std::optional<ActiveView> remembered,
                                std::optional<ViewMode> project_default);

}  // namespace varnolith
