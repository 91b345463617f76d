// The names of the dashboard messages, for printed views.

#include "app/message/dashboard.hpp"
#include "app/message/names/naming.hpp"
#include "storage/project_summaries.hpp"

namespace varnolith::names {

// Gives the dashboard messages their printed form. A ProjectSummary prints by its path alone, as
// ProjectSummary{path=...}, so its other members can change without touching this line.
VARNOLITH_NAME_BY(ProjectSummary, path)

VARNOLITH_NAME(msg::OpenDashboard)
VARNOLITH_NAME(msg::CloseDashboard)
VARNOLITH_NAME(msg::ToggleDashboardProject, path)
VARNOLITH_NAME(msg::DashboardProjectLoaded, path, result, generation)
VARNOLITH_NAME(msg::RefreshDashboard)
VARNOLITH_NAME(msg::OpenProjectFromDashboard, path)
VARNOLITH_NAME(msg::OpenChannelFromDashboard, path, channel_id)

VARNOLITH_NAME_AREA(msg::dashboard::Any)

}  // namespace varnolith::names
