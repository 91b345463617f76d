/*
 * Builds the page's item list by testing each issue and bug against the filters held in `App`.
 * `Selection` prepares the completed status ids and the lowercased query once per call, and
 * `takes` then requires an item to pass each active filter; an empty one lets everything through.
 */
#include "views/flows/flow_selection.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>

#include "app/state/app.hpp"
#include "models/text_helpers.hpp"

namespace varnolith {
namespace {

// The project's own statuses, unless it inherits the global ones or has none.
const StatusConfig& page_statuses(const App& app) {
    if (!app.project || app.project->settings.inherit_statuses || !app.project->settings.statuses)
        return app.global_statuses;
    return *app.project->settings.statuses;
}

struct Selection {
    const App& app;
    // Views into the ids owned by `app`'s settings, so a `Selection` must not outlive them or see
    // them change.
    std::unordered_set<std::string_view> completed;  // status ids marked completed
    std::string search_lower;

    explicit Selection(const App& a) : app(a) {
        for (const Status& s : page_statuses(a).statuses)
            if (s.is_completed) completed.insert(s.id);
        if (!a.search_query.empty()) search_lower = to_lower_unicode(a.search_query);
    }

    template <class Item>
    bool takes(const Item& item) const {
        if (item.archive.archived) return false;
        if (app.selected_channel_id && item.relationships.channel_id != app.selected_channel_id)
            return false;
        // A status id missing from the page's statuses counts as not completed, so such an item
        // shows under Outstanding.
        const bool done = completed.contains(item.workflow.status);
        if (app.completion_filter == CompletionFilter::Outstanding && done) return false;
        if (app.completion_filter == CompletionFilter::Completed && !done) return false;
        if (!app.search_query.empty() &&
            to_lower_unicode(item.title).find(search_lower) == std::string::npos)
            return false;
        // Bugs skip this test and stay listed when epics are chosen; an issue without an epic is
        // dropped.
        if constexpr (std::is_same_v<Item, Issue>) {
            const auto& epic = item.relationships.epic_id;
            if (!app.epic_filters.empty() &&
                (!epic || std::find(app.epic_filters.begin(), app.epic_filters.end(), *epic) ==
                              app.epic_filters.end()))
                return false;
        }
        // One matching label is enough. An item without labels fails as soon as any label is
        // chosen.
        if (!app.label_filters.empty() &&
            std::none_of(item.labels.begin(), item.labels.end(), [&](const std::string& label) {
                return std::find(app.label_filters.begin(), app.label_filters.end(), label) !=
                       app.label_filters.end();
            }))
            return false;
        return true;
    }
};

}  // namespace

std::vector<WorkItem> flow_page_items(const App& app) {
    const Selection selection(app);
    std::vector<WorkItem> items;
    items.reserve(app.issues.size() + app.bugs.size());
    for (const Issue& issue : app.issues)
        if (selection.takes(issue)) items.emplace_back(issue);
    for (const Bug& bug : app.bugs)
        if (selection.takes(bug)) items.emplace_back(bug);
    return items;
}

}  // namespace varnolith
