/*
 * Changes what the user sees and how: the shown view, the split pane, menus, collapsed groups,
 * filters and sorts. Changes to filters, grouping and sorts pass through persist_if, which writes
 * the project only when something really changed. The split setting goes to the application data
 * instead, and the remaining toggles are not saved here. Showing a view also goes through
 * load_shown_view, which requests its data where needed.
 */
#include <algorithm>

#include "app/message/agents.hpp"
#include "app/message/files.hpp"
#include "app/message/notes.hpp"
#include "app/message/view_filters.hpp"
#include "app/state/app.hpp"
#include "app/state/header_menus.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/checklist.hpp"
#include "app/update/context.hpp"
#include "app/update/view_filter_store.hpp"
#include "storage/app_data_store.hpp"

namespace varnolith::update {
namespace {

// Stores the value it is given and flips nothing; the caller has already flipped the state. The
// result of the write is dropped, so a failure still leaves the new layout for this run.
void toggle_split_view(bool enabled) {
    (void)update_app_data([enabled](AppDataFile& file) {
        file.split_screen_enabled = enabled;
        return true;
    });
}

// The result says whether the list changed, which decides if the project is written: adding a
// label already in the list returns false and writes nothing.
template <class T>
bool add_once(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) != list.end()) return false;
    list.push_back(value);
    return true;
}

template <class T>
bool remove_all(std::vector<T>& list, const T& value) {
    return std::erase(list, value) > 0;
}

// The state must already hold the new value, because the write copies from it. Returning an empty
// task lets an arm end with this call.
Task persist_if(App& app, bool changed) {
    if (changed) persist_view_filters(app);
    return Task::none();
}

void close_every_menu(App& app) {
    close_header_menus(app);
    app.channel_menu_open = false;
}

// At most one header menu is open.
Task toggle_menu(App& app, bool App::*menu) {
    // Read before the menus are closed, since closing clears the flag. Read afterwards it would be
    // false, and a click on an open menu would open it again instead of closing it.
    const bool was_open = app.*menu;
    close_every_menu(app);
    app.*menu = !was_open;
    return Task::none();
}

// A view whose data is read when it is shown asks for it; the file tree only on its first showing,
// later only its refresh button reads it again.
Task load_shown_view(App& app, ActiveView view, const UpdateContext& ctx) {
    // A load already under way is not started a second time.
    if (view == ActiveView::AgentTasks && !app.agent_tasks_loading)
        return ctx.redispatch(app, msg::LoadAgentTasks{});
    if (view == ActiveView::Files && !app.file_tree)
        return ctx.redispatch(app, msg::LoadFileTree{});
    // The notes are listed again each time their view is chosen.
    if (view == ActiveView::Notes) return Task::done(msg::LoadNotes{});
    return Task::none();
}

Task on(App& app, msg::SelectViewTab m, const UpdateContext& ctx) {
    app.drag.reset();
    if (m.view == ActiveView::Board) mark_checklist_step(app, &GettingStartedState::visited_board);
    // In split mode a tab changes only the pane, and active_view stays. Terminals is never put in
    // the pane by a tab, so it falls through to the main view below.
    if (app.split_screen_enabled && m.view != ActiveView::Terminals) {
        app.split_view = m.view;
        return load_shown_view(app, m.view, ctx);
    }
    app.active_view = m.view;
    app.expanded_row_item_id.reset();
    close_every_menu(app);
    return load_shown_view(app, m.view, ctx);
}

Task on(App& app, msg::ToggleSplitView, const UpdateContext&) {
    app.split_screen_enabled = !app.split_screen_enabled;
    // When the split is turned on over Terminals or AgentTasks, the pane starts with the list.
    // Over other views it keeps the view it last had.
    if (app.split_screen_enabled &&
        (app.active_view == ActiveView::Terminals || app.active_view == ActiveView::AgentTasks))
        app.split_view = ActiveView::List;
    toggle_split_view(app.split_screen_enabled);
    return Task::none();
}

Task on(App& app, msg::ToggleTerminalsSidebar, const UpdateContext&) {
    app.terminals_sidebar_collapsed = !app.terminals_sidebar_collapsed;
    return Task::none();
}

Task on(App& app, msg::SelectSplitPaneView m, const UpdateContext& ctx) {
    app.split_view = m.view;
    return load_shown_view(app, m.view, ctx);
}

Task on(App& app, msg::SetCompletionFilter m, const UpdateContext&) {
    app.completion_menu_open = false;
    // Compared before the assignment; afterwards the two would always be equal. Choosing the
    // current filter therefore just closes the menu.
    const bool changed = app.completion_filter != m.filter;
    app.completion_filter = m.filter;
    return persist_if(app, changed);
}

Task on(App& app, msg::ToggleFlowOrientation, const UpdateContext&) {
    app.flow_vertical = !app.flow_vertical;
    return Task::none();
}

Task on(App& app, msg::ToggleFlowCollapsed m, const UpdateContext&) {
    // Erasing returns how many ids were removed. Zero means the group was not collapsed, so its id
    // goes in; it is moved only then, after the lookup is done with it.
    if (!app.collapsed_flow_groups.erase(m.id)) app.collapsed_flow_groups.insert(std::move(m.id));
    return Task::none();
}

Task on(App& app, msg::ToggleOutOfFlowCollapsed, const UpdateContext&) {
    app.out_of_flow_collapsed = !app.out_of_flow_collapsed;
    return Task::none();
}

Task on(App& app, msg::ToggleItemRowMenu m, const UpdateContext&) {
    // One id is held, so at most one row is expanded: the same row closes, another row takes its
    // place.
    if (app.expanded_row_item_id == m.id)
        app.expanded_row_item_id.reset();
    else
        app.expanded_row_item_id = std::move(m.id);
    return Task::none();
}

Task on(App& app, msg::CloseItemRowMenu, const UpdateContext&) {
    app.expanded_row_item_id.reset();
    return Task::none();
}

Task on(App& app, msg::SetGroupBy m, const UpdateContext&) {
    app.group_by_menu_open = false;
    const bool changed = app.group_by != m.group_by;
    app.group_by = m.group_by;
    return persist_if(app, changed);
}

// The menu arms differ only in the flag they pass, as a pointer to member; toggle_menu does the
// rest.
Task on(App& app, msg::ToggleProjectMenu, const UpdateContext&) {
    return toggle_menu(app, &App::project_menu_open);
}
Task on(App& app, msg::ToggleNewMenu, const UpdateContext&) {
    return toggle_menu(app, &App::new_menu_open);
}
Task on(App& app, msg::ToggleCompletionMenu, const UpdateContext&) {
    return toggle_menu(app, &App::completion_menu_open);
}
Task on(App& app, msg::ToggleGroupByMenu, const UpdateContext&) {
    return toggle_menu(app, &App::group_by_menu_open);
}
Task on(App& app, msg::ToggleFilterMenu, const UpdateContext&) {
    return toggle_menu(app, &App::filter_menu_open);
}
Task on(App& app, msg::ToggleSortMenu, const UpdateContext&) {
    return toggle_menu(app, &App::sort_menu_open);
}

Task on(App& app, msg::CloseMenus, const UpdateContext&) {
    close_every_menu(app);
    return Task::none();
}

Task on(App& app, msg::AddLabelFilter m, const UpdateContext&) {
    return persist_if(app, add_once(app.label_filters, m.label));
}
Task on(App& app, msg::RemoveLabelFilter m, const UpdateContext&) {
    return persist_if(app, remove_all(app.label_filters, m.label));
}
Task on(App& app, msg::AddTypeFilter m, const UpdateContext&) {
    return persist_if(app, add_once(app.type_filters, m.type));
}
Task on(App& app, msg::RemoveTypeFilter m, const UpdateContext&) {
    return persist_if(app, remove_all(app.type_filters, m.type));
}
// The sprint and epic filters are not saved, but the write keeps the rest in step as for every
// other filter change.
Task on(App& app, msg::AddSprintFilter m, const UpdateContext&) {
    return persist_if(app, add_once(app.sprint_filters, m.sprint));
}
Task on(App& app, msg::RemoveSprintFilter m, const UpdateContext&) {
    return persist_if(app, remove_all(app.sprint_filters, m.sprint));
}
Task on(App& app, msg::AddEpicFilter m, const UpdateContext&) {
    return persist_if(app, add_once(app.epic_filters, m.epic));
}
Task on(App& app, msg::RemoveEpicFilter m, const UpdateContext&) {
    return persist_if(app, remove_all(app.epic_filters, m.epic));
}

Task on(App& app, msg::ClearAllFilters, const UpdateContext&) {
    // Worked out before the lists are emptied, so clearing when no filter is set causes no write.
    const bool changed = !app.label_filters.empty() || !app.type_filters.empty() ||
                         !app.sprint_filters.empty() || !app.epic_filters.empty();
    app.label_filters.clear();
    app.type_filters.clear();
    app.sprint_filters.clear();
    app.epic_filters.clear();
    return persist_if(app, changed);
}

// Priority and Severity start descending, other fields ascending; the user can flip either later.
SortDirection first_direction(SortField field) {
    const bool high_first = field == SortField::Priority || field == SortField::Severity;
    return high_first ? SortDirection::Descending : SortDirection::Ascending;
}

// Null when the field is not sorted by. The pointer leads into the vector, so it must not be kept
// across an add or remove.
SortCriterion* criterion_of(App& app, SortField field) {
    auto found = std::find_if(app.sort_criteria.begin(), app.sort_criteria.end(),
                              [field](const SortCriterion& c) { return c.field == field; });
    return found == app.sort_criteria.end() ? nullptr : &*found;
}

Task on(App& app, msg::AddSortCriterion m, const UpdateContext&) {
    // A field appears at most once: adding it again leaves its place and direction as they are.
    if (criterion_of(app, m.field)) return Task::none();
    app.sort_criteria.push_back({m.field, first_direction(m.field)});
    return persist_if(app, true);
}

Task on(App& app, msg::RemoveSortCriterion m, const UpdateContext&) {
    return persist_if(app, std::erase_if(app.sort_criteria, [&m](const SortCriterion& c) {
                               return c.field == m.field;
                           }) > 0);
}

Task on(App& app, msg::ToggleSortDirection m, const UpdateContext&) {
    SortCriterion* criterion = criterion_of(app, m.field);
    if (!criterion) return Task::none();
    // Flipped in place, so the criterion keeps its position among the others.
    criterion->direction = criterion->direction == SortDirection::Ascending
                               ? SortDirection::Descending
                               : SortDirection::Ascending;
    return persist_if(app, true);
}

Task on(App& app, msg::ClearSort, const UpdateContext&) {
    const bool changed = !app.sort_criteria.empty();
    app.sort_criteria.clear();
    return persist_if(app, changed);
}

}  // namespace

std::optional<Task> area(AreaTag<msg::view_filters::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::view_filters::Any>(message,
                                              [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
