// The names of the view filters messages, for printed views.

#include "app/message/view_filters.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Enters the messages that change what the project views show: tabs and split panes, collapsed
// flow items, menus, filters and sorting. Label, type, sprint and epic filters each have an add
// and a remove message naming the one value concerned, while ClearAllFilters lists nothing. Sort
// messages are keyed by field, and direction is flipped through ToggleSortDirection instead of
// being listed with AddSortCriterion. Menu toggles list no field, so their print shows only which
// menu was meant.
VARNOLITH_NAME(msg::SelectViewTab, view)
VARNOLITH_NAME(msg::ToggleSplitView)
VARNOLITH_NAME(msg::ToggleTerminalsSidebar)
VARNOLITH_NAME(msg::SelectSplitPaneView, view)
VARNOLITH_NAME(msg::SetCompletionFilter, filter)
VARNOLITH_NAME(msg::ToggleFlowOrientation)
VARNOLITH_NAME(msg::ToggleFlowCollapsed, id)
VARNOLITH_NAME(msg::ToggleOutOfFlowCollapsed)
VARNOLITH_NAME(msg::ToggleItemRowMenu, id)
VARNOLITH_NAME(msg::CloseItemRowMenu)
VARNOLITH_NAME(msg::SetGroupBy, group_by)
VARNOLITH_NAME(msg::ToggleProjectMenu)
VARNOLITH_NAME(msg::ToggleNewMenu)
VARNOLITH_NAME(msg::ToggleCompletionMenu)
VARNOLITH_NAME(msg::ToggleGroupByMenu)
VARNOLITH_NAME(msg::ToggleFilterMenu)
VARNOLITH_NAME(msg::ToggleSortMenu)
VARNOLITH_NAME(msg::CloseMenus)
VARNOLITH_NAME(msg::AddLabelFilter, label)
VARNOLITH_NAME(msg::RemoveLabelFilter, label)
VARNOLITH_NAME(msg::AddTypeFilter, type)
VARNOLITH_NAME(msg::RemoveTypeFilter, type)
VARNOLITH_NAME(msg::AddSprintFilter, sprint)
VARNOLITH_NAME(msg::RemoveSprintFilter, sprint)
VARNOLITH_NAME(msg::AddEpicFilter, epic)
VARNOLITH_NAME(msg::RemoveEpicFilter, epic)
VARNOLITH_NAME(msg::ClearAllFilters)
VARNOLITH_NAME(msg::AddSortCriterion, field)
VARNOLITH_NAME(msg::RemoveSortCriterion, field)
VARNOLITH_NAME(msg::ToggleSortDirection, field)
VARNOLITH_NAME(msg::ClearSort)

VARNOLITH_NAME_AREA(msg::view_filters::Any)

}  // namespace varnolith::names
