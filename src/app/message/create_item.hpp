/*
 * Message values that open the create-item dialog, report edits to its fields one at a time, and
 * finally ask for the item to be created. Each field message carries only its own new value, so
 * the draft has to be accumulated elsewhere between opening and creating. Bug-specific fields have
 * their own messages beside the shared ones. Any gathers the structs into one variant, which is
 * how a Message finds their area at compile time.
 */
#pragma once

// The create-item dialog: opening and closing it, its fields, and creating the item.

#include <optional>
#include <string>
#include <variant>

#include "models/enums.hpp"
#include "ui/editor_content.hpp"

namespace varnolith::msg {

struct ShowCreateItemModal {
    ItemType kind = ItemType::Issue;
    friend bool operator==(const ShowCreateItemModal&, const ShowCreateItemModal&) = default;
};
// Carries no item kind, unlike ShowCreateItemModal, so the receiver has to choose one.
struct ShowCreateItemModalDefault {
    bool operator==(const ShowCreateItemModalDefault&) const = default;
};
// Carries a status id but no kind; the two cannot be requested together through one of these
// messages.
struct ShowCreateItemModalWithStatus {
    std::string status_id;
    friend bool operator==(const ShowCreateItemModalWithStatus&,
                           const ShowCreateItemModalWithStatus&) = default;
};
struct CloseCreateItemModal {
    bool operator==(const CloseCreateItemModal&) const = default;
};
struct NewItemTitleChanged {
    std::string title;
    bool operator==(const NewItemTitleChanged&) const = default;
};
// Holds an editor action instead of the resulting text, so it has to be applied to the editor's
// current content, whereas a title change brings the whole new title.
struct NewItemDescriptionEdited {
    ui::EditorAction action;
    bool operator==(const NewItemDescriptionEdited&) const = default;
};
// None: no priority.
struct NewItemPriorityChanged {
    std::optional<Priority> priority;
    bool operator==(const NewItemPriorityChanged&) const = default;
};
struct NewItemAssigneeSelected {
    // An empty optional means no id was given, which is not the same as an id that is an empty
    // string; the reporter, sprint, channel and epic messages share this form.
    std::optional<std::string> id;
    bool operator==(const NewItemAssigneeSelected&) const = default;
};
struct NewItemReporterSelected {
    std::optional<std::string> id;
    bool operator==(const NewItemReporterSelected&) const = default;
};
struct NewItemSprintSelected {
    std::optional<std::string> id;
    bool operator==(const NewItemSprintSelected&) const = default;
};
struct NewItemChannelSelected {
    std::optional<std::string> id;
    bool operator==(const NewItemChannelSelected&) const = default;
};
// Labels are chosen by id.
struct NewItemLabelToggled {
    std::string label_id;
    // States the label's selection explicitly, so the message can be understood without knowing
    // the previous state. Each message covers one label; choosing three takes three messages.
    bool selected = false;
    bool operator==(const NewItemLabelToggled&) const = default;
};
struct NewItemEpicSelected {
    std::optional<std::string> id;
    bool operator==(const NewItemEpicSelected&) const = default;
};
struct NewItemEffortSelected {
    std::optional<EstimatedEffort> effort;
    bool operator==(const NewItemEffortSelected&) const = default;
};
// Steps arrive as editor actions, while the expected and actual results below arrive as complete
// strings.
struct NewBugStepsEdited {
    ui::EditorAction action;
    bool operator==(const NewBugStepsEdited&) const = default;
};
struct NewBugExpectedChanged {
    std::string text;
    bool operator==(const NewBugExpectedChanged&) const = default;
};
struct NewBugActualChanged {
    std::string text;
    bool operator==(const NewBugActualChanged&) const = default;
};
// Has no payload: the values come from the field messages handled before it, so a field edit
// delivered later cannot be part of this creation.
struct CreateItem {
    bool operator==(const CreateItem&) const = default;
};

namespace create_item {
using Any = std::variant<ShowCreateItemModal, ShowCreateItemModalDefault,
                         ShowCreateItemModalWithStatus, CloseCreateItemModal, NewItemTitleChanged,
                         NewItemDescriptionEdited, NewItemPriorityChanged, NewItemAssigneeSelected,
                         NewItemReporterSelected, NewItemSprintSelected, NewItemChannelSelected,
                         NewItemLabelToggled, NewItemEpicSelected, NewItemEffortSelected,
                         NewBugStepsEdited, NewBugExpectedChanged, NewBugActualChanged, CreateItem>;
}

}  // namespace varnolith::msg
