#pragma once

// Embedded terminals of a project and the saved terminal templates.

#include <string>
#include <variant>
#include <vector>

#include "base/result.hpp"
#include "models/project/terminals.hpp"

namespace varnolith::msg {

// The open project's terminals.yaml, read when the project was loaded.
struct TerminalsLoaded {
    Result<ProjectTerminalsFile, std::string> result;
};
struct AgentTemplatesLoaded {
    Result<std::vector<AgentTemplate>, std::string> result;
};

namespace terminals {
using Any = std::variant<TerminalsLoaded, AgentTemplatesLoaded>;
}

}  // namespace varnolith::msg
