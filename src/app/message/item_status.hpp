#pragma once

// Status changes from the item views, and dragging items onto the board, the flows and the list.

#include <cstdint>
#include <string>
#include <variant>

#include "app/state/drag_state.hpp"

namespace varnolith::msg {

// From the editor's and the expanded view's status pick lists.
struct ChangeItemStatus {
    std::string item_id;
    std::string status;
    bool operator==(const ChangeItemStatus&) const = default;
};
// The inline status change of the list and the board.
struct SetItemStatus {
    std::string item_id;
    std::string status;
    bool operator==(const SetItemStatus&) const = default;
};
struct DragStart {
    std::string item_id;
    std::string source;
    std::int32_t source_index = 0;
    friend bool operator==(const DragStart&, const DragStart&) = default;
};
struct DragOverColumn {
    std::string status;
    friend bool operator==(const DragOverColumn&, const DragOverColumn&) = default;
};
struct DragOverItem {
    std::string status;
    std::int32_t position = 0;
    friend bool operator==(const DragOverItem&, const DragOverItem&) = default;
};
struct DragOverFlow {
    FlowDropTarget target;
    friend bool operator==(const DragOverFlow&, const DragOverFlow&) = default;
};
struct DragOverListGroup {
    std::string key;
    GroupDropField field = GroupDropField::Priority;
    friend bool operator==(const DragOverListGroup&, const DragOverListGroup&) = default;
};
struct DragLeave {
    bool operator==(const DragLeave&) const = default;
};
struct DragDrop {
    bool operator==(const DragDrop&) const = default;
};
struct DragCancel {
    bool operator==(const DragCancel&) const = default;
};

namespace item_status {
using Any = std::variant<ChangeItemStatus, SetItemStatus, DragStart, DragOverColumn, DragOverItem,
                         DragOverFlow, DragOverListGroup, DragLeave, DragDrop, DragCancel>;
}

}  // namespace varnolith::msg
