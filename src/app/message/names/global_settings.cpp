// The names of the global settings messages, for printed views.

#include "app/message/global_settings.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Gives the settings messages their printed form: global assignees, labels and statuses, and a
// project's own statuses. describe tries the areas in turn, and within this one the variants in
// the order of Any, stopping at the first that the message holds. Global and project status
// messages carry the same fields, so their lines differ only in the leading name, as in
// MoveGlobalStatusUp{id=...} and MoveProjectStatusUp{id=...}. Renaming a struct's field does not
// break the binding here, so the old label goes on printing until the list is changed too.
// Enumerators valued 0 to 63 print by name, other values as numbers.
VARNOLITH_NAME(msg::OpenSettings)
VARNOLITH_NAME(msg::CloseSettings)
VARNOLITH_NAME(msg::SelectSettingsScope, scope)
VARNOLITH_NAME(msg::SelectProjectSettingsTab, tab)
VARNOLITH_NAME(msg::SelectGlobalSettingsTab, tab)
VARNOLITH_NAME(msg::SetTextSize, size)
VARNOLITH_NAME(msg::SetItemTerminology, terminology)
VARNOLITH_NAME(msg::SetInheritAssignees, inherit)
VARNOLITH_NAME(msg::SetInheritLabels, inherit)
VARNOLITH_NAME(msg::SetInheritStatuses, inherit)
VARNOLITH_NAME(msg::OpenGlobalAssigneeModal, id)
VARNOLITH_NAME(msg::CloseGlobalAssigneeModal)
VARNOLITH_NAME(msg::GlobalAssigneeNameChanged, name)
VARNOLITH_NAME(msg::GlobalAssigneeInitialsChanged, initials)
VARNOLITH_NAME(msg::GlobalAssigneeAliasChanged, alias)
VARNOLITH_NAME(msg::GlobalAssigneeTypeSelected, type)
VARNOLITH_NAME(msg::SaveGlobalAssignee)
VARNOLITH_NAME(msg::DeleteGlobalAssignee, id)
VARNOLITH_NAME(msg::OpenGlobalLabelModal, id)
VARNOLITH_NAME(msg::CloseGlobalLabelModal)
VARNOLITH_NAME(msg::GlobalLabelNameChanged, name)
VARNOLITH_NAME(msg::GlobalLabelColourChanged, colour)
VARNOLITH_NAME(msg::SaveGlobalLabel)
VARNOLITH_NAME(msg::DeleteGlobalLabel, id)
VARNOLITH_NAME(msg::OpenGlobalStatusModal, id)
VARNOLITH_NAME(msg::CloseGlobalStatusModal)
VARNOLITH_NAME(msg::GlobalStatusNameChanged, name)
VARNOLITH_NAME(msg::GlobalStatusCompletedToggled, completed)
VARNOLITH_NAME(msg::GlobalStatusShowOnBoardToggled, show)
VARNOLITH_NAME(msg::SaveGlobalStatus)
VARNOLITH_NAME(msg::DeleteGlobalStatus, id)
VARNOLITH_NAME(msg::MoveGlobalStatusUp, id)
VARNOLITH_NAME(msg::MoveGlobalStatusDown, id)
VARNOLITH_NAME(msg::OpenProjectStatusModal, id)
VARNOLITH_NAME(msg::CloseProjectStatusModal)
VARNOLITH_NAME(msg::ProjectStatusNameChanged, name)
VARNOLITH_NAME(msg::ProjectStatusCompletedToggled, completed)
VARNOLITH_NAME(msg::ProjectStatusShowOnBoardToggled, show)
VARNOLITH_NAME(msg::SaveProjectStatus)
VARNOLITH_NAME(msg::DeleteProjectStatus, id)
VARNOLITH_NAME(msg::MoveProjectStatusUp, id)
VARNOLITH_NAME(msg::MoveProjectStatusDown, id)

VARNOLITH_NAME_AREA(msg::global_settings::Any)

}  // namespace varnolith::names
