/*
 * Messages for changing what is displayed and how, joined in the variant view_filters::Any. They
 * come in three styles: setters carry the wanted value and can be repeated with the same meaning,
 * toggles carry no target state and depend on the current one, and add or remove pairs name a
 * single entry by its value. The receiver therefore owns all state, and the order in which toggles
 * are handled matters. Enum fields have real values as defaults, so a message built without
 * arguments is still a meaningful request.
 */
#pragma once

// View tabs, split screen, the header's menus, filters, grouping, sorts and the flow view's
// toggles.

#include <string>
#include <variant>

#include "app/state/active_view.hpp"
#include "models/enums.hpp"

namespace varnolith::msg {

struct SelectViewTab {
    ActiveView view = ActiveView::List;
    bool operator==(const SelectViewTab&) const = default;
};
struct ToggleSplitView {
    bool operator==(const ToggleSplitView&) const = default;
};
struct ToggleTerminalsSidebar {
    bool operator==(const ToggleTerminalsSidebar&) const = default;
};
// Has the same payload as SelectViewTab; only the type tells which of the two selections is meant.
struct SelectSplitPaneView {
    ActiveView view = ActiveView::List;
    bool operator==(const SelectSplitPaneView&) const = default;
};
struct SetCompletionFilter {
    CompletionFilter filter = CompletionFilter::Outstanding;
    bool operator==(const SetCompletionFilter&) const = default;
};
struct ToggleFlowOrientation {
    bool operator==(const ToggleFlowOrientation&) const = default;
};
// A channel or flow ID.
struct ToggleFlowCollapsed {
    // Nothing here says which of the two kinds the ID is, so the receiver has to find out by
    // looking it up.
    std::string id;
    bool operator==(const ToggleFlowCollapsed&) const = default;
};
struct ToggleOutOfFlowCollapsed {
    bool operator==(const ToggleOutOfFlowCollapsed&) const = default;
};
struct ToggleItemRowMenu {
    std::string id;
    bool operator==(const ToggleItemRowMenu&) const = default;
};
// Names no row, unlike ToggleItemRowMenu, so the sender need not know which row's menu is open.
struct CloseItemRowMenu {
    bool operator==(const CloseItemRowMenu&) const = default;
};
struct SetGroupBy {
    GroupBy group_by = GroupBy::Epic;
    bool operator==(const SetGroupBy&) const = default;
};
struct ToggleProjectMenu {
    bool operator==(const ToggleProjectMenu&) const = default;
};
struct ToggleNewMenu {
    bool operator==(const ToggleNewMenu&) const = default;
};
struct ToggleCompletionMenu {
    bool operator==(const ToggleCompletionMenu&) const = default;
};
struct ToggleGroupByMenu {
    bool operator==(const ToggleGroupByMenu&) const = default;
};
struct ToggleFilterMenu {
    bool operator==(const ToggleFilterMenu&) const = default;
};
struct ToggleSortMenu {
    bool operator==(const ToggleSortMenu&) const = default;
};
// Asks for an end state instead of a flip, so it can be sent without knowing whether a menu is
// open.
struct CloseMenus {
    bool operator==(const CloseMenus&) const = default;
};
// A label id.
struct AddLabelFilter {
    std::string label;
    bool operator==(const AddLabelFilter&) const = default;
};
struct RemoveLabelFilter {
    // The entry is named by value and not by position, so the message stays correct if the filter
    // list changes before it is handled.
    std::string label;
    bool operator==(const RemoveLabelFilter&) const = default;
};
struct AddTypeFilter {
    // The default is an ordinary type and not "no type": AddTypeFilter{} asks for issues.
    ItemType type = ItemType::Issue;
    bool operator==(const AddTypeFilter&) const = default;
};
struct RemoveTypeFilter {
    ItemType type = ItemType::Issue;
    bool operator==(const RemoveTypeFilter&) const = default;
};
struct AddSprintFilter {
    std::string sprint;
    bool operator==(const AddSprintFilter&) const = default;
};
struct RemoveSprintFilter {
    std::string sprint;
    bool operator==(const RemoveSprintFilter&) const = default;
};
struct AddEpicFilter {
    std::string epic;
    bool operator==(const AddEpicFilter&) const = default;
};
struct RemoveEpicFilter {
    std::string epic;
    bool operator==(const RemoveEpicFilter&) const = default;
};
struct ClearAllFilters {
    bool operator==(const ClearAllFilters&) const = default;
};
struct AddSortCriterion {
    // Only the field is given; direction has its own message, ToggleSortDirection, and the
    // starting direction is left to the receiver.
    SortField field = SortField::Id;
    bool operator==(const AddSortCriterion&) const = default;
};
struct RemoveSortCriterion {
    SortField field = SortField::Id;
    bool operator==(const RemoveSortCriterion&) const = default;
};
struct ToggleSortDirection {
    // The field is the only key, so two criteria on the same field could not be told apart here.
    SortField field = SortField::Id;
    bool operator==(const ToggleSortDirection&) const = default;
};
struct ClearSort {
    bool operator==(const ClearSort&) const = default;
};

namespace view_filters {
using Any =
    std::variant<SelectViewTab, ToggleSplitView, ToggleTerminalsSidebar, SelectSplitPaneView,
                 SetCompletionFilter, ToggleFlowOrientation, ToggleFlowCollapsed,
                 ToggleOutOfFlowCollapsed, ToggleItemRowMenu, CloseItemRowMenu, SetGroupBy,
                 ToggleProjectMenu, ToggleNewMenu, ToggleCompletionMenu, ToggleGroupByMenu,
                 ToggleFilterMenu, ToggleSortMenu, CloseMenus, AddLabelFilter, RemoveLabelFilter,
                 AddTypeFilter, RemoveTypeFilter, AddSprintFilter, RemoveSprintFilter,
                 AddEpicFilter, RemoveEpicFilter, ClearAllFilters, AddSortCriterion,
                 RemoveSortCriterion, ToggleSortDirection, ClearSort>;
}

}  // namespace varnolith::msg
