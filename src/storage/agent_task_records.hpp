#pragma once

// The coding agent's task lists as the application shows them: one list per session folder, and
// the tasks read from one list.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace varnolith {

struct AgentTaskProject {
    std::string name;            // shown in the sidebar
    std::filesystem::path path;  // the list's folder

    bool operator==(const AgentTaskProject&) const = default;
};

enum class AgentTaskStatus : std::uint8_t { Pending, InProgress, Done };

struct AgentTask {
    std::string title;  // never blank
    std::optional<std::string> id;
    std::optional<std::string> details;
    std::optional<std::string> priority;
    AgentTaskStatus status = AgentTaskStatus::Pending;

    bool operator==(const AgentTask&) const = default;
};

}  // namespace varnolith
