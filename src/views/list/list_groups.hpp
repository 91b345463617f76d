#pragma once

// The list's groups as data: which items pass, in which order, under which header.

#include <cstddef>
#include <span>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include "app/state/drag_state.hpp"
#include "models/enums.hpp"
#include "models/project/project_lists.hpp"
#include "models/work_items/bug.hpp"
#include "models/work_items/epic.hpp"
#include "models/work_items/issue.hpp"
#include "ui/color.hpp"

namespace varnolith {

struct App;

// What a card shows besides its kind, id and title; a grouping turns off the field it groups by.
struct RowColumns {
    bool priority = true;
    bool status = true;
    bool kind = true;
    bool labels = true;
    bool due_date = true;
    bool effort = true;
    bool sprint = true;
    friend bool operator==(const RowColumns&, const RowColumns&) = default;
};

// The items that passed the filters, each kind in its sorted order.
struct FilteredItems {
    std::vector<const Epic*> epics{};
    std::vector<const Issue*> issues{};
    std::vector<const Bug*> bugs{};
    bool empty() const { return epics.empty() && issues.empty() && bugs.empty(); }
};

// Filters the state's items and sorts each kind by the state's criteria (none: stored order).
FilteredItems filtered_items(const App& app);

using ItemRef = std::variant<const Epic*, const Issue*, const Bug*>;

enum class GroupKind { Epic, NoEpic, Status, Priority, Sprint, NoSprint, Plain };

struct ListGroup {
    GroupKind kind = GroupKind::Plain;
    std::string key{};      // the drop key of a section, the epic's id, the sprint's id
    std::string caption{};  // what the header reads, beside the count
    ui::Color colour{};     // of the section's marker
    std::size_t count = 0;
    bool open = true;  // epic groups and "No Epic" show their rows only while open
    const Epic* epic = nullptr;
    const Sprint* sprint = nullptr;
    std::vector<ItemRef> members{};  // all of them, also while closed
    RowColumns columns{};
    bool drag_handle = true;
    // Status and priority sections take dropped items: the field they set.
    std::optional<GroupDropField> drop_field{};
};

// The groups `group_by` shows, in order; those without members are left out, except epic groups.
// The plain grouping gives one group without a header, or none when nothing passed.
std::vector<ListGroup> list_groups(GroupBy group_by, const FilteredItems& items,
                                   std::span<const Sprint> sprints,
                                   const std::unordered_set<std::string>& expanded);

}  // namespace varnolith
