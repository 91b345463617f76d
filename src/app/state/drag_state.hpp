#pragma once

// Drag and drop of item cards on the board, the flows view and the list.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace varnolith {

// What a list-group key sets on the dropped item.
enum class GroupDropField : std::uint8_t { Priority, Status, Sprint, Epic };

struct FlowDropTarget {
    std::optional<std::string> after_item_id;  // drop right after this item
    std::optional<std::string> flow_id;        // drop at the head of this flow
    bool remove_from_flow = false;             // the zone that takes an item out of its flow

    bool operator==(const FlowDropTarget&) const = default;
};

namespace drop_target {
// A whole board column.
struct Column {
    std::string status;
    bool operator==(const Column&) const = default;
};
// A slot between the cards of a board column.
struct Item {
    std::string status;
    std::int32_t position = 0;
    bool operator==(const Item&) const = default;
};
struct Flow {
    FlowDropTarget target;
    bool operator==(const Flow&) const = default;
};
// A group of the grouped list view.
struct ListGroup {
    std::string key;
    GroupDropField field = GroupDropField::Priority;
    bool operator==(const ListGroup&) const = default;
};
}  // namespace drop_target

using DropTarget =
    std::variant<drop_target::Column, drop_target::Item, drop_target::Flow, drop_target::ListGroup>;

// One drag in progress; the state holds none between drags.
struct DragState {
    std::string item_id;
    std::string source;  // set by the view that starts the drag, read by the views only
    std::int32_t source_index = 0;
    std::optional<DropTarget> target;  // none between targets

    bool operator==(const DragState&) const = default;
};

}  // namespace varnolith
