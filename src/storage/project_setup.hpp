#pragma once

// The three ways a project is opened from a folder: an existing project, a plain folder that
// becomes a project, and a new project from the dialog. Each ends with the loaded project
// registered as known, or with the text of the first failure.

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/result.hpp"
#include "models/enums.hpp"
#include "storage/project_loader.hpp"

namespace varnolith {

using ProjectOpened = Result<ProjectData, std::string>;

// Loads the project and adds it to the known projects under its own name.
ProjectOpened open_project(const std::filesystem::path& project);

// A folder without a data folder first becomes a project named after the folder ("New Project"
// when its name is not plain UTF-8), with the suggested prefix and the list view.
ProjectOpened new_project(const std::filesystem::path& project);

struct ProjectSetup {
    std::filesystem::path folder;
    std::string name;
    std::string prefix;
    bool add_to_gitignore = true;
    ArchiveMode archive_mode = ArchiveMode::Manual;
    std::uint32_t archive_days = 14;
    ViewMode default_view = ViewMode::List;
};

// Creates the folder and the project in it, applies the archive choice, adds the .gitignore line
// on request, registers and loads the project. Nothing created is removed on a later failure.
ProjectOpened create_project_with_setup(const ProjectSetup& setup);

}  // namespace varnolith
