// The names of the project settings messages, for printed views.

#include "app/message/project_settings.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Enters the project settings messages with the fields to print. Edits of the name and prefix list
// their text, while SaveProjectName and SaveProjectPrefix list no field, and neither do the
// request and confirm pairs for removing the project and deleting its data. The area line takes
// the variant of the whole area.
VARNOLITH_NAME(msg::ItemMenuClicked, id)
VARNOLITH_NAME(msg::ToggleListGroupCollapsed, key)
VARNOLITH_NAME(msg::ProjectNameEdited, text)
VARNOLITH_NAME(msg::SaveProjectName)
VARNOLITH_NAME(msg::RemoveProjectRequested)
VARNOLITH_NAME(msg::RemoveProjectConfirmed)
VARNOLITH_NAME(msg::DeleteProjectDataRequested)
VARNOLITH_NAME(msg::DeleteProjectDataConfirmed)
VARNOLITH_NAME(msg::OpenProjectFolder)
VARNOLITH_NAME(msg::AddHiddenFolderToGitignore)
VARNOLITH_NAME(msg::GitignoreUpdated, error)
VARNOLITH_NAME(msg::SetEpicsExpandedByDefault, expanded)
VARNOLITH_NAME(msg::SetDefaultView, mode)
VARNOLITH_NAME(msg::ProjectPrefixEdited, text)
VARNOLITH_NAME(msg::SaveProjectPrefix)
VARNOLITH_NAME(msg::SetShowCompletedDays, days)
VARNOLITH_NAME(msg::CloseProjectNotFoundDialog)
VARNOLITH_NAME(msg::RemoveMissingProject)

VARNOLITH_NAME_AREA(msg::project_settings::Any)

}  // namespace varnolith::names
