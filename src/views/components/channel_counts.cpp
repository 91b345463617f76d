/*
 * Tallies open items per channel in one map that the three item lists share, so a channel's epics,
 * issues and bugs add up to a single number.
 */
#include "views/components/channel_counts.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace varnolith {
namespace {

constexpr std::array<std::string_view, 5> completed_statuses{"done", "closed", "verified",
                                                             "archived", "completed"};

// A template because the item types are separate; each needs relationships.channel_id and
// workflow.status.
template <class Item>
void count_open(OpenItemCounts& counts, const std::vector<Item>& items) {
    for (const Item& item : items) {
        const auto& channel = item.relationships.channel_id;
        if (!channel) continue;
        if (std::find(completed_statuses.begin(), completed_statuses.end(), item.workflow.status) !=
            completed_statuses.end())
            continue;
        // operator[] starts a channel at 0 on its first open item.
        ++counts[*channel];
    }
}

}  // namespace

OpenItemCounts open_item_counts_by_channel(const std::vector<Epic>& epics,
                                           const std::vector<Issue>& issues,
                                           const std::vector<Bug>& bugs) {
    OpenItemCounts counts;
    count_open(counts, epics);
    count_open(counts, issues);
    count_open(counts, bugs);
    return counts;
}

}  // namespace varnolith
