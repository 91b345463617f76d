/*
 * Filters and sorts the app's items, then splits them into the groups the list draws.
 * `filtered_items` runs first and yields pointers to the app's records, one list per kind;
 * `list_groups` passes these to the function for the chosen grouping. Items are added in the order
 * they arrive, so a group keeps the sort within each kind. Groups point at the same records and at
 * the epics and sprints they were made from, so they must not outlive them or a change to those
 * lists.
 */
#include "views/list/list_groups.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "app/state/app.hpp"
#include "models/text_helpers.hpp"
#include "views/list/item_looks.hpp"
#include "views/list/list_filter.hpp"
#include "views/list/sorting.hpp"

namespace varnolith {
namespace {

struct StatusSection {
    std::string_view caption;
    std::vector<std::string_view> members;
    std::uint32_t colour;
    // Becomes the group's key. It is one of the section's own `members`, so an item given this
    // status stays in the section.
    std::string_view drop_status;
};
// No status stands in two sections, so an item is listed once. The ids are compared exactly:
// "in_progress" is not "in-progress" and goes to `other_statuses`. Each colour is the one
// `status_look` gives the section's `drop_status`, written out here a second time.
const StatusSection status_sections[] = {
    {"Backlog", {"backlog", "reported"}, 0x6B7280, "backlog"},
    {"To Do", {"todo", "confirmed"}, 0xF59E0B, "todo"},
    {"In Progress", {"in-progress"}, 0x3B82F6, "in-progress"},
    {"Review", {"review", "fixed"}, 0x8B5CF6, "review"},
    {"Done", {"done", "closed", "verified", "completed", "archived"}, 0x22C55E, "done"},
};

// Highest first, then the items without a priority.
constexpr std::optional<Priority> priority_order[] = {
    Priority::Critical, Priority::High, Priority::Medium, Priority::Low, std::nullopt};

constexpr ui::Color other_status_colour{0.5f, 0.5f, 0.6f, 1};

template <class Item, class Keep>
void add_members(ListGroup& group, const std::vector<const Item*>& items, Keep keep) {
    for (const Item* item : items)
        if (keep(*item)) group.members.push_back(item);
}

// An empty id names nothing: the item belongs to no epic or sprint.
bool names_one(const std::optional<std::string>& id) { return id && !id->empty(); }

// Groups made when their first member comes, in that order.
struct GroupsByKey {
    // `index` holds each group's position at the time it was made. Once `groups` is sorted or
    // moved away the positions no longer fit, so `of` must not be called after that.
    std::vector<ListGroup> groups{};
    std::unordered_map<std::string, std::size_t> index{};

    // `make` runs only for a new key. The reference returned is good until the next call, which
    // may grow the vector and move the groups.
    template <class Make>
    ListGroup& of(const std::string& key, Make make) {
        auto [at, added] = index.try_emplace(key, groups.size());
        if (added) groups.push_back(make());
        return groups[at->second];
    }
};

void append(std::vector<ListGroup>& to, std::vector<ListGroup>&& groups) {
    for (ListGroup& g : groups) to.push_back(std::move(g));
}

ListGroup epic_group(const Epic& epic) {
    return {.kind = GroupKind::Epic, .key = epic.id, .caption = epic.title, .epic = &epic};
}

// An issue takes one of four ways: into a filtered epic's group, into that of an epic the filters
// left out, into one for an id no epic has, or to "No Epic". Filtered epics get a group even with
// no issues; the other groups appear only with a member.
std::vector<ListGroup> by_epic(const FilteredItems& items, std::span<const Epic> all_epics,
                               const std::unordered_set<std::string>& expanded) {
    std::vector<ListGroup> groups;
    // One walk over the issues, not one per epic: a project holds a thousand epics.
    std::unordered_map<std::string_view, std::vector<std::size_t>> groups_of;
    // Positions are stored rather than pointers, as `groups` still grows. An id maps to a list of
    // them so that, if two epics share an id, both show its issues.
    for (const Epic* epic : items.epics) {
        groups_of[epic->id].push_back(groups.size());
        groups.push_back(epic_group(*epic));
    }
    // The epics the filters left out, looked up only once an issue names one.
    std::unordered_map<std::string_view, const Epic*> all_by_id;
    // Returns a pointer into `all_epics`, not to a copy. The sort below relies on this: the epics
    // lie in one contiguous span, so comparing addresses compares their places in the project. For
    // a repeated id the first epic is kept.
    const auto left_out_epic = [&](const std::string& id) -> const Epic* {
        if (all_by_id.empty())
            for (const Epic& e : all_epics) all_by_id.try_emplace(e.id, &e);
        auto found = all_by_id.find(id);
        return found == all_by_id.end() ? nullptr : found->second;
    };
    GroupsByKey left_out;
    GroupsByKey unknown;
    ListGroup none{.kind = GroupKind::NoEpic, .caption = "No Epic"};
    for (const Issue* issue : items.issues) {
        const auto& epic_id = issue->relationships.epic_id;
        if (!names_one(epic_id)) {
            none.members.push_back(issue);
        } else if (auto it = groups_of.find(*epic_id); it != groups_of.end()) {
            for (std::size_t g : it->second) groups[g].members.push_back(issue);
        } else if (const Epic* epic = left_out_epic(*epic_id)) {
            left_out.of(*epic_id, [&] { return epic_group(*epic); }).members.push_back(issue);
        } else {
            unknown
                .of(*epic_id,
                    [&] {
                        return ListGroup{.kind = GroupKind::UnknownEpic,
                                         .key = *epic_id,
                                         .caption = "Unknown epic: " + *epic_id};
                    })
                .members.push_back(issue);
        }
    }
    // In the project's order of epics, as when no sort is chosen.
    std::stable_sort(left_out.groups.begin(), left_out.groups.end(),
                     [](const ListGroup& a, const ListGroup& b) { return a.epic < b.epic; });
    append(groups, std::move(left_out.groups));
    append(groups, std::move(unknown.groups));
    // Bugs belong to no epic, so they all follow the issues here.
    add_members(none, items.bugs, [](const Bug&) { return true; });
    if (!none.members.empty()) groups.push_back(std::move(none));
    // Only this grouping sets `open`; the others leave it at its default.
    for (ListGroup& g : groups) g.open = expanded.contains(g.key);
    return groups;
}

bool in_a_fixed_section(std::string_view status) {
    for (const StatusSection& s : status_sections)
        if (std::find(s.members.begin(), s.members.end(), status) != s.members.end()) return true;
    return false;
}

// The statuses that no fixed section holds: those of the list by their order, then the ids the
// list lacks, by first use. Only a listed status takes dropped items: a drop must not spread an
// unknown id.
std::vector<ListGroup> other_statuses(const FilteredItems& items,
                                      std::span<const Status> statuses) {
    std::vector<const Status*> listed;
    for (const Status& s : statuses) listed.push_back(&s);
    std::stable_sort(listed.begin(), listed.end(),
                     [](const Status* a, const Status* b) { return a->order < b->order; });
    // The keys borrow from `statuses`. `try_emplace` keeps the first entry, so an id listed twice
    // takes its earlier place.
    std::unordered_map<std::string_view, std::size_t> rank;
    for (std::size_t i = 0; i < listed.size(); ++i) rank.try_emplace(listed[i]->id, i);
    GroupsByKey others;
    // Takes the item by reference, because the address stored in the group must be that of the
    // app's record and not of a copy.
    const auto place = [&](const auto& item) {
        const std::string& status = item.workflow.status;
        if (in_a_fixed_section(status)) return;
        others
            .of(status,
                [&] {
                    ListGroup g{.kind = GroupKind::Status,
                                .key = status,
                                .colour = other_status_colour,
                                .columns = {.status = false}};
                    if (auto r = rank.find(status); r != rank.end()) {
                        g.caption = listed[r->second]->name;
                        g.drop_field = GroupDropField::Status;
                    } else {
                        g.caption = status.empty() ? "No Status" : "Unknown status: " + status;
                    }
                    return g;
                })
            .members.push_back(&item);
    };
    for (const Issue* issue : items.issues) place(*issue);
    for (const Bug* bug : items.bugs) place(*bug);
    // Listed statuses come first by rank, the rest after them by first use. With three listed
    // statuses, ranks 0 to 2 are taken, and an unlisted one that made the second group gets 3 + 1
    // = 4. Looking up by key keeps the result steady while the sort moves the groups about.
    const auto order = [&](const ListGroup& g) {
        auto r = rank.find(g.key);
        return r != rank.end() ? r->second : listed.size() + others.index.at(g.key);
    };
    std::stable_sort(others.groups.begin(), others.groups.end(),
                     [&](const ListGroup& a, const ListGroup& b) { return order(a) < order(b); });
    // The move is needed: a member of a local object is not moved on return by itself, and the
    // groups would be copied.
    return std::move(others.groups);
}

// The fixed sections come first in table order, then the remaining statuses. Only issues and bugs
// are placed, and a section without either is left out.
std::vector<ListGroup> by_status(const FilteredItems& items, std::span<const Status> statuses) {
    std::vector<ListGroup> groups;
    for (const StatusSection& s : status_sections) {
        ListGroup g{.kind = GroupKind::Status,
                    .key = std::string(s.drop_status),
                    .caption = std::string(s.caption),
                    .colour = ui::Color::from_hex(s.colour),
                    .columns = {.status = false},
                    .drop_field = GroupDropField::Status};
        const auto member = [&](const auto& item) {
            return std::find(s.members.begin(), s.members.end(), item.workflow.status) !=
                   s.members.end();
        };
        add_members(g, items.issues, member);
        add_members(g, items.bugs, member);
        if (!g.members.empty()) groups.push_back(std::move(g));
    }
    append(groups, other_statuses(items, statuses));
    return groups;
}

std::vector<ListGroup> by_priority(const FilteredItems& items) {
    std::vector<ListGroup> groups;
    for (const std::optional<Priority>& priority : priority_order) {
        // The colour of "No Priority" is set here, since `priority_look` takes an actual priority.
        ItemLook look = priority ? priority_look(*priority)
                                 : ItemLook{"No Priority", ui::Color{0.5f, 0.5f, 0.5f, 1}};
        // The key is made before the caption takes the text, as braced initialisers run in order;
        // the other way round it would read a moved-from string. "No Priority" gives the key "no
        // priority".
        ListGroup g{.kind = GroupKind::Priority,
                    .key = to_lower_unicode(look.text),
                    .caption = std::move(look.text),
                    .colour = look.colour,
                    .columns = {.priority = false},
                    .drop_field = GroupDropField::Priority};
        const auto member = [&](const auto& item) { return item.workflow.priority == priority; };
        add_members(g, items.epics, member);
        add_members(g, items.issues, member);
        add_members(g, items.bugs, member);
        if (!g.members.empty()) groups.push_back(std::move(g));
    }
    return groups;
}

std::vector<ListGroup> by_sprint(const FilteredItems& items, std::span<const Sprint> sprints) {
    std::vector<const Sprint*> ordered;
    std::unordered_set<std::string_view> known;
    // `known` collects the id of every sprint, also of those that end up without a group, so that
    // only ids with no sprint at all count as unknown.
    for (const Sprint& s : sprints) {
        ordered.push_back(&s);
        known.insert(s.id);
    }
    sort_sprint_groups(ordered);
    std::vector<ListGroup> groups;
    for (const Sprint* sprint : ordered) {
        ListGroup g{.kind = GroupKind::Sprint,
                    .key = sprint->id,
                    .caption = sprint->name,
                    .sprint = sprint,
                    .columns = {.sprint = false}};
        const auto member = [&](const auto& item) {
            return item.relationships.sprint_id == sprint->id;
        };
        add_members(g, items.issues, member);
        add_members(g, items.bugs, member);
        if (!g.members.empty()) groups.push_back(std::move(g));
    }
    GroupsByKey unknown;
    // Skips items that the loop above has placed and those without a sprint, which go to "No
    // Sprint" below. Together the three steps cover every issue and bug.
    const auto place_unknown = [&](const auto& item) {
        const auto& id = item.relationships.sprint_id;
        if (!names_one(id) || known.contains(*id)) return;
        unknown
            .of(*id,
                [&] {
                    return ListGroup{.kind = GroupKind::UnknownSprint,
                                     .key = *id,
                                     .caption = "Unknown sprint: " + *id,
                                     .columns = {.sprint = false}};
                })
            .members.push_back(&item);
    };
    for (const Issue* issue : items.issues) place_unknown(*issue);
    for (const Bug* bug : items.bugs) place_unknown(*bug);
    append(groups, std::move(unknown.groups));
    ListGroup none{
        .kind = GroupKind::NoSprint, .caption = "No Sprint", .columns = {.sprint = false}};
    const auto unplanned = [](const auto& item) {
        return !names_one(item.relationships.sprint_id);
    };
    // Epics are not planned into sprints, so all of them are listed here, ahead of the unplanned
    // issues and bugs.
    add_members(none, items.epics, [](const Epic&) { return true; });
    add_members(none, items.issues, unplanned);
    add_members(none, items.bugs, unplanned);
    if (!none.members.empty()) groups.push_back(std::move(none));
    return groups;
}

// With no items there is no group at all, rather than an empty one. Otherwise one group holds
// epics, issues and bugs in that order, without drag handles.
std::vector<ListGroup> plain(const FilteredItems& items) {
    if (items.empty()) return {};
    ListGroup g{.kind = GroupKind::Plain, .drag_handle = false};
    const auto all = [](const auto&) { return true; };
    add_members(g, items.epics, all);
    add_members(g, items.issues, all);
    add_members(g, items.bugs, all);
    return {std::move(g)};
}

}  // namespace

// The filter is built once and borrows from `app`, as do the pointers returned: they hold until
// the app's item lists change.
FilteredItems filtered_items(const App& app) {
    const ListFilter filter = make_list_filter(app);
    FilteredItems out;
    for (const Issue& i : app.issues)
        if (issue_passes_filters(filter, i)) out.issues.push_back(&i);
    for (const Bug& b : app.bugs)
        if (bug_passes_filters(filter, b)) out.bugs.push_back(&b);
    for (const Epic& e : app.epics)
        if (epic_passes_filters(filter, e)) out.epics.push_back(&e);
    // Without criteria the items keep the project's order. Each kind is sorted by itself, so kinds
    // are not mixed within a group.
    if (!app.sort_criteria.empty()) {
        sort_issues_by_criteria(out.issues, app.sort_criteria, app.assignees);
        sort_bugs_by_criteria(out.bugs, app.sort_criteria, app.assignees);
        sort_epics_by_criteria(out.epics, app.sort_criteria);
    }
    return out;
}

std::vector<ListGroup> list_groups(GroupBy group_by, const FilteredItems& items,
                                   const GroupSources& sources,
                                   const std::unordered_set<std::string>& expanded) {
    std::vector<ListGroup> groups;
    switch (group_by) {
        case GroupBy::Epic:
            groups = by_epic(items, sources.epics, expanded);
            break;
        case GroupBy::Status:
            groups = by_status(items, sources.statuses);
            break;
        case GroupBy::Priority:
            groups = by_priority(items);
            break;
        case GroupBy::Sprint:
            groups = by_sprint(items, sources.sprints);
            break;
        case GroupBy::None:
            groups = plain(items);
            break;
    }
    // Counted once here, when the groups are complete, so the grouping functions need not keep the
    // number. An epic without issues gets 0.
    for (ListGroup& g : groups) g.count = g.members.size();
    return groups;
}

}  // namespace varnolith
