#pragma once

// The dashboard of all known projects.

#include <filesystem>
#include <string>
#include <variant>

#include <memory>

#include "base/result.hpp"

namespace varnolith {
struct ProjectSummary;
}

namespace varnolith::msg {

struct OpenDashboard {};
struct CloseDashboard {};
// Shows or hides one project's channels.
struct ToggleDashboardProject {
    std::filesystem::path path;
};
// One project's summary, or why it could not be made.
struct DashboardProjectLoaded {
    std::filesystem::path path;
    Result<std::shared_ptr<const ProjectSummary>, std::string> result;
};
struct RefreshDashboard {};
struct OpenProjectFromDashboard {
    std::filesystem::path path;
};
struct OpenChannelFromDashboard {
    std::filesystem::path path;
    std::string channel_id;
};

namespace dashboard {
using Any =
    std::variant<OpenDashboard, CloseDashboard, ToggleDashboardProject, DashboardProjectLoaded,
                 RefreshDashboard, OpenProjectFromDashboard, OpenChannelFromDashboard>;
}

}  // namespace varnolith::msg
