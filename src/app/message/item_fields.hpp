#pragma once

// Field changes of one existing item from its pick lists, and its deletion.

#include <optional>
#include <string>
#include <variant>

#include "models/enums.hpp"

namespace varnolith::msg {

// None clears the field.
struct ChangeItemPriority {
    std::string item_id;
    std::optional<Priority> priority;
};
struct ChangeItemAssignee {
    std::string item_id;
    std::optional<std::string> assignee_id;
};
struct ChangeItemReporter {
    std::string item_id;
    std::optional<std::string> reporter_id;
};
struct ChangeItemSprint {
    std::string item_id;
    std::optional<std::string> sprint_id;
};
struct ChangeItemEpic {
    std::string item_id;
    std::optional<std::string> epic_id;
};
struct ChangeItemResolution {
    std::string item_id;
    std::optional<Resolution> resolution;
};
struct ChangeItemEffort {
    std::string item_id;
    std::optional<EstimatedEffort> effort;
};
struct MoveItemToChannel {
    std::string item_id;
    std::string channel_id;
};
// Labels are named by id.
struct AddItemLabel {
    std::string item_id;
    std::string label_id;
};
struct RemoveItemLabel {
    std::string item_id;
    std::string label_id;
};
struct DeleteItemRequested {
    std::string item_id;
};
struct DeleteItemConfirmed {
    std::string item_id;
};

namespace item_fields {
using Any =
    std::variant<ChangeItemPriority, ChangeItemAssignee, ChangeItemReporter, ChangeItemSprint,
                 ChangeItemEpic, ChangeItemResolution, ChangeItemEffort, MoveItemToChannel,
                 AddItemLabel, RemoveItemLabel, DeleteItemRequested, DeleteItemConfirmed>;
}

}  // namespace varnolith::msg
