// The names of the new project messages, for printed views.

#include "app/message/new_project.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

VARNOLITH_NAME(msg::OpenNewProjectForm)
VARNOLITH_NAME(msg::CloseNewProjectDialog)
VARNOLITH_NAME(msg::NewProjectNameChanged, text)
VARNOLITH_NAME(msg::NewProjectPrefixChanged, text)
VARNOLITH_NAME(msg::NewProjectDefaultViewSelected, view)
VARNOLITH_NAME(msg::ChooseNewProjectFolder)
VARNOLITH_NAME(msg::NewProjectFolderPicked, folder)
VARNOLITH_NAME(msg::NewProjectGitignoreToggled, checked)
VARNOLITH_NAME(msg::CreateProject)

VARNOLITH_NAME_AREA(msg::new_project::Any)

}  // namespace varnolith::names
