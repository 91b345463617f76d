#pragma once

// The issues and bugs the flows page shows: the header's channel, completion, search, epic and
// label filters (not the kind or sprint filters), over unarchived items.

#include <vector>

#include "app/state/work_item.hpp"

namespace varnolith {

struct App;

// Copies of the issues in list order, then the bugs in list order.
std::vector<WorkItem> flow_page_items(const App& app);

}  // namespace varnolith
