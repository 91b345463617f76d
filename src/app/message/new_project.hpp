/*
 * Defines the messages of the New Project dialog as plain value structs and gathers them in one
 * variant. Edits carry the new value of a single field, and CreateProject carries none, so the
 * receiver has to keep the values from the earlier messages. A default-built Any holds
 * OpenNewProjectForm, the first alternative.
 */
#pragma once

// The New Project dialog: its fields, the folder picker and the creation itself.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "models/enum_types.hpp"

namespace varnolith::msg {

struct OpenNewProjectForm {
    bool operator==(const OpenNewProjectForm&) const = default;
};
struct CloseNewProjectDialog {
    bool operator==(const CloseNewProjectDialog&) const = default;
};
struct NewProjectNameChanged {
    std::string text;
    bool operator==(const NewProjectNameChanged&) const = default;
};
struct NewProjectPrefixChanged {
    std::string text;
    bool operator==(const NewProjectPrefixChanged&) const = default;
};
struct NewProjectDefaultViewSelected {
    ViewMode view = ViewMode::List;
    bool operator==(const NewProjectDefaultViewSelected&) const = default;
};
// Asks for the folder picker; the choice comes back separately as NewProjectFolderPicked.
struct ChooseNewProjectFolder {
    bool operator==(const ChooseNewProjectFolder&) const = default;
};
// None when the folder picker was cancelled.
struct NewProjectFolderPicked {
    std::optional<std::filesystem::path> folder;
    bool operator==(const NewProjectFolderPicked&) const = default;
};
// Carries the new state of the box, not a request to flip it, so handling it twice gives the same
// result.
struct NewProjectGitignoreToggled {
    bool checked = false;
    bool operator==(const NewProjectGitignoreToggled&) const = default;
};
struct CreateProject {
    bool operator==(const CreateProject&) const = default;
};

namespace new_project {
using Any =
    std::variant<OpenNewProjectForm, CloseNewProjectDialog, NewProjectNameChanged,
                 NewProjectPrefixChanged, NewProjectDefaultViewSelected, ChooseNewProjectFolder,
                 NewProjectFolderPicked, NewProjectGitignoreToggled, CreateProject>;
}

}  // namespace varnolith::msg
