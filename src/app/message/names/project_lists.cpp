// The names of the project lists messages, for printed views.

#include "app/message/project_lists.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Enters the messages of three parallel editors, for assignees, labels and sprints, each running
// from open through field edits to save or delete. Field names repeat across the groups: id and
// name occur in all three, and both sprint dates are called date, so the type name is what tells
// two printed messages apart. The entries cover each alternative of msg::project_lists::Any, which
// the area line takes, and have to keep up with that variant and its field names.
VARNOLITH_NAME(msg::OpenProjectAssigneeModal, id)
VARNOLITH_NAME(msg::CloseProjectAssigneeModal)
VARNOLITH_NAME(msg::ProjectAssigneeNameChanged, name)
VARNOLITH_NAME(msg::ProjectAssigneeTypeSelected, type)
VARNOLITH_NAME(msg::ProjectAssigneeInitialsChanged, initials)
VARNOLITH_NAME(msg::ProjectAssigneeAliasChanged, alias)
VARNOLITH_NAME(msg::ProjectAssigneeActiveToggled, active)
VARNOLITH_NAME(msg::SaveProjectAssignee)
VARNOLITH_NAME(msg::DeleteProjectAssigneeRequested, id)
VARNOLITH_NAME(msg::DeleteProjectAssigneeConfirmed, id)
VARNOLITH_NAME(msg::ToggleProjectAssigneeActive, id)
VARNOLITH_NAME(msg::OpenProjectLabelModal, id)
VARNOLITH_NAME(msg::CloseProjectLabelModal)
VARNOLITH_NAME(msg::ProjectLabelNameChanged, name)
VARNOLITH_NAME(msg::ProjectLabelColourChanged, colour)
VARNOLITH_NAME(msg::ProjectLabelDescriptionChanged, description)
VARNOLITH_NAME(msg::SaveProjectLabel)
VARNOLITH_NAME(msg::DeleteProjectLabelRequested, id)
VARNOLITH_NAME(msg::DeleteProjectLabelConfirmed, id)
VARNOLITH_NAME(msg::OpenSprintModal, id)
VARNOLITH_NAME(msg::CloseSprintModal)
VARNOLITH_NAME(msg::SprintNameChanged, name)
VARNOLITH_NAME(msg::SprintStartDateChanged, date)
VARNOLITH_NAME(msg::SprintEndDateChanged, date)
VARNOLITH_NAME(msg::SprintActiveToggled, active)
VARNOLITH_NAME(msg::SaveSprint)
VARNOLITH_NAME(msg::DeleteSprintRequested, id)
VARNOLITH_NAME(msg::DeleteSprintConfirmed, id)

VARNOLITH_NAME_AREA(msg::project_lists::Any)

}  // namespace varnolith::names
