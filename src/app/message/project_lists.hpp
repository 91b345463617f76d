#pragma once

// The open project's own assignees, labels and sprints.

#include <optional>
#include <string>
#include <variant>

#include "models/enums.hpp"

namespace varnolith::msg {

// None opens the dialog to create a record.
struct OpenProjectAssigneeModal {
    std::optional<std::string> id;
};
struct CloseProjectAssigneeModal {};
struct ProjectAssigneeNameChanged {
    std::string name;
};
struct ProjectAssigneeTypeSelected {
    AssigneeType type = AssigneeType::Person;
};
struct ProjectAssigneeInitialsChanged {
    std::string initials;
};
struct ProjectAssigneeAliasChanged {
    std::string alias;
};
struct ProjectAssigneeActiveToggled {
    bool active = true;
};
struct SaveProjectAssignee {};
struct DeleteProjectAssigneeRequested {
    std::string id;
    bool operator==(const DeleteProjectAssigneeRequested&) const = default;
};
struct DeleteProjectAssigneeConfirmed {
    std::string id;
    bool operator==(const DeleteProjectAssigneeConfirmed&) const = default;
};
struct ToggleProjectAssigneeActive {
    std::string id;
    bool operator==(const ToggleProjectAssigneeActive&) const = default;
};
struct OpenProjectLabelModal {
    std::optional<std::string> id;
};
struct CloseProjectLabelModal {};
struct ProjectLabelNameChanged {
    std::string name;
};
// "#RRGGBB", typed or picked from a swatch.
struct ProjectLabelColourChanged {
    std::string colour;
};
struct ProjectLabelDescriptionChanged {
    std::string description;
};
struct SaveProjectLabel {};
struct DeleteProjectLabelRequested {
    std::string id;
    bool operator==(const DeleteProjectLabelRequested&) const = default;
};
struct DeleteProjectLabelConfirmed {
    std::string id;
    bool operator==(const DeleteProjectLabelConfirmed&) const = default;
};
struct OpenSprintModal {
    std::optional<std::string> id;
};
struct CloseSprintModal {};
struct SprintNameChanged {
    std::string name;
};
struct SprintStartDateChanged {
    std::string date;
};
struct SprintEndDateChanged {
    std::string date;
};
struct SprintActiveToggled {
    bool active = true;
};
struct SaveSprint {};
struct DeleteSprintRequested {
    std::string id;
    bool operator==(const DeleteSprintRequested&) const = default;
};
struct DeleteSprintConfirmed {
    std::string id;
    bool operator==(const DeleteSprintConfirmed&) const = default;
};

namespace project_lists {
using Any = std::variant<OpenProjectAssigneeModal, CloseProjectAssigneeModal,
                         ProjectAssigneeNameChanged, ProjectAssigneeTypeSelected,
                         ProjectAssigneeInitialsChanged, ProjectAssigneeAliasChanged,
                         ProjectAssigneeActiveToggled, SaveProjectAssignee,
                         DeleteProjectAssigneeRequested, DeleteProjectAssigneeConfirmed,
                         ToggleProjectAssigneeActive, OpenProjectLabelModal, CloseProjectLabelModal,
                         ProjectLabelNameChanged, ProjectLabelColourChanged,
                         ProjectLabelDescriptionChanged, SaveProjectLabel,
                         DeleteProjectLabelRequested, DeleteProjectLabelConfirmed, OpenSprintModal,
                         CloseSprintModal, SprintNameChanged, SprintStartDateChanged,
                         SprintEndDateChanged, SprintActiveToggled, SaveSprint,
                         DeleteSprintRequested, DeleteSprintConfirmed>;
}

}  // namespace varnolith::msg
