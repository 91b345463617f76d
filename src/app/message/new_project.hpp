#pragma once

// The New Project dialog: its fields, the folder picker and the creation itself.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "models/enum_types.hpp"

namespace varnolith::msg {

struct OpenNewProjectForm {};
struct CloseNewProjectDialog {};
struct NewProjectNameChanged {
    std::string text;
};
struct NewProjectPrefixChanged {
    std::string text;
};
struct NewProjectDefaultViewSelected {
    ViewMode view = ViewMode::List;
};
struct ChooseNewProjectFolder {};
// None when the folder picker was cancelled.
struct NewProjectFolderPicked {
    std::optional<std::filesystem::path> folder;
};
struct NewProjectGitignoreToggled {
    bool checked = false;
};
struct CreateProject {};

namespace new_project {
using Any =
    std::variant<OpenNewProjectForm, CloseNewProjectDialog, NewProjectNameChanged,
                 NewProjectPrefixChanged, NewProjectDefaultViewSelected, ChooseNewProjectFolder,
                 NewProjectFolderPicked, NewProjectGitignoreToggled, CreateProject>;
}

}  // namespace varnolith::msg
