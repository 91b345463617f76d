/*
 * Decides which items the list shows. `make_list_filter` gathers the app's filter settings once,
 * and the three `*_passes_filters` functions test one item each against them. The conditions
 * common to all kinds sit in `passes_shared`, and each function adds its own for sprints and
 * epics. An item must pass every condition, but within one filter a single match is enough.
 */
#include "views/list/list_filter.hpp"

#include <algorithm>

#include "app/state/app.hpp"
#include "models/text_helpers.hpp"

namespace varnolith {
namespace {

// The result views the strings in `ids`, not those in `records`, so it lives as long as the filter
// list. If no id is known the result is empty, which switches that filter off.
template <class Record>
std::vector<std::string_view> known_ids(const std::vector<std::string>& ids,
                                        const std::vector<Record>& records) {
    std::vector<std::string_view> kept;
    for (const std::string& id : ids)
        if (std::any_of(records.begin(), records.end(),
                        [&](const Record& r) { return r.id == id; }))
            kept.push_back(id);
    return kept;
}

bool contains(const std::vector<std::string_view>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Each condition holds when its filter is empty; the kind-specific ones are checked by the callers.
template <class Item>
bool passes_shared(const ListFilter& f, const Item& item, ItemType kind,
                   const std::optional<std::string>& channel_id) {
    // `search_lower` is only filled for a non-empty search, so both sides are in lower case here:
    // "LOG" finds "Login page".
    if (!f.search.empty() && to_lower_unicode(item.title).find(f.search_lower) == std::string::npos)
        return false;
    if (!f.types.empty() && std::find(f.types.begin(), f.types.end(), kind) == f.types.end())
        return false;
    switch (f.completion) {
        case CompletionFilter::Outstanding:
            if (counts_as_completed(item.workflow.status)) return false;
            break;
        case CompletionFilter::Completed:
            if (!counts_as_completed(item.workflow.status)) return false;
            break;
        case CompletionFilter::All:
            break;
    }
    if (!f.labels.empty() &&
        std::none_of(item.labels.begin(), item.labels.end(),
                     [&](const std::string& l) { return contains(f.labels, l); }))
        return false;
    // An item without a channel compares unequal to any selected one and is hidden.
    if (f.channel && channel_id != *f.channel) return false;
    return true;
}

// An item without an id passes only while the filter is empty.
bool passes_optional(const std::vector<std::string_view>& filter,
                     const std::optional<std::string>& id) {
    return filter.empty() || (id && contains(filter, *id));
}

}  // namespace

ListFilter make_list_filter(const App& app) {
    ListFilter f;
    f.search = app.search_query;
    if (!f.search.empty()) f.search_lower = to_lower_unicode(f.search);
    f.types = app.type_filters;
    f.completion = app.completion_filter;
    f.labels = known_ids(app.label_filters, app.labels);
    f.sprints = known_ids(app.sprint_filters, app.sprints);
    f.epics = known_ids(app.epic_filters, app.epics);
    if (app.selected_channel_id) f.channel = *app.selected_channel_id;
    return f;
}

bool counts_as_completed(std::string_view status) {
    static constexpr std::string_view completed[] = {"done", "closed", "verified", "completed",
                                                     "archived"};
    return std::find(std::begin(completed), std::end(completed), status) != std::end(completed);
}

// An epic is matched by its own id. The sprint filters are not looked at, so epics stay visible
// under any of them.
bool epic_passes_filters(const ListFilter& f, const Epic& epic) {
    return passes_shared(f, epic, ItemType::Epic, epic.relationships.channel_id) &&
           (f.epics.empty() || contains(f.epics, epic.id));
}

bool issue_passes_filters(const ListFilter& f, const Issue& issue) {
    return passes_shared(f, issue, ItemType::Issue, issue.relationships.channel_id) &&
           passes_optional(f.sprints, issue.relationships.sprint_id) &&
           passes_optional(f.epics, issue.relationships.epic_id);
}

bool bug_passes_filters(const ListFilter& f, const Bug& bug) {
    // Bugs belong to no epic: any epic filter hides them.
    return passes_shared(f, bug, ItemType::Bug, bug.relationships.channel_id) &&
           passes_optional(f.sprints, bug.relationships.sprint_id) && f.epics.empty();
}

}  // namespace varnolith
