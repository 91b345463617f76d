// The names of the create item messages, for printed views.

#include "app/message/create_item.hpp"
#include "app/message/names/editor_action.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Gives the messages of the new-item form their printed form. The description and bug steps carry
// editor actions, which print through the Edit and Select names in editor_action.hpp, so that
// include has to stay. The message lines may stand in any order above the area line, as
// message_names follows the order of Any and not the order here.
VARNOLITH_NAME(msg::ShowCreateItemModal, kind)
VARNOLITH_NAME(msg::ShowCreateItemModalDefault)
VARNOLITH_NAME(msg::ShowCreateItemModalWithStatus, status_id)
VARNOLITH_NAME(msg::CloseCreateItemModal)
VARNOLITH_NAME(msg::NewItemTitleChanged, title)
VARNOLITH_NAME(msg::NewItemDescriptionEdited, action)
VARNOLITH_NAME(msg::NewItemPriorityChanged, priority)
VARNOLITH_NAME(msg::NewItemAssigneeSelected, id)
VARNOLITH_NAME(msg::NewItemReporterSelected, id)
VARNOLITH_NAME(msg::NewItemSprintSelected, id)
VARNOLITH_NAME(msg::NewItemChannelSelected, id)
VARNOLITH_NAME(msg::NewItemLabelToggled, label_id, selected)
VARNOLITH_NAME(msg::NewItemEpicSelected, id)
VARNOLITH_NAME(msg::NewItemEffortSelected, effort)
VARNOLITH_NAME(msg::NewBugStepsEdited, action)
VARNOLITH_NAME(msg::NewBugExpectedChanged, text)
VARNOLITH_NAME(msg::NewBugActualChanged, text)
VARNOLITH_NAME(msg::CreateItem)

VARNOLITH_NAME_AREA(msg::create_item::Any)

}  // namespace varnolith::names
