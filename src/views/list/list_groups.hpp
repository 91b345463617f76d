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
#include "models/project/statuses.hpp"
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

// The unknown kinds gather the items whose epic or sprint id names none: an agent's typo in an id
// must not hide its item.
enum class GroupKind {
    Epic,
    UnknownEpic,
    NoEpic,
    Status,
    Priority,
    Sprint,
    UnknownSprint,
    NoSprint,
    Plain
};

struct ListGroup {
    GroupKind kind = GroupKind::Plain;
    std::string key{};      // the drop key of a section, the epic's id, the sprint's id (as named)
    std::string caption{};  // what the header reads, beside the count
    ui::Color colour{};     // of the section's marker
    std::size_t count = 0;
    bool open = true;  // the groups of the epic grouping show their rows only while open
    const Epic* epic = nullptr;
    const Sprint* sprint = nullptr;
    std::vector<ItemRef> members{};  // all of them, also while closed
    RowColumns columns{};
    bool drag_handle = true;
    // Status and priority sections take dropped items: the field they set.
    std::optional<GroupDropField> drop_field{};
};

// What the groups are named after: every epic, also those the filters left out (their issues
// that passed still show under them), the sprints and the status list in force.
struct GroupSources {
    std::span<const Epic> epics{};
    std::span<const Sprint> sprints{};
    std::span<const Status> statuses{};
};

// The groups `group_by` shows, in order; those without members are left out, except the groups
// of the epics that passed the filters. Every item that passed is in a group, except the epics
// under the status grouping (the epic grouping shows them as its headers). After the fixed
// groups come those of ids naming no record, by first use, each named with its id; the status
// grouping also gives each other status of the list a section, by its order.
// The plain grouping gives one group without a header, or none when nothing passed.
std::vector<ListGroup> list_groups(GroupBy group_by, const FilteredItems& items,
                                   const GroupSources& sources,
                                   const std::unordered_set<std::string>& expanded);

}  // namespace varnolith
