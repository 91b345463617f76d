// The names of the item status messages, for printed views.

#include "app/message/item_status.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Gives the status-change and drag messages their printed form. FlowDropTarget is named first
// because DragOverFlow prints it nested, as DragOverFlow{target=FlowDropTarget{after_item_id=...,
// flow_id=..., remove_from_flow=...}}. Drag messages without fields, such as DragDrop, print as
// the name alone.
VARNOLITH_NAME(FlowDropTarget, after_item_id, flow_id, remove_from_flow)

VARNOLITH_NAME(msg::ChangeItemStatus, item_id, status)
VARNOLITH_NAME(msg::SetItemStatus, item_id, status)
VARNOLITH_NAME(msg::DragStart, item_id, source, source_index)
VARNOLITH_NAME(msg::DragOverColumn, status)
VARNOLITH_NAME(msg::DragOverItem, status, position)
VARNOLITH_NAME(msg::DragOverFlow, target)
VARNOLITH_NAME(msg::DragOverListGroup, key, field)
VARNOLITH_NAME(msg::DragLeave)
VARNOLITH_NAME(msg::DragDrop)
VARNOLITH_NAME(msg::DragCancel)

VARNOLITH_NAME_AREA(msg::item_status::Any)

}  // namespace varnolith::names
