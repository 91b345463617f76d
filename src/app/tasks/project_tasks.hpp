#pragma once

// Opening projects and reading the application data, off the main thread.

#include <filesystem>
#include <string>

#include "app/update/update.hpp"
#include "models/time.hpp"
#include "storage/project_setup.hpp"

namespace varnolith::tasks {

// The project loaded from `folder`, or the error text, as the message that installs it.
Message project_loaded_message(std::filesystem::path folder, ProjectOpened opened);

// Each opening first removes the temporary files that saves killed before `now` left in the
// data folder (see temporary_sweep.hpp).
// Loads a known project.
Task load_project_task(std::filesystem::path project, Timestamp now);
// Loads an existing project and registers it as known.
Task open_project_task(std::filesystem::path project, Timestamp now);
// Opens a folder, creating a project in it first when it holds none.
Task new_project_task(std::filesystem::path folder, Timestamp now);
// The choose-folder dialog; answers with the folder to open, or none.
Task pick_project_folder_task();

// Reads projects.yaml (its default document when there is none).
Task load_app_data_task();
Task save_last_opened_project_task(std::string path_text);

}  // namespace varnolith::tasks
