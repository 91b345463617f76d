// The names of the item fields messages, for printed views.

#include "app/message/item_fields.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Gives the messages that change, move, label or delete an item their printed form. Each line
// binds the struct's fields in declaration order, item_id first; a field added to a struct makes
// the binding's count wrong and stops the build until it is listed here.
VARNOLITH_NAME(msg::ChangeItemPriority, item_id, priority)
VARNOLITH_NAME(msg::ChangeItemAssignee, item_id, assignee_id)
VARNOLITH_NAME(msg::ChangeItemReporter, item_id, reporter_id)
VARNOLITH_NAME(msg::ChangeItemSprint, item_id, sprint_id)
VARNOLITH_NAME(msg::ChangeItemEpic, item_id, epic_id)
VARNOLITH_NAME(msg::ChangeItemResolution, item_id, resolution)
VARNOLITH_NAME(msg::ChangeItemEffort, item_id, effort)
VARNOLITH_NAME(msg::MoveItemToChannel, item_id, channel_id)
VARNOLITH_NAME(msg::AddItemLabel, item_id, label_id)
VARNOLITH_NAME(msg::RemoveItemLabel, item_id, label_id)
VARNOLITH_NAME(msg::DeleteItemRequested, item_id)
VARNOLITH_NAME(msg::DeleteItemConfirmed, item_id)

VARNOLITH_NAME_AREA(msg::item_fields::Any)

}  // namespace varnolith::names
