#pragma once

// What the flows page draws, read from the flow positions the items carry: one lane per flow in
// chain order, the chains of items linked by parents outside any flow, and the items in none.

#include <span>
#include <vector>

#include "app/state/work_item.hpp"
#include "models/work_items/flow.hpp"

namespace varnolith {

struct FlowLane {
    Flow flow;
    std::vector<WorkItem> items;  // in flow order
};

struct FlowLanes {
    std::vector<FlowLane> lanes;                // by the flow's `order`, then list order
    std::vector<std::vector<WorkItem>> chains;  // none empty
    std::vector<WorkItem> out_of_flow;          // newest first
};

// Pure. Every input item lands at most once in the result; items whose flow id names no flow are
// out of flow; items of an archived flow, and items that a broken chain (a cycle, a second
// follower) cannot reach, land nowhere.
// Ties keep the input order; no order comes from iterating a hash table.
FlowLanes collect_flow_lanes(std::vector<WorkItem> items, std::span<const Flow> flows);

}  // namespace varnolith
