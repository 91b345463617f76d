#pragma once

// How many open items each channel holds, for the channel menu.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "models/work_items/bug.hpp"
#include "models/work_items/epic.hpp"
#include "models/work_items/issue.hpp"

namespace varnolith {

// By channel id. An item counts while its status is none of "done", "closed", "verified",
// "archived", "completed" (compared exactly); items without a channel are not counted, and a
// channel without open items has no entry.
using OpenItemCounts = std::unordered_map<std::string, std::size_t>;
OpenItemCounts open_item_counts_by_channel(const std::vector<Epic>& epics,
                                           const std::vector<Issue>& issues,
                                           const std::vector<Bug>& bugs);

}  // namespace varnolith
