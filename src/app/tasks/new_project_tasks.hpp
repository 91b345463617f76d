#pragma once

// The New Project dialog's tasks and the .gitignore line of the project settings.

#include <filesystem>

#include "app/update/update.hpp"
#include "storage/project_setup.hpp"

namespace varnolith::tasks {

// Creates the folder and the project, applies the archive choice, adds the .gitignore line on
// request, registers and loads it; answers ProjectLoaded with the data or the error text.
Task create_project_with_setup_task(ProjectSetup setup);

// The choose-folder dialog; answers NewProjectFolderPicked with the folder or none.
Task pick_new_project_folder_task();

// Makes sure `<project>/.gitignore` holds ".varnolith/"; answers GitignoreUpdated.
Task ensure_gitignore_entry_task(std::filesystem::path project);

}  // namespace varnolith::tasks
