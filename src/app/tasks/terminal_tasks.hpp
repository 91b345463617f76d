#pragma once

// Reading the saved terminal lists and templates in the background.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/state/save_order.hpp"
#include "models/project/terminals.hpp"

#include "app/update/update.hpp"

namespace varnolith::tasks {

// Reads the project's terminals.yaml; answers msg::TerminalsLoaded for that project.
Task load_terminals(std::filesystem::path project);

// Writes the project's terminals.yaml unless a later save of it was written first; answers
// msg::TerminalsSaved.
Task save_terminals(std::filesystem::path project, ProjectTerminalsFile file,
                    std::shared_ptr<SaveOrder> order, std::uint64_t ticket);

// Reads ~/.varnolith/agent_templates.yaml; answers msg::AgentTemplatesLoaded.
Task load_agent_templates();

}  // namespace varnolith::tasks
