/*
 * Declares the messages that change one field of an existing item, or delete the item, and gathers
 * them in item_fields::Any. Each names its item and carries the new value, so none depends on an
 * open editor or on an earlier message. Optional values can be cleared; the channel and the label
 * ids are plain strings and cannot be left out.
 */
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
    bool operator==(const ChangeItemPriority&) const = default;
};
// The assignee is given by id. An empty optional asks for no assignee, which is not the same as an
// empty id.
struct ChangeItemAssignee {
    std::string item_id;
    std::optional<std::string> assignee_id;
    bool operator==(const ChangeItemAssignee&) const = default;
};
struct ChangeItemReporter {
    std::string item_id;
    std::optional<std::string> reporter_id;
    bool operator==(const ChangeItemReporter&) const = default;
};
struct ChangeItemSprint {
    std::string item_id;
    std::optional<std::string> sprint_id;
    bool operator==(const ChangeItemSprint&) const = default;
};
// Links the item to an epic by id, or to none.
struct ChangeItemEpic {
    std::string item_id;
    std::optional<std::string> epic_id;
    bool operator==(const ChangeItemEpic&) const = default;
};
struct ChangeItemResolution {
    std::string item_id;
    std::optional<Resolution> resolution;
    bool operator==(const ChangeItemResolution&) const = default;
};
struct ChangeItemEffort {
    std::string item_id;
    std::optional<EstimatedEffort> effort;
    bool operator==(const ChangeItemEffort&) const = default;
};
// The channel is not optional, unlike the fields above: an item can be moved to another channel
// but not out of all of them.
struct MoveItemToChannel {
    std::string item_id;
    std::string channel_id;
    bool operator==(const MoveItemToChannel&) const = default;
};
// Labels are named by id.
struct AddItemLabel {
    std::string item_id;
    std::string label_id;
    bool operator==(const AddItemLabel&) const = default;
};
// Takes off one label and says nothing of the others, so replacing a label needs this message and
// an AddItemLabel.
struct RemoveItemLabel {
    std::string item_id;
    std::string label_id;
    bool operator==(const RemoveItemLabel&) const = default;
};
struct DeleteItemRequested {
    std::string item_id;
    bool operator==(const DeleteItemRequested&) const = default;
};
// Repeats the id, so the deletion applies to the item that was asked about even if the selection
// has changed since.
struct DeleteItemConfirmed {
    std::string item_id;
    bool operator==(const DeleteItemConfirmed&) const = default;
};

namespace item_fields {
using Any =
    std::variant<ChangeItemPriority, ChangeItemAssignee, ChangeItemReporter, ChangeItemSprint,
                 ChangeItemEpic, ChangeItemResolution, ChangeItemEffort, MoveItemToChannel,
                 AddItemLabel, RemoveItemLabel, DeleteItemRequested, DeleteItemConfirmed>;
}

}  // namespace varnolith::msg
