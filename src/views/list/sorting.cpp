/*
 * Orders the list's issues, bugs, epics and sprint groups. Each item is reduced to a FieldKey for
 * the field in question, and one comparison of such keys serves both the single-field compare
 * functions and the sorts over several criteria. Those sorts take all keys up front, sort a vector
 * of indices against them and then rebuild the caller's vector of pointers. The items are only
 * read, and nothing is kept between calls.
 */
#include "views/list/sorting.hpp"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>

#include "app/state/item_ids.hpp"
#include "models/text_helpers.hpp"

namespace varnolith {
namespace {

// What one field compares by: text byte-wise first, then two numbers. Every field fills only
// what it needs, so one comparison serves them all.
struct FieldKey {
    // Empty for purely numeric fields, so that two such keys tie here and the numbers decide.
    std::string text;
    std::int64_t major = 0;
    std::int64_t minor = 0;
};

std::weak_ordering compare_keys(const FieldKey& a, const FieldKey& b) {
    // string_view compares as unsigned bytes: UTF-8 in code-point order.
    if (auto t = std::string_view(a.text) <=> std::string_view(b.text); t != 0) return t;
    if (auto m = a.major <=> b.major; m != 0) return m;
    return a.minor <=> b.minor;
}

// An unset priority ranks 0 and so comes first ascending, last descending. Adding 1 keeps the
// enumerator with value 0 apart from unset.
std::int64_t priority_rank(const std::optional<Priority>& p) {
    return p ? std::int64_t(*p) + 1 : 0;  // low 1 ... critical 4
}
// The same shift by one: an item without an estimate ranks 0, below small.
std::int64_t effort_rank(const std::optional<EstimatedEffort>& e) {
    return e ? std::int64_t(*e) + 1 : 0;  // small 1 ... large 3
}

// The first assignee with the alias wins. No alias and an alias missing from the list both give
// the empty name, so such items tie with each other and sort before non-empty names when
// ascending.
std::string assignee_name(const std::optional<std::string>& alias,
                          std::span<const Assignee> assignees) {
    if (!alias) return {};
    for (const Assignee& a : assignees)
        if (a.alias == *alias) return a.name;
    return {};
}

// Dated before undated, then by date.
FieldKey due_key(const std::optional<Date>& due) {
    // The flag in major outweighs the date in minor, so the 0 for an undated item is never
    // compared with a real date. A descending criterion reverses the whole key and puts undated
    // items first.
    return due ? FieldKey{{}, 0, due->days_since_epoch()} : FieldKey{{}, 1, 0};
}

// The fields every kind compares alike; none for those that differ by kind.
template <class Item>
std::optional<FieldKey> shared_key(const Item& item, SortField field) {
    switch (field) {
        case SortField::Id: {
            // The number is compared as a number: with equal prefixes 9 comes before 10, which
            // text order would reverse.
            ItemIdKey id = split_item_id(item.id);
            return FieldKey{std::move(id.prefix), id.number, 0};
        }
        case SortField::Priority:
            return FieldKey{{}, priority_rank(item.workflow.priority), 0};
        case SortField::Status:
            return FieldKey{{}, status_rank(item.workflow.status), 0};
        case SortField::CreatedDate:
            // Nanoseconds go into minor, so items created within the same second still have an
            // order.
            return FieldKey{
                {}, item.timestamps.created_at.seconds, item.timestamps.created_at.nanos};
        case SortField::Title:
            // Titles that differ only in case tie here and fall to the next criterion.
            return FieldKey{to_lower_unicode(item.title), 0, 0};
        case SortField::Effort:
        case SortField::Assignee:
        case SortField::Severity:
        case SortField::DueDate:
            // No key means the field depends on the kind, and the caller's own switch takes over.
            return std::nullopt;
    }
    return std::nullopt;
}

FieldKey field_key(const Issue& item, SortField field, std::span<const Assignee> assignees) {
    if (auto key = shared_key(item, field)) return *std::move(key);
    switch (field) {
        case SortField::Effort:
            return {{}, effort_rank(item.scheduling.estimated_effort), 0};
        case SortField::Assignee:
            return {assignee_name(item.people.assignee_id, assignees), 0, 0};
        case SortField::DueDate:
            return due_key(item.scheduling.due_date);
        // Severity ends here for issues. Every issue then has the same empty key, so the criterion
        // changes nothing and the next one decides.
        default:
            return {};
    }
}

FieldKey field_key(const Bug& item, SortField field, std::span<const Assignee> assignees) {
    if (auto key = shared_key(item, field)) return *std::move(key);
    switch (field) {
        case SortField::Assignee:
            return {assignee_name(item.people.assignee_id, assignees), 0, 0};
        case SortField::Severity:
            // A bug's severity is read from its priority, so both fields order bugs alike.
            return {{}, priority_rank(item.workflow.priority), 0};
        case SortField::DueDate:
            return due_key(item.scheduling.due_date);
        // Effort ends here for bugs: all of them tie.
        default:
            return {};
    }
}

FieldKey field_key(const Epic& item, SortField field, std::span<const Assignee>) {
    // Effort, Assignee, Severity and DueDate have no shared key, so epics tie under them.
    return shared_key(item, field).value_or(FieldKey{});
}

// Keys are taken once per item and criterion: lower-casing a title or upper-casing a prefix at
// every comparison would cost a sort of thousands of items many times over.
template <class Item>
void sort_by_criteria(std::vector<const Item*>& items, std::span<const SortCriterion> criteria,
                      std::span<const Assignee> assignees) {
    if (items.size() < 2 || criteria.empty()) return;
    // keys[c][i] belongs to criterion c and the item at input position i. The keys stay in input
    // order while the indices are sorted.
    std::vector<std::vector<FieldKey>> keys(criteria.size());
    for (std::size_t c = 0; c < criteria.size(); ++c) {
        keys[c].reserve(items.size());
        for (const Item* item : items)
            keys[c].push_back(field_key(*item, criteria[c].field, assignees));
    }
    // Indices are sorted instead of the pointers because the comparison needs an item's input
    // position to find its keys.
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        for (std::size_t c = 0; c < criteria.size(); ++c) {
            auto result = compare_keys(keys[c][a], keys[c][b]);
            if (result == 0) continue;
            // Swaps less and greater. Critical (4) against low (1) compares greater, which turns
            // into less, so critical comes first. Ties were skipped above and are not reversed, so
            // equal items keep their input order in both directions.
            if (criteria[c].direction == SortDirection::Descending) result = 0 <=> result;
            return result < 0;
        }
        // Equal items must give false both ways round, or the comparison would not be a valid
        // strict weak ordering.
        return false;
    });
    std::vector<const Item*> sorted;
    sorted.reserve(items.size());
    for (std::size_t i : order) sorted.push_back(items[i]);
    items = std::move(sorted);
}

}  // namespace

std::uint8_t status_rank(std::string_view status) {
    // A copy, since the view's characters cannot be changed: "in_progress" is looked up as
    // "in-progress" and gives 3.
    std::string id(status);
    std::replace(id.begin(), id.end(), '_', '-');
    static constexpr struct {
        std::string_view id;
        std::uint8_t rank;
    } ranks[] = {
        {"backlog", 1},   {"draft", 1},       {"reported", 1}, {"todo", 2},     {"active", 2},
        {"confirmed", 2}, {"in-progress", 3}, {"review", 4},   {"fixed", 4},    {"completed", 4},
        {"done", 5},      {"closed", 5},      {"archived", 5}, {"verified", 5},
    };
    for (const auto& r : ranks)
        if (r.id == id) return r.rank;
    return 0;
}

std::weak_ordering compare_issues(const Issue& a, const Issue& b, SortField field,
                                  std::span<const Assignee> assignees) {
    // Both keys are built anew on each call, which suits a single comparison; the sorts reuse
    // stored keys instead.
    return compare_keys(field_key(a, field, assignees), field_key(b, field, assignees));
}
std::weak_ordering compare_bugs(const Bug& a, const Bug& b, SortField field,
                                std::span<const Assignee> assignees) {
    return compare_keys(field_key(a, field, assignees), field_key(b, field, assignees));
}
std::weak_ordering compare_epics(const Epic& a, const Epic& b, SortField field) {
    // The epic overload ignores the assignees, so an empty span will do.
    return compare_keys(field_key(a, field, {}), field_key(b, field, {}));
}

void sort_issues_by_criteria(std::vector<const Issue*>& issues,
                             std::span<const SortCriterion> criteria,
                             std::span<const Assignee> assignees) {
    sort_by_criteria(issues, criteria, assignees);
}
void sort_bugs_by_criteria(std::vector<const Bug*>& bugs, std::span<const SortCriterion> criteria,
                           std::span<const Assignee> assignees) {
    sort_by_criteria(bugs, criteria, assignees);
}
void sort_epics_by_criteria(std::vector<const Epic*>& epics,
                            std::span<const SortCriterion> criteria) {
    sort_by_criteria(epics, criteria, {});
}

void sort_sprint_groups(std::vector<const Sprint*>& sprints) {
    std::stable_sort(sprints.begin(), sprints.end(), [](const Sprint* a, const Sprint* b) {
        // With differing flags, a goes first exactly when it is the active one.
        if (a->active != b->active) return a->active;
        // Byte order puts capitals before small letters: "Zeta" comes before "alpha".
        return std::string_view(a->name) < std::string_view(b->name);
    });
}

}  // namespace varnolith
