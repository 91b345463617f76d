#pragma once

// The coding-agent features outside the terminals: installing the agent skill, the saved
// terminal templates and their dialogs, and the agents' own task lists.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/result.hpp"
#include "models/enums.hpp"
#include "storage/agent_task_records.hpp"

namespace varnolith::msg {

// --- Skill installation: each request asks first; the confirmation installs ---
struct InstallClaudeSkillRequested {
    bool operator==(const InstallClaudeSkillRequested&) const = default;
};
struct InstallClaudeSkillConfirmed {
    bool operator==(const InstallClaudeSkillConfirmed&) const = default;
};
struct InstallCodexSkillRequested {
    bool operator==(const InstallCodexSkillRequested&) const = default;
};
struct InstallCodexSkillConfirmed {
    bool operator==(const InstallCodexSkillConfirmed&) const = default;
};

// --- Templates ---
// The results of a background save or delete: none on success, else the error text.
struct AgentTemplateSaved {
    std::optional<std::string> error;
    bool operator==(const AgentTemplateSaved&) const = default;
};
struct AgentTemplateDeleted {
    std::optional<std::string> error;
    bool operator==(const AgentTemplateDeleted&) const = default;
};
struct ShowManageTemplates {
    bool operator==(const ShowManageTemplates&) const = default;
};
struct CloseManageTemplates {
    bool operator==(const CloseManageTemplates&) const = default;
};
// None adds a template; an id edits that template.
struct EditAgentTemplate {
    std::optional<std::string> id;
    bool operator==(const EditAgentTemplate&) const = default;
};
struct CancelTemplateEdit {
    bool operator==(const CancelTemplateEdit&) const = default;
};
struct TemplateNameChanged {
    std::string name;
    bool operator==(const TemplateNameChanged&) const = default;
};
struct TemplateColourSelected {
    TerminalColour colour = TerminalColour::Blue;
    bool operator==(const TemplateColourSelected&) const = default;
};
struct TemplateIconSelected {
    TerminalIcon icon = TerminalIcon::Coding;
    bool operator==(const TemplateIconSelected&) const = default;
};
struct TemplateCommandChanged {
    std::string command;
    bool operator==(const TemplateCommandChanged&) const = default;
};
struct SaveAgentTemplate {
    bool operator==(const SaveAgentTemplate&) const = default;
};
struct DeleteAgentTemplate {
    std::string id;
    bool operator==(const DeleteAgentTemplate&) const = default;
};

// --- Agent task lists ---
struct LoadAgentTasks {
    bool operator==(const LoadAgentTasks&) const = default;
};
struct AgentTasksLoaded {
    Result<std::vector<AgentTaskProject>, std::string> result;
    bool operator==(const AgentTasksLoaded&) const = default;
};
struct OpenAgentTaskList {
    std::filesystem::path path;
    bool operator==(const OpenAgentTaskList&) const = default;
};
// Carries the list it was read for, so a result for a list no longer open can be told apart.
struct AgentTaskListLoaded {
    std::filesystem::path path;
    Result<std::vector<AgentTask>, std::string> result;
    bool operator==(const AgentTaskListLoaded&) const = default;
};
struct AgentTasksDirChanged {
    std::filesystem::path path;  // not used: any change rereads
    bool operator==(const AgentTasksDirChanged&) const = default;
};

namespace agents {
using Any = std::variant<InstallClaudeSkillRequested, InstallClaudeSkillConfirmed,
                         InstallCodexSkillRequested, InstallCodexSkillConfirmed, AgentTemplateSaved,
                         AgentTemplateDeleted, ShowManageTemplates, CloseManageTemplates,
                         EditAgentTemplate, CancelTemplateEdit, TemplateNameChanged,
                         TemplateColourSelected, TemplateIconSelected, TemplateCommandChanged,
                         SaveAgentTemplate, DeleteAgentTemplate, LoadAgentTasks, AgentTasksLoaded,
                         OpenAgentTaskList, AgentTaskListLoaded, AgentTasksDirChanged>;
}

}  // namespace varnolith::msg
