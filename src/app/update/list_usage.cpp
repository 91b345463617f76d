/*
 * Counts the issues and bugs that use an assignee or a sprint, and takes a sprint off them; epics
 * are left out of all three. Counting only reads the lists. Clearing changes an item in memory
 * first and then writes it, which can alter the list, so it works from IDs gathered beforehand.
 */
#include "app/update/list_usage.hpp"

#include <algorithm>

#include "app/state/app.hpp"
#include "app/update/item_changes.hpp"

namespace varnolith {

namespace {

// A status ID the global list does not hold counts as not completed, so an item with it is still
// active.
bool completed_status(const App& app, std::string_view id) {
    const auto& statuses = app.global_statuses.statuses;
    return std::any_of(statuses.begin(), statuses.end(),
                       [id](const Status& s) { return s.id == id && s.is_completed; });
}

template <class Items, class Pred>
std::size_t count(const Items& items, Pred pred) {
    return static_cast<std::size_t>(std::count_if(items.begin(), items.end(), pred));
}

// By ID: a write that finds its file gone takes the row out of the list.
template <class Item>
void clear_sprint(App& app, const UpdateContext& ctx, const std::filesystem::path& data,
                  std::string_view sprint_id) {
    std::vector<std::string> ids;
    for (const Item& item : ItemKind<Item>::list(app))
        if (item.relationships.sprint_id == sprint_id) ids.push_back(item.id);
    for (const std::string& id : ids) {
        // Looked up anew in each round, because an earlier write may have taken rows out and
        // shifted the others.
        Item* item = find_item(ItemKind<Item>::list(app), id);
        if (!item) continue;
        // Both states are copied, before and after the change, so the write does not depend on a
        // row it may itself remove.
        const Item base = *item;
        item->relationships.sprint_id.reset();
        const Item mine = *item;
        (void)write_item_change(app, ctx, data, base, mine);
    }
}

}  // namespace

std::size_t active_items_assigned(const App& app, std::string_view assignee_id) {
    auto active_assigned = [&](const auto& item) {
        return item.people.assignee_id == assignee_id &&
               !completed_status(app, item.workflow.status);
    };
    return count(app.issues, active_assigned) + count(app.bugs, active_assigned);
}

std::size_t items_in_sprint(const App& app, std::string_view sprint_id) {
    auto in_sprint = [sprint_id](const auto& item) {
        return item.relationships.sprint_id == sprint_id;
    };
    return count(app.issues, in_sprint) + count(app.bugs, in_sprint);
}

void clear_sprint_from_items(App& app, const UpdateContext& ctx, const std::filesystem::path& data,
                             std::string_view sprint_id) {
    clear_sprint<Issue>(app, ctx, data, sprint_id);
    clear_sprint<Bug>(app, ctx, data, sprint_id);
}

}  // namespace varnolith
