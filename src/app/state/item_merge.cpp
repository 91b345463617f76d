/*
 * Gives each field of an epic, issue or bug a bit and uses those bits to compare, copy and merge
 * records. A tuple of accessors fixes the bit order, and one walk over it serves both the
 * comparison and the copy, so a mask made by the first means the same to the second. A merge
 * compares `base` with `mine`, then copies the fields so marked from `mine` onto `theirs`. The
 * templates work on one kind; the overloads at the end settle differing kinds, unpack the variant
 * and forward to them.
 */
#include "app/state/item_merge.hpp"

#include <tuple>

namespace varnolith {
namespace {

// Each names one field; a kind without it is skipped. Whole blocks where the application never
// changes their parts one by one.
constexpr auto fields = std::make_tuple(
    [](auto& i) -> decltype((i.title)) { return i.title; },
    [](auto& i) -> decltype((i.description)) { return i.description; },
    [](auto& i) -> decltype((i.labels)) { return i.labels; },
    [](auto& i) -> decltype((i.tags)) { return i.tags; },
    [](auto& i) -> decltype((i.workflow.status)) { return i.workflow.status; },
    [](auto& i) -> decltype((i.workflow.resolution)) { return i.workflow.resolution; },
    [](auto& i) -> decltype((i.workflow.priority)) { return i.workflow.priority; },
    [](auto& i) -> decltype((i.workflow.current_progress)) { return i.workflow.current_progress; },
    [](auto& i) -> decltype((i.workflow.unknown_keys)) { return i.workflow.unknown_keys; },
    [](auto& i) -> decltype((i.requirements)) { return i.requirements; },
    [](auto& i) -> decltype((i.bug_details.steps_to_reproduce)) {
        return i.bug_details.steps_to_reproduce;
    },
    [](auto& i) -> decltype((i.bug_details.expected_behaviour)) {
        return i.bug_details.expected_behaviour;
    },
    [](auto& i) -> decltype((i.bug_details.actual_behaviour)) {
        return i.bug_details.actual_behaviour;
    },
    [](auto& i) -> decltype((i.bug_details.environment)) { return i.bug_details.environment; },
    [](auto& i) -> decltype((i.bug_details.unknown_keys)) { return i.bug_details.unknown_keys; },
    [](auto& i) -> decltype((i.relationships.epic_id)) { return i.relationships.epic_id; },
    [](auto& i) -> decltype((i.relationships.related_issue_id)) {
        return i.relationships.related_issue_id;
    },
    [](auto& i) -> decltype((i.relationships.sprint_id)) { return i.relationships.sprint_id; },
    [](auto& i) -> decltype((i.relationships.channel_id)) { return i.relationships.channel_id; },
    [](auto& i) -> decltype((i.relationships.blocks)) { return i.relationships.blocks; },
    [](auto& i) -> decltype((i.relationships.blocked_by)) { return i.relationships.blocked_by; },
    [](auto& i) -> decltype((i.relationships.issues)) { return i.relationships.issues; },
    [](auto& i) -> decltype((i.relationships.unknown_keys)) {
        return i.relationships.unknown_keys;
    },
    [](auto& i) -> decltype((i.people.reporter_id)) { return i.people.reporter_id; },
    [](auto& i) -> decltype((i.people.assignee_id)) { return i.people.assignee_id; },
    [](auto& i) -> decltype((i.people.unknown_keys)) { return i.people.unknown_keys; },
    [](auto& i) -> decltype((i.scheduling)) { return i.scheduling; },
    [](auto& i) -> decltype((i.timestamps.created_at)) { return i.timestamps.created_at; },
    [](auto& i) -> decltype((i.timestamps.completed_at)) { return i.timestamps.completed_at; },
    [](auto& i) -> decltype((i.timestamps.unknown_keys)) { return i.timestamps.unknown_keys; },
    [](auto& i) -> decltype((i.archive)) { return i.archive; },
    [](auto& i) -> decltype((i.attachments)) { return i.attachments; },
    [](auto& i) -> decltype((i.external_links)) { return i.external_links; },
    [](auto& i) -> decltype((i.additional_details)) { return i.additional_details; },
    [](auto& i) -> decltype((i.ai_agent_support)) { return i.ai_agent_support; },
    [](auto& i) -> decltype((i.subtasks)) { return i.subtasks; },
    [](auto& i) -> decltype((i.time_tracking)) { return i.time_tracking; },
    [](auto& i) -> decltype((i.comments)) { return i.comments; },
    [](auto& i) -> decltype((i.watchers)) { return i.watchers; },
    [](auto& i) -> decltype((i.custom_values)) { return i.custom_values; },
    [](auto& i) -> decltype((i.agent_activity)) { return i.agent_activity; },
    [](auto& i) -> decltype((i.recurrence)) { return i.recurrence; },
    [](auto& i) -> decltype((i.history)) { return i.history; },
    [](auto& i) -> decltype((i.unknown_keys)) { return i.unknown_keys; });

// The bit is shifted once per accessor, so a 65th would get a bit of zero and its field would
// silently drop out of comparing and copying.
static_assert(std::tuple_size_v<decltype(fields)> <= 64);

// Calls `visit(bit, field of a, field of b)` for every field the kind has.
template <class A, class B, class Visit>
void for_each_field(A& a, B& b, Visit&& visit) {
    std::apply(
        [&](const auto&... field) {
            ItemFields bit = 1;
            const auto one = [&](const auto& f) {
                // The accessor's return type names the member, so for a kind without it `f(a)` is
                // no valid expression and the call is left out at compile time. The doubled
                // parentheses in `decltype` make the result a reference, which lets a visitor
                // assign to the field itself.
                if constexpr (requires { f(a); }) visit(bit, f(a), f(b));
                // Shifted for a skipped field too, so a field has the same bit in all kinds: title
                // 1, description 2, labels 4, tags 8. The fold below runs left to right, which
                // keeps this order.
                bit <<= 1;
            };
            (one(field), ...);
        },
        fields);
}

}  // namespace

template <class Item>
ItemFields differing_fields(const Item& a, const Item& b) {
    ItemFields differing = 0;
    for_each_field(a, b, [&](ItemFields bit, const auto& x, const auto& y) {
        // A list or block is compared as a whole: one changed comment marks all of `comments`.
        if (!(x == y)) differing |= bit;
    });
    return differing;
}

template <class Item>
Item with_fields(const Item& target, const Item& source, ItemFields wanted) {
    // Starting from a copy of `target` keeps what has no accessor, such as `id` and `updated_at`,
    // as `target` has it.
    Item result = target;
    for_each_field(result, source, [&](ItemFields bit, auto& to, const auto& from) {
        // Empty values are copied as well, so a field cleared in `source` ends up cleared in the
        // result.
        if (wanted & bit) to = from;
    });
    return result;
}

template <class Item>
Item merge_item(const Item& base, const Item& mine, const Item& theirs) {
    // If `mine` changed title and labels, the mask is 1 | 4 = 5 and just those two replace the
    // ones in `theirs`; a priority changed only in `theirs` stays. A field changed on both sides
    // takes the value of `mine`.
    return with_fields(theirs, mine, differing_fields(base, mine));
}

// The header only declares the templates, so the kinds used from other sources must be
// instantiated here; a new kind needs its own line below.
#define VARNOLITH_MERGE_KIND(Item)                                         \
    template ItemFields differing_fields<Item>(const Item&, const Item&);  \
    template Item with_fields<Item>(const Item&, const Item&, ItemFields); \
    template Item merge_item<Item>(const Item&, const Item&, const Item&);
VARNOLITH_MERGE_KIND(Epic)
VARNOLITH_MERGE_KIND(Issue)
VARNOLITH_MERGE_KIND(Bug)
#undef VARNOLITH_MERGE_KIND

ItemFields differing_fields(const WorkItem& a, const WorkItem& b) {
    // Sets all 64 bits, including those no field uses.
    if (a.index() != b.index()) return ~ItemFields{0};
    return std::visit(
        [&](const auto& left) {
            // The indexes are equal, so this `get` cannot throw. `left` is a concrete record, so
            // the call picks the template and not this overload again.
            return differing_fields(left, std::get<std::decay_t<decltype(left)>>(b));
        },
        a);
}

WorkItem with_fields(const WorkItem& target, const WorkItem& source, ItemFields wanted) {
    if (target.index() != source.index()) return target;
    // The lambda names `WorkItem` as its return type because `std::visit` needs one common result
    // type for all alternatives.
    return std::visit(
        [&](const auto& to_item) -> WorkItem {
            return with_fields(to_item, std::get<std::decay_t<decltype(to_item)>>(source), wanted);
        },
        target);
}

WorkItem merge_item(const WorkItem& base, const WorkItem& mine, const WorkItem& theirs) {
    // Only these two kinds are compared here. A `base` of another kind yields a full mask below,
    // so `mine` then replaces all the listed fields of `theirs`.
    if (mine.index() != theirs.index()) return mine;
    return with_fields(theirs, mine, differing_fields(base, mine));
}

}  // namespace varnolith
