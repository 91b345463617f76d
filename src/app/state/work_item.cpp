/*
 * Reads the kind, ID and title of a `WorkItem` without the caller naming the alternative, and
 * looks a record up by ID in the app's lists. The kind comes from the variant's index alone, so
 * the order of the alternatives and the values of `ItemType` have to agree, which is checked at
 * compile time.
 */
#include "app/state/work_item.hpp"

#include <algorithm>
#include <vector>

#include "app/state/app.hpp"

namespace varnolith {

namespace {
template <ItemType kind, class Record>
constexpr bool stored_at_kind =
    std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(kind), WorkItem>, Record>;
static_assert(stored_at_kind<ItemType::Epic, Epic> && stored_at_kind<ItemType::Issue, Issue> &&
              stored_at_kind<ItemType::Bug, Bug>);

template <class T>
const T* find_by_id(const std::vector<T>& items, std::string_view id) {
    auto it = std::find_if(items.begin(), items.end(), [&](const T& x) { return x.id == id; });
    return it == items.end() ? nullptr : &*it;
}
}  // namespace

// An item that holds a `Bug` has index 2, the position of `Bug` in the variant, and the cast makes
// that `ItemType::Bug`.
ItemType work_item_type(const WorkItem& item) { return static_cast<ItemType>(item.index()); }

// The reference points into `item` and must not outlive it. The lambda spells out its return type
// because a deduced one would return a copy and leave the reference dangling.
const std::string& work_item_id(const WorkItem& item) {
    return std::visit([](const auto& x) -> const std::string& { return x.id; }, item);
}

const std::string& work_item_title(const WorkItem& item) {
    return std::visit([](const auto& x) -> const std::string& { return x.title; }, item);
}

// The result is a copy, so it stays valid when the lists change, but later edits to the record do
// not show in it.
std::optional<WorkItem> find_work_item(const App& app, std::string_view id) {
    if (const Issue* issue = find_by_id(app.issues, id)) return WorkItem{*issue};
    if (const Bug* bug = find_by_id(app.bugs, id)) return WorkItem{*bug};
    if (const Epic* epic = find_by_id(app.epics, id)) return WorkItem{*epic};
    return std::nullopt;
}

}  // namespace varnolith
