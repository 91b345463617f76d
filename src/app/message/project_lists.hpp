/*
 * Defines the messages that edit a project's assignees, labels and sprints, three groups of the
 * same shape joined in one variant. In each, an open message starts a dialog for an existing or a
 * new record, change messages bring one field at a time, and a save message without content ends
 * the edit. The receiver therefore has to keep the record's id and its field values between
 * messages. Deleting takes a request and a confirmation, both naming the record. A default-built
 * Any holds OpenProjectAssigneeModal with no id, as that alternative stands first.
 */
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
    bool operator==(const OpenProjectAssigneeModal&) const = default;
};
struct CloseProjectAssigneeModal {
    bool operator==(const CloseProjectAssigneeModal&) const = default;
};
struct ProjectAssigneeNameChanged {
    std::string name;
    bool operator==(const ProjectAssigneeNameChanged&) const = default;
};
struct ProjectAssigneeTypeSelected {
    // Person is what a default-built message selects; a sender meaning another type has to set it.
    AssigneeType type = AssigneeType::Person;
    bool operator==(const ProjectAssigneeTypeSelected&) const = default;
};
struct ProjectAssigneeInitialsChanged {
    std::string initials;
    bool operator==(const ProjectAssigneeInitialsChanged&) const = default;
};
struct ProjectAssigneeAliasChanged {
    std::string alias;
    bool operator==(const ProjectAssigneeAliasChanged&) const = default;
};
// Brings the new value of the dialog's active field and names no record;
// ToggleProjectAssigneeActive is the one that names an assignee by id.
struct ProjectAssigneeActiveToggled {
    bool active = true;
    bool operator==(const ProjectAssigneeActiveToggled&) const = default;
};
// Says nothing about create or update: that follows from whether the dialog was opened with an id.
struct SaveProjectAssignee {
    bool operator==(const SaveProjectAssignee&) const = default;
};
struct DeleteProjectAssigneeRequested {
    std::string id;
    bool operator==(const DeleteProjectAssigneeRequested&) const = default;
};
// Names the assignee again, so the deletion does not depend on what the request left behind.
struct DeleteProjectAssigneeConfirmed {
    std::string id;
    bool operator==(const DeleteProjectAssigneeConfirmed&) const = default;
};
// Names the assignee but not the wanted state, so the result depends on the current one: handled
// twice, an active assignee ends up active again.
struct ToggleProjectAssigneeActive {
    std::string id;
    bool operator==(const ToggleProjectAssigneeActive&) const = default;
};
struct OpenProjectLabelModal {
    // As with assignees, an id opens that label for editing and none starts a new one.
    std::optional<std::string> id;
    bool operator==(const OpenProjectLabelModal&) const = default;
};
struct CloseProjectLabelModal {
    bool operator==(const CloseProjectLabelModal&) const = default;
};
struct ProjectLabelNameChanged {
    std::string name;
    bool operator==(const ProjectLabelNameChanged&) const = default;
};
// "#RRGGBB", typed or picked from a swatch.
struct ProjectLabelColourChanged {
    std::string colour;
    bool operator==(const ProjectLabelColourChanged&) const = default;
};
struct ProjectLabelDescriptionChanged {
    std::string description;
    bool operator==(const ProjectLabelDescriptionChanged&) const = default;
};
struct SaveProjectLabel {
    bool operator==(const SaveProjectLabel&) const = default;
};
struct DeleteProjectLabelRequested {
    std::string id;
    bool operator==(const DeleteProjectLabelRequested&) const = default;
};
struct DeleteProjectLabelConfirmed {
    std::string id;
    bool operator==(const DeleteProjectLabelConfirmed&) const = default;
};
struct OpenSprintModal {
    // An id opens that sprint for editing; none starts a new one.
    std::optional<std::string> id;
    bool operator==(const OpenSprintModal&) const = default;
};
struct CloseSprintModal {
    bool operator==(const CloseSprintModal&) const = default;
};
struct SprintNameChanged {
    std::string name;
    bool operator==(const SprintNameChanged&) const = default;
};
struct SprintStartDateChanged {
    // Text and not a parsed date, so it can hold a half-typed entry. Equality compares the
    // characters: "2024-1-5" and "2024-01-05" are different messages.
    std::string date;
    bool operator==(const SprintStartDateChanged&) const = default;
};
struct SprintEndDateChanged {
    std::string date;
    bool operator==(const SprintEndDateChanged&) const = default;
};
struct SprintActiveToggled {
    // The state the field should take, not a flip; a default-built message switches the sprint on.
    bool active = true;
    bool operator==(const SprintActiveToggled&) const = default;
};
struct SaveSprint {
    bool operator==(const SaveSprint&) const = default;
};
// Asks for the deletion only; DeleteSprintConfirmed with the same id is the go-ahead.
struct DeleteSprintRequested {
    std::string id;
    bool operator==(const DeleteSprintRequested&) const = default;
};
struct DeleteSprintConfirmed {
    std::string id;
    bool operator==(const DeleteSprintConfirmed&) const = default;
};

namespace project_lists {
using Any =
    std::variant<OpenProjectAssigneeModal, CloseProjectAssigneeModal, ProjectAssigneeNameChanged,
                 ProjectAssigneeTypeSelected, ProjectAssigneeInitialsChanged,
                 ProjectAssigneeAliasChanged, ProjectAssigneeActiveToggled, SaveProjectAssignee,
                 DeleteProjectAssigneeRequested, DeleteProjectAssigneeConfirmed,
                 ToggleProjectAssigneeActive, OpenProjectLabelModal, CloseProjectLabelModal,
                 ProjectLabelNameChanged, ProjectLabelColourChanged, ProjectLabelDescriptionChanged,
                 SaveProjectLabel, DeleteProjectLabelRequested, DeleteProjectLabelConfirmed,
                 OpenSprintModal, CloseSprintModal, SprintNameChanged, SprintStartDateChanged,
                 SprintEndDateChanged, SprintActiveToggled, SaveSprint, DeleteSprintRequested,
                 DeleteSprintConfirmed>;
}

}  // namespace varnolith::msg
