#pragma once

// The New Project dialog's tasks, and the .gitignore line and folder opener of the project
// settings.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

// Starts a program with its arguments (no shell) and waits for it; tests hand in a recorder.
using Spawner = std::function<void(const std::vector<std::string>& argv)>;
void spawn_and_reap(const std::vector<std::string>& argv);

// Hands the folder, made absolute, to the system opener as one argument; answers Ignored.
Task open_folder_task(std::filesystem::path folder, Spawner spawn = spawn_and_reap);

}  // namespace varnolith::tasks
