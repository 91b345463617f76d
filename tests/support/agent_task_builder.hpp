#pragma once

// An agent task built in one call, for the tables of the agent task tests.

#include <optional>
#include <string>
#include <utility>

#include "storage/agent_task_records.hpp"

namespace varnolith::test {

inline AgentTask agent_task(std::string title, AgentTaskStatus status = AgentTaskStatus::Pending,
                            std::optional<std::string> id = std::nullopt,
                            std::optional<std::string> priority = std::nullopt,
                            std::optional<std::string> details = std::nullopt) {
    AgentTask t;
    t.title = std::move(title);
    t.status = status;
    t.id = std::move(id);
    t.priority = std::move(priority);
    t.details = std::move(details);
    return t;
}

}  // namespace varnolith::test
