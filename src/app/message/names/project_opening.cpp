// The names of the project opening messages, for printed views.

#include "app/message/project_opening.hpp"
#include "app/message/names/naming.hpp"
#include "models/project/app_data.hpp"
#include "storage/project_loader.hpp"

namespace varnolith::names {

// Loaded data: the application data whole, a project by its folder.
VARNOLITH_NAME_OPAQUE(AppDataFile)
VARNOLITH_NAME_BY(ProjectData, path)

VARNOLITH_NAME(msg::ThemeSelected, mode)
VARNOLITH_NAME(msg::ViewShortcut, index)
VARNOLITH_NAME(msg::OpenRecentProject, index)
VARNOLITH_NAME(msg::ShowNewProjectDialog)
VARNOLITH_NAME(msg::OpenExistingProject)
VARNOLITH_NAME(msg::ExistingFolderPicked, folder)
VARNOLITH_NAME(msg::OpenProjectPath, path)
VARNOLITH_NAME(msg::AppDataLoaded, result)
VARNOLITH_NAME(msg::ProjectLoaded, path, result)
VARNOLITH_NAME(msg::ProjectRegistered, error)
VARNOLITH_NAME(msg::LastOpenedSaved, error)
VARNOLITH_NAME(msg::ItemClicked, id)
VARNOLITH_NAME(msg::SortPreferenceChanged, sort_by)

VARNOLITH_NAME_AREA(msg::project_opening::Any)

}  // namespace varnolith::names
