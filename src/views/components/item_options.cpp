/*
 * Builds the entries of the item pick lists and works out which entry stands for an item's stored
 * value. Lists come from fixed tables, enumerations or project records, while the selection
 * functions look the stored value up separately. A selection can therefore be something its list
 * does not offer, such as an inactive assignee or a status outside the built-in ones.
 */
#include "views/components/item_options.hpp"

#include <algorithm>
#include <cstddef>

#include "models/enum_display.hpp"

namespace varnolith {
namespace {

// The order here is the order of the pick list, and the first string of each pair is what gets
// compared with an item's status.
const StatusOption built_in_statuses[] = {{"backlog", "Backlog"},
                                          {"todo", "To Do"},
                                          {"in-progress", "In Progress"},
                                          {"review", "Review"},
                                          {"done", "Done"}};

// The none entry, then every value of the enumeration in declaration order.
template <class Option, std::size_t N>
std::vector<Option> none_then_all(const std::string_view (&)[N]) {
    using E = typename decltype(Option::value)::value_type;
    // Only the length of the name table is used, not its texts. The cast turns index 0, 1, 2 and
    // so on into enumerators, so the enumeration must count up from 0 without gaps and have one
    // name per value.
    std::vector<Option> out{Option{}};
    for (std::size_t i = 0; i < N; ++i) out.push_back(Option{static_cast<E>(i)});
    return out;
}

// `key` is a pointer to the string member to compare. The first match wins when records share a
// value, and the returned pointer is into `records`.
template <class Record>
const Record* first_with(const std::vector<Record>& records, auto key, std::string_view value) {
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const Record& r) { return r.*key == value; });
    return found == records.end() ? nullptr : &*found;
}

// The record's name for the stored text, or the text itself when no record has it.
template <class Option, class Record>
Option named_selection(const std::vector<Record>& records, auto key, auto name,
                       const std::optional<std::string>& stored) {
    // An item with nothing stored selects the none entry, which equals the first entry of the
    // matching list.
    if (!stored) return Option{};
    const Record* match = first_with(records, key, *stored);
    // With no matching record the stored text serves as its own label: an alias "kim" that no
    // assignee has gives value "kim" and label "kim".
    return Option{stored, match ? match->*name : *stored};
}

}  // namespace

std::vector<StatusOption> status_options() {
    return {std::begin(built_in_statuses), std::end(built_in_statuses)};
}

StatusOption status_selection(std::string_view status) {
    for (const StatusOption& o : built_in_statuses)
        if (o.value == status) return o;
    // An unknown status such as "blocked" shows as "blocked" and equals no entry of
    // `status_options`.
    return {std::string(status), std::string(status)};
}

std::string to_string(const PriorityOption& o) { return std::string(priority_label(o.value)); }
std::string to_string(const EffortOption& o) {
    // The none case gets its own wording here, whereas priority and resolution pass the empty
    // value on to their label functions.
    return o.value ? std::string(effort_label(o.value)) : "No Effort";
}
std::string to_string(const ResolutionOption& o) { return std::string(resolution_label(o.value)); }

std::vector<PriorityOption> priority_options() {
    return none_then_all<PriorityOption>(priority_names);
}
std::vector<EffortOption> effort_options() {
    return none_then_all<EffortOption>(estimated_effort_names);
}
std::vector<ResolutionOption> resolution_options() {
    return none_then_all<ResolutionOption>(resolution_names);
}

std::vector<AssigneeOption> assignee_options(const std::vector<Assignee>& assignees) {
    std::vector<AssigneeOption> out{AssigneeOption{}};
    // Inactive assignees cannot be newly picked, yet `assignee_selection` still finds their names
    // for items that already have them. List order is kept.
    for (const Assignee& a : assignees)
        if (a.active) out.push_back({a.alias, a.name});
    return out;
}

AssigneeOption assignee_selection(const std::vector<Assignee>& assignees,
                                  const std::optional<std::string>& alias) {
    return named_selection<AssigneeOption>(assignees, &Assignee::alias, &Assignee::name, alias);
}

std::vector<SprintOption> sprint_options(const std::vector<Sprint>& sprints) {
    std::vector<SprintOption> out{SprintOption{}};
    // Same split as for assignees: inactive sprints are left out here but `sprint_selection` still
    // resolves them.
    for (const Sprint& s : sprints)
        if (s.active) out.push_back({s.id, s.name});
    return out;
}

SprintOption sprint_selection(const std::vector<Sprint>& sprints,
                              const std::optional<std::string>& id) {
    return named_selection<SprintOption>(sprints, &Sprint::id, &Sprint::name, id);
}

std::vector<EpicOption> epic_options(const std::vector<Epic>& epics) {
    std::vector<EpicOption> out{EpicOption{}};
    for (const Epic& e : epics) out.push_back({e.id, e.title});
    return out;
}

EpicOption epic_selection(const std::vector<Epic>& epics, const std::optional<std::string>& id) {
    return named_selection<EpicOption>(epics, &Epic::id, &Epic::title, id);
}

std::vector<LabelOption> label_add_options(const std::vector<Label>& labels,
                                           const std::vector<std::string>& item_labels) {
    std::vector<LabelOption> out;
    // Labels are matched by ID, so two labels with the same name are judged separately.
    for (const Label& l : labels)
        if (std::find(item_labels.begin(), item_labels.end(), l.id) == item_labels.end())
            out.push_back({l.id, l.name});
    // The "+ Add" entry goes in last, once it is known that something can be added; an empty
    // result thus means there is nothing to offer.
    if (!out.empty()) out.insert(out.begin(), LabelOption{});
    return out;
}

std::vector<ChannelOption> channel_options(const std::vector<Channel>& channels) {
    std::vector<ChannelOption> out;
    for (const Channel& c : channels) out.push_back({c.id, c.name});
    return out;
}

std::optional<ChannelOption> channel_selection(const std::vector<Channel>& channels,
                                               const std::optional<std::string>& id) {
    // The temporary made by `value_or` lives only to the end of this statement. That is enough,
    // since `match` points into `channels`.
    const Channel* match = first_with(channels, &Channel::id, id.value_or(""));
    // Unlike the other selections, an unmatched channel ID is not shown as itself; the result is
    // simply empty.
    if (!match) return std::nullopt;
    return ChannelOption{match->id, match->name};
}

}  // namespace varnolith
