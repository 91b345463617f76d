// The names of the agents messages, for printed views.

#include "app/message/agents.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Gives the agent template and agent task messages their printed form. The two nested records come
// ahead of the messages, so that their Named specialisations exist before a message's write needs
// them. An AgentTaskProject prints as AgentTaskProject{name=..., path=...} even inside a vector or
// a result, because put calls itself on what those hold. The area line stays last, since it
// instantiates code that needs the name of every variant in Any.
VARNOLITH_NAME(AgentTaskProject, name, path)
VARNOLITH_NAME(AgentTask, title, id, details, priority, status)

VARNOLITH_NAME(msg::InstallClaudeSkillRequested)
VARNOLITH_NAME(msg::InstallClaudeSkillConfirmed)
VARNOLITH_NAME(msg::InstallCodexSkillRequested)
VARNOLITH_NAME(msg::InstallCodexSkillConfirmed)
VARNOLITH_NAME(msg::AgentTemplateSaved, error)
VARNOLITH_NAME(msg::AgentTemplateDeleted, error)
VARNOLITH_NAME(msg::ShowManageTemplates)
VARNOLITH_NAME(msg::CloseManageTemplates)
VARNOLITH_NAME(msg::EditAgentTemplate, id)
VARNOLITH_NAME(msg::CancelTemplateEdit)
VARNOLITH_NAME(msg::TemplateNameChanged, name)
VARNOLITH_NAME(msg::TemplateColourSelected, colour)
VARNOLITH_NAME(msg::TemplateIconSelected, icon)
VARNOLITH_NAME(msg::TemplateCommandChanged, command)
VARNOLITH_NAME(msg::SaveAgentTemplate)
VARNOLITH_NAME(msg::DeleteAgentTemplate, id)
VARNOLITH_NAME(msg::LoadAgentTasks)
VARNOLITH_NAME(msg::AgentTasksLoaded, result)
VARNOLITH_NAME(msg::OpenAgentTaskList, path)
VARNOLITH_NAME(msg::AgentTaskListLoaded, path, result)
VARNOLITH_NAME(msg::AgentTasksDirChanged, path)

VARNOLITH_NAME_AREA(msg::agents::Any)

}  // namespace varnolith::names
