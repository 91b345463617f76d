/*
 * Plain value types, one for each action or result, gathered in the variant project_settings::Any
 * so that a receiver can visit them as a closed set. A message without fields says everything by
 * its type, and two of the same type are equal. The defaulted comparisons let two Any values be
 * compared, first by the alternative they hold and then by its fields. A new message has to be
 * listed in Any too, or Any cannot hold it.
 */
#pragma once

// The open project's settings.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "models/enum_types.hpp"

namespace varnolith::msg {

struct ItemMenuClicked {
    std::string id;
    bool operator==(const ItemMenuClicked&) const = default;
};
struct ToggleListGroupCollapsed {
    std::string key;
    bool operator==(const ToggleListGroupCollapsed&) const = default;
};
struct ProjectNameEdited {
    std::string text;
    bool operator==(const ProjectNameEdited&) const = default;
};
// The text is not part of the message, so the receiver has to keep what ProjectNameEdited brought
// it.
struct SaveProjectName {
    bool operator==(const SaveProjectName&) const = default;
};
struct RemoveProjectRequested {
    bool operator==(const RemoveProjectRequested&) const = default;
};
// A type apart from RemoveProjectRequested, so the confirmed step cannot be mistaken for the
// request. Neither names a project.
struct RemoveProjectConfirmed {
    bool operator==(const RemoveProjectConfirmed&) const = default;
};
struct DeleteProjectDataRequested {
    bool operator==(const DeleteProjectDataRequested&) const = default;
};
struct DeleteProjectDataConfirmed {
    bool operator==(const DeleteProjectDataConfirmed&) const = default;
};
struct OpenProjectFolder {
    bool operator==(const OpenProjectFolder&) const = default;
};
struct AddHiddenFolderToGitignore {
    bool operator==(const AddHiddenFolderToGitignore&) const = default;
};
// The error text, none when the line is in place.
struct GitignoreUpdated {
    // A present but empty string still counts as an error and differs from none.
    std::optional<std::string> error;
    bool operator==(const GitignoreUpdated&) const = default;
};
struct SetEpicsExpandedByDefault {
    bool expanded = true;
    bool operator==(const SetEpicsExpandedByDefault&) const = default;
};
struct SetDefaultView {
    ViewMode mode = ViewMode::List;
    bool operator==(const SetDefaultView&) const = default;
};
struct ProjectPrefixEdited {
    std::string text;
    bool operator==(const ProjectPrefixEdited&) const = default;
};
struct SaveProjectPrefix {
    bool operator==(const SaveProjectPrefix&) const = default;
};
struct SetShowCompletedDays {
    // Unsigned, so a signed count has to be checked before conversion: -1 would become 4294967295.
    std::uint32_t days = 0;
    bool operator==(const SetShowCompletedDays&) const = default;
};
struct CloseProjectNotFoundDialog {
    bool operator==(const CloseProjectNotFoundDialog&) const = default;
};
struct RemoveMissingProject {
    bool operator==(const RemoveMissingProject&) const = default;
};

namespace project_settings {
using Any = std::variant<ItemMenuClicked, ToggleListGroupCollapsed, ProjectNameEdited,
                         SaveProjectName, RemoveProjectRequested, RemoveProjectConfirmed,
                         DeleteProjectDataRequested, DeleteProjectDataConfirmed, OpenProjectFolder,
                         AddHiddenFolderToGitignore, GitignoreUpdated, SetEpicsExpandedByDefault,
                         SetDefaultView, ProjectPrefixEdited, SaveProjectPrefix,
                         SetShowCompletedDays, CloseProjectNotFoundDialog, RemoveMissingProject>;
}

}  // namespace varnolith::msg
