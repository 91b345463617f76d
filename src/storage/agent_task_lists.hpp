#pragma once

// Finding and reading the coding agent's own task lists under ~/.claude. Only reads; nothing
// there is ever written. Nothing is followed out of the task folder: a link whose target lies
// outside it is passed over.

#include <filesystem>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "storage/agent_task_records.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

// `<home>/.claude/tasks`; without a home folder "Could not determine home directory".
Result<std::filesystem::path, StorageError> agent_tasks_dir();

// Every non-hidden sub-folder of the task folder that holds a task file, named after the project
// whose session it belongs to, sorted by name without regard to case. A missing task folder has
// no lists.
Result<std::vector<AgentTaskProject>, std::string> scan_agent_task_projects();

// The tasks of one list folder, file by file in listing order. A vanished folder has none; files
// that fail only fail the list when no file gave a task.
Result<std::vector<AgentTask>, std::string> load_agent_tasks_job(
    const std::filesystem::path& folder);

// Two list paths name the same folder when their components match, "." and a trailing separator
// aside.
bool same_agent_task_list(const std::filesystem::path& a, const std::filesystem::path& b);

// The project name of a session folder of ~/.claude/projects: its last non-empty piece between
// '-' ("-Users-me-code-shop" is "shop"), or the whole name when there is none.
std::string session_folder_project_name(const std::string& folder_name);

}  // namespace varnolith
