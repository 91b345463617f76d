#pragma once

// The background work of the agent features: saving and deleting terminal templates, and
// scanning and reading the agents' task lists.

#include <filesystem>

#include "app/update/update.hpp"
#include "models/project/terminals.hpp"

namespace varnolith::tasks {

// Appends a new template, or replaces the stored one of the same id keeping its `created_at`;
// answers msg::AgentTemplateSaved.
Task save_agent_template(AgentTemplate record, bool is_new);

// Removes every template with the id; answers msg::AgentTemplateDeleted.
Task delete_agent_template(std::string id);

// Answers msg::AgentTasksLoaded.
Task list_agent_task_projects();

// Answers msg::AgentTaskListLoaded for `folder`.
Task load_agent_tasks(std::filesystem::path folder);

}  // namespace varnolith::tasks
