/*
 * Message values for opening, refreshing and leaving the dashboard, and for going from it to a
 * project or to one of its channels. Projects are identified by path throughout, and summaries
 * arrive one project per message, so one failure need not hold back the others.
 */
#pragma once

// The dashboard of all known projects.

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

#include <memory>

#include "base/result.hpp"

namespace varnolith {
// A forward declaration is enough because shared_ptr may point to an incomplete type; code that
// reads a summary's fields needs the full definition.
struct ProjectSummary;
}

namespace varnolith::msg {

struct OpenDashboard {
    bool operator==(const OpenDashboard&) const = default;
};
struct CloseDashboard {
    bool operator==(const CloseDashboard&) const = default;
};
// Shows or hides one project's channels.
struct ToggleDashboardProject {
    std::filesystem::path path;
    friend bool operator==(const ToggleDashboardProject&, const ToggleDashboardProject&) = default;
};
// One project's summary, or why it could not be made, for the load numbered `generation`.
struct DashboardProjectLoaded {
    std::filesystem::path path;
    // Comparing shared_ptr values compares addresses, so two separately built summaries with
    // identical contents are unequal.
    Result<std::shared_ptr<const ProjectSummary>, std::string> result;
    // Lets a late answer be recognised: a result numbered 3 arriving once load 4 has begun belongs
    // to the older load.
    std::uint64_t generation = 0;
    bool operator==(const DashboardProjectLoaded&) const = default;
};
struct RefreshDashboard {
    bool operator==(const RefreshDashboard&) const = default;
};
struct OpenProjectFromDashboard {
    std::filesystem::path path;
    friend bool operator==(const OpenProjectFromDashboard&,
                           const OpenProjectFromDashboard&) = default;
};
struct OpenChannelFromDashboard {
    std::filesystem::path path;
    std::string channel_id;
    friend bool operator==(const OpenChannelFromDashboard&,
                           const OpenChannelFromDashboard&) = default;
};

namespace dashboard {
using Any =
    std::variant<OpenDashboard, CloseDashboard, ToggleDashboardProject, DashboardProjectLoaded,
                 RefreshDashboard, OpenProjectFromDashboard, OpenChannelFromDashboard>;
}

}  // namespace varnolith::msg
