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
struct ShowCreateItemModalDefault {};
struct ShowCreateItemModalWithStatus {
    std::string status_id;
    friend bool operator==(const ShowCreateItemModalWithStatus&,
                           const ShowCreateItemModalWithStatus&) = default;
};
struct CloseCreateItemModal {};
struct NewItemTitleChanged {
    std::string title;
};
struct NewItemDescriptionEdited {
    ui::EditorAction action;
};
// None: no priority.
struct NewItemPriorityChanged {
    std::optional<Priority> priority;
};
struct NewItemAssigneeSelected {
    std::optional<std::string> id;
};
struct NewItemReporterSelected {
    std::optional<std::string> id;
};
struct NewItemSprintSelected {
    std::optional<std::string> id;
};
struct NewItemChannelSelected {
    std::optional<std::string> id;
};
// Labels are chosen by id.
struct NewItemLabelToggled {
    std::string label_id;
    bool selected = false;
};
struct NewItemEpicSelected {
    std::optional<std::string> id;
};
struct NewItemEffortSelected {
    std::optional<EstimatedEffort> effort;
};
struct NewBugStepsEdited {
    ui::EditorAction action;
};
struct NewBugExpectedChanged {
    std::string text;
};
struct NewBugActualChanged {
    std::string text;
};
struct CreateItem {};

namespace create_item {
using Any = std::variant<ShowCreateItemModal, ShowCreateItemModalDefault,
                         ShowCreateItemModalWithStatus, CloseCreateItemModal, NewItemTitleChanged,
                         NewItemDescriptionEdited, NewItemPriorityChanged, NewItemAssigneeSelected,
                         NewItemReporterSelected, NewItemSprintSelected, NewItemChannelSelected,
                         NewItemLabelToggled, NewItemEpicSelected, NewItemEffortSelected,
                         NewBugStepsEdited, NewBugExpectedChanged, NewBugActualChanged, CreateItem>;
}

}  // namespace varnolith::msg
