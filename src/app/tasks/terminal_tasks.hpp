#pragma once

// Reading the saved terminal lists and templates in the background.

#include <filesystem>

#include "app/update/update.hpp"

namespace varnolith::tasks {

// Reads `<data folder>/terminals.yaml`; answers msg::TerminalsLoaded.
Task load_terminals(std::filesystem::path data_folder);

// Reads ~/.varnolith/agent_templates.yaml; answers msg::AgentTemplatesLoaded.
Task load_agent_templates();

}  // namespace varnolith::tasks
