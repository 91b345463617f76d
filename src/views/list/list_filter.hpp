#pragma once

// Which items the list shows: search text, kind, completion, labels, sprints, epics, channel.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "models/enums.hpp"
#include "models/work_items/bug.hpp"
#include "models/work_items/epic.hpp"
#include "models/work_items/issue.hpp"

namespace varnolith {

struct App;

// The inputs the three filters share, built once per pass. It borrows from the `App` it was built
// from. Filter ids that name no label, sprint or epic are left out: a filter on a deleted label
// would otherwise hide every item behind a chip no one can see.
struct ListFilter {
    std::string_view search{};   // as typed: not trimmed
    std::string search_lower{};  // Unicode lower case
    std::span<const ItemType> types{};
    CompletionFilter completion = CompletionFilter::Outstanding;
    std::vector<std::string_view> labels{};
    std::vector<std::string_view> sprints{};
    std::vector<std::string_view> epics{};
    std::optional<std::string_view> channel{};
};

ListFilter make_list_filter(const App& app);

// Whether the status is one of "done", "closed", "verified", "completed", "archived", exactly:
// the project's own completion status is not consulted.
bool counts_as_completed(std::string_view status);

bool epic_passes_filters(const ListFilter& filter, const Epic& epic);
bool issue_passes_filters(const ListFilter& filter, const Issue& issue);
bool bug_passes_filters(const ListFilter& filter, const Bug& bug);

}  // namespace varnolith
