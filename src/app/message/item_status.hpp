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
};
// The inline status change of the list and the board.
struct SetItemStatus {
    std::string item_id;
    std::string status;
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
struct DragLeave {};
struct DragDrop {};
struct DragCancel {};

namespace item_status {
using Any = std::variant<ChangeItemStatus, SetItemStatus, DragStart, DragOverColumn, DragOverItem,
                         DragOverFlow, DragOverListGroup, DragLeave, DragDrop, DragCancel>;
}

}  // namespace varnolith::msg
