/*
 * Declares the messages of the settings view as small value structs and gathers them in the
 * variant global_settings::Any. The list dialogs share one order of messages: an Open message
 * starts the dialog, change messages bring one input each, and a Save message without data ends
 * it, so whoever handles them has to keep the entered values in between. Equality is defaulted in
 * each struct, so two messages of one type match when their fields match. A new struct needs its
 * own entry in Any to belong to this area.
 */
#pragma once

// The settings view: scope and tabs, text size and terminology, the inherit switches, the global
// assignee, label and status lists and the project's own statuses.

#include <optional>
#include <string>
#include <variant>

#include "app/state/settings_forms.hpp"
#include "models/enums.hpp"

namespace varnolith::msg {

struct OpenSettings {
    bool operator==(const OpenSettings&) const = default;
};
struct CloseSettings {
    bool operator==(const CloseSettings&) const = default;
};
// Built without a value, it selects the global scope.
struct SelectSettingsScope {
    SettingsScope scope = SettingsScope::Global;
    bool operator==(const SelectSettingsScope&) const = default;
};
// A separate type from SelectGlobalSettingsTab although both carry a SettingsTab: the type says
// which scope's tab is meant, and the value alone would not.
struct SelectProjectSettingsTab {
    SettingsTab tab = SettingsTab::General;
    bool operator==(const SelectProjectSettingsTab&) const = default;
};
struct SelectGlobalSettingsTab {
    SettingsTab tab = SettingsTab::General;
    bool operator==(const SelectGlobalSettingsTab&) const = default;
};
// The default takes part in comparisons: SetTextSize{} equals SetTextSize{TextSize::Medium}.
struct SetTextSize {
    TextSize size = TextSize::Medium;
    bool operator==(const SetTextSize&) const = default;
};
struct SetItemTerminology {
    ItemTerminology terminology = ItemTerminology::Task;
    bool operator==(const SetItemTerminology&) const = default;
};
// The user's details sent with a feature request, typed in the General tab.
struct UserNameChanged {
    // Only the name; the e-mail address comes in its own message, while UserDetailsSaved answers
    // for both.
    std::string text;
    bool operator==(const UserNameChanged&) const = default;
};
struct UserEmailChanged {
    std::string text;
    bool operator==(const UserEmailChanged&) const = default;
};
// The background save of both details finished; `error` when it failed.
struct UserDetailsSaved {
    // Empty on success. One error covers both details, so it does not say which of them failed.
    std::optional<std::string> error;
    bool operator==(const UserDetailsSaved&) const = default;
};
// Carries the wanted state and not a bare flip, so a repeated message asks for the same thing.
// Left unset, it asks to inherit.
struct SetInheritAssignees {
    bool inherit = true;
    bool operator==(const SetInheritAssignees&) const = default;
};
struct SetInheritLabels {
    bool inherit = true;
    bool operator==(const SetInheritLabels&) const = default;
};
struct SetInheritStatuses {
    bool inherit = true;
    bool operator==(const SetInheritStatuses&) const = default;
};
// An id names the assignee to open; an empty optional names no existing one.
struct OpenGlobalAssigneeModal {
    std::optional<std::string> id;
    bool operator==(const OpenGlobalAssigneeModal&) const = default;
};
struct CloseGlobalAssigneeModal {
    bool operator==(const CloseGlobalAssigneeModal&) const = default;
};
// Has no id, as the three other input changes of this dialog: the assignee meant is the one
// OpenGlobalAssigneeModal was about.
struct GlobalAssigneeNameChanged {
    std::string name;
    bool operator==(const GlobalAssigneeNameChanged&) const = default;
};
struct GlobalAssigneeInitialsChanged {
    std::string initials;
    bool operator==(const GlobalAssigneeInitialsChanged&) const = default;
};
struct GlobalAssigneeAliasChanged {
    std::string alias;
    bool operator==(const GlobalAssigneeAliasChanged&) const = default;
};
// Person is the type when none is given, so a dialog that offers another type has to set it
// explicitly.
struct GlobalAssigneeTypeSelected {
    AssigneeType type = AssigneeType::Person;
    bool operator==(const GlobalAssigneeTypeSelected&) const = default;
};
// Carries neither an id nor the inputs. Both have to be remembered from OpenGlobalAssigneeModal
// and the change messages that came before.
struct SaveGlobalAssignee {
    bool operator==(const SaveGlobalAssignee&) const = default;
};
// Names its assignee itself, so unlike the save it does not depend on an open dialog.
struct DeleteGlobalAssignee {
    std::string id;
    bool operator==(const DeleteGlobalAssignee&) const = default;
};
// The optional id works as in OpenGlobalAssigneeModal: empty means that no existing label is
// named.
struct OpenGlobalLabelModal {
    std::optional<std::string> id;
    bool operator==(const OpenGlobalLabelModal&) const = default;
};
struct CloseGlobalLabelModal {
    bool operator==(const CloseGlobalLabelModal&) const = default;
};
struct GlobalLabelNameChanged {
    std::string name;
    bool operator==(const GlobalLabelNameChanged&) const = default;
};
// The colour travels as plain text; nothing in this struct checks its format.
struct GlobalLabelColourChanged {
    std::string colour;
    bool operator==(const GlobalLabelColourChanged&) const = default;
};
// Without data: name and colour have to be known from the earlier change messages.
struct SaveGlobalLabel {
    bool operator==(const SaveGlobalLabel&) const = default;
};
struct DeleteGlobalLabel {
    std::string id;
    bool operator==(const DeleteGlobalLabel&) const = default;
};
// Starts the dialog for a status of the global list; the project's own statuses use
// OpenProjectStatusModal and its separate set of messages.
struct OpenGlobalStatusModal {
    std::optional<std::string> id;
    bool operator==(const OpenGlobalStatusModal&) const = default;
};
struct CloseGlobalStatusModal {
    bool operator==(const CloseGlobalStatusModal&) const = default;
};
struct GlobalStatusNameChanged {
    std::string name;
    bool operator==(const GlobalStatusNameChanged&) const = default;
};
// Despite the name it brings the new value, so the receiver need not know the old one to apply it.
struct GlobalStatusCompletedToggled {
    bool completed = false;
    bool operator==(const GlobalStatusCompletedToggled&) const = default;
};
// Defaults to true, the opposite of the completed flag: a status is shown on the board unless the
// message says otherwise.
struct GlobalStatusShowOnBoardToggled {
    bool show = true;
    bool operator==(const GlobalStatusShowOnBoardToggled&) const = default;
};
struct SaveGlobalStatus {
    bool operator==(const SaveGlobalStatus&) const = default;
};
struct DeleteGlobalStatus {
    std::string id;
    bool operator==(const DeleteGlobalStatus&) const = default;
};
// Gives only the id and no target position, so the place it moves to depends on the order of the
// list when the message is handled. Two of them in a row ask for two steps.
struct MoveGlobalStatusUp {
    std::string id;
    bool operator==(const MoveGlobalStatusUp&) const = default;
};
struct MoveGlobalStatusDown {
    std::string id;
    bool operator==(const MoveGlobalStatusDown&) const = default;
};
// Mirrors OpenGlobalStatusModal for the project's own list. The types are distinct so that an id
// can be looked up in the right list without a scope field.
struct OpenProjectStatusModal {
    std::optional<std::string> id;
    bool operator==(const OpenProjectStatusModal&) const = default;
};
struct CloseProjectStatusModal {
    bool operator==(const CloseProjectStatusModal&) const = default;
};
struct ProjectStatusNameChanged {
    std::string name;
    bool operator==(const ProjectStatusNameChanged&) const = default;
};
struct ProjectStatusCompletedToggled {
    bool completed = false;
    bool operator==(const ProjectStatusCompletedToggled&) const = default;
};
struct ProjectStatusShowOnBoardToggled {
    bool show = true;
    bool operator==(const ProjectStatusShowOnBoardToggled&) const = default;
};
// Carries no data, so it relies on the project status dialog's inputs and not on those of the
// global one.
struct SaveProjectStatus {
    bool operator==(const SaveProjectStatus&) const = default;
};
struct DeleteProjectStatus {
    std::string id;
    bool operator==(const DeleteProjectStatus&) const = default;
};
// As with the global list, one step relative to the current order; an id already at the top has no
// place above it.
struct MoveProjectStatusUp {
    std::string id;
    bool operator==(const MoveProjectStatusUp&) const = default;
};
struct MoveProjectStatusDown {
    std::string id;
    bool operator==(const MoveProjectStatusDown&) const = default;
};

namespace global_settings {
using Any = std::variant<
    OpenSettings, CloseSettings, SelectSettingsScope, SelectProjectSettingsTab,
    SelectGlobalSettingsTab, SetTextSize, SetItemTerminology, UserNameChanged, UserEmailChanged,
    UserDetailsSaved, SetInheritAssignees, SetInheritLabels, SetInheritStatuses,
    OpenGlobalAssigneeModal, CloseGlobalAssigneeModal, GlobalAssigneeNameChanged,
    GlobalAssigneeInitialsChanged, GlobalAssigneeAliasChanged, GlobalAssigneeTypeSelected,
    SaveGlobalAssignee, DeleteGlobalAssignee, OpenGlobalLabelModal, CloseGlobalLabelModal,
    GlobalLabelNameChanged, GlobalLabelColourChanged, SaveGlobalLabel, DeleteGlobalLabel,
    OpenGlobalStatusModal, CloseGlobalStatusModal, GlobalStatusNameChanged,
    GlobalStatusCompletedToggled, GlobalStatusShowOnBoardToggled, SaveGlobalStatus,
    DeleteGlobalStatus, MoveGlobalStatusUp, MoveGlobalStatusDown, OpenProjectStatusModal,
    CloseProjectStatusModal, ProjectStatusNameChanged, ProjectStatusCompletedToggled,
    ProjectStatusShowOnBoardToggled, SaveProjectStatus, DeleteProjectStatus, MoveProjectStatusUp,
    MoveProjectStatusDown>;
}

}  // namespace varnolith::msg
