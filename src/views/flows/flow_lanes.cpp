#include "views/flows/flow_lanes.hpp"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace varnolith {
namespace {

using Index = std::size_t;
using Indices = std::vector<Index>;

const FlowPosition* flow_position(const WorkItem& item) {
    if (const Issue* issue = std::get_if<Issue>(&item)) return &issue->scheduling.flow;
    if (const Bug* bug = std::get_if<Bug>(&item)) return &bug->scheduling.flow;
    return nullptr;  // epics have no place in a flow
}

Timestamp created_at(const WorkItem& item) {
    return std::visit([](const auto& i) { return i.timestamps.created_at; }, item);
}

struct Groups {
    std::vector<Indices> by_flow;
    std::unordered_map<std::string_view, Index> flow_group;  // flow id -> into `by_flow`
    Indices loose;                                           // a parent but no flow id
    Indices outside;                                         // neither, and epics
};

Groups group_items(const std::vector<WorkItem>& items) {
    Groups g;
    for (Index i = 0; i < items.size(); ++i) {
        const FlowPosition* at = flow_position(items[i]);
        if (at && at->id) {
            auto [slot, fresh] = g.flow_group.try_emplace(*at->id, g.by_flow.size());
            if (fresh) g.by_flow.emplace_back();
            g.by_flow[slot->second].push_back(i);
        } else if (at && at->parent) {
            g.loose.push_back(i);
        } else {
            g.outside.push_back(i);
        }
    }
    return g;
}

// Members by id, the first of each id standing for all of that id: `first[k]` is the position of
// the first member sharing member k's id, so "visited" can be kept per position.
struct IdIndex {
    std::unordered_map<std::string_view, Index> at;
    Indices first;
};

IdIndex index_ids(const std::vector<WorkItem>& items, const Indices& members) {
    IdIndex ids;
    ids.at.reserve(members.size());
    ids.first.reserve(members.size());
    for (Index k = 0; k < members.size(); ++k)
        ids.first.push_back(ids.at.try_emplace(work_item_id(items[members[k]]), k).first->second);
    return ids;
}

// Heads by creation, then a depth-first walk from each through the children in input order.
Indices lane_order(const std::vector<WorkItem>& items, const Indices& lane) {
    const IdIndex ids = index_ids(items, lane);
    const auto& at = ids.at;
    std::vector<Indices> children(lane.size());
    Indices heads;
    for (Index k = 0; k < lane.size(); ++k) {
        const WorkItem& item = items[lane[k]];
        const auto& parent = flow_position(item)->parent;
        const auto found = parent && *parent != work_item_id(item) ? at.find(*parent) : at.end();
        if (found == at.end())
            heads.push_back(k);
        else
            children[found->second].push_back(k);
    }
    std::stable_sort(heads.begin(), heads.end(), [&](Index a, Index b) {
        return created_at(items[lane[a]]) < created_at(items[lane[b]]);
    });
    Indices order;
    std::vector<bool> visited(lane.size());
    Indices stack;
    for (Index head : heads) {
        stack.push_back(head);
        while (!stack.empty()) {
            const Index k = stack.back();
            stack.pop_back();
            if (visited[ids.first[k]]) continue;
            visited[ids.first[k]] = true;
            order.push_back(lane[k]);
            stack.insert(stack.end(), children[k].rbegin(), children[k].rend());
        }
    }
    return order;
}

struct Chains {
    std::vector<Indices> chains;
    Indices lone;  // candidates nobody follows
};

// Only the first follower of an item is followed.
Chains loose_chains(const std::vector<WorkItem>& items, const Indices& loose) {
    const IdIndex ids = index_ids(items, loose);
    const auto& at = ids.at;
    std::vector<Indices> followers(loose.size());
    Indices starts;
    Indices candidates;
    for (Index k = 0; k < loose.size(); ++k) {
        const WorkItem& item = items[loose[k]];
        const std::string& parent = *flow_position(item)->parent;
        if (parent == work_item_id(item)) {
            starts.push_back(k);
        } else if (const auto found = at.find(parent); found != at.end()) {
            followers[found->second].push_back(k);
        } else {
            candidates.push_back(k);
        }
    }
    Chains out;
    for (Index k : candidates) {
        if (followers[k].empty())
            out.lone.push_back(loose[k]);
        else
            starts.push_back(k);  // after every item that names itself
    }
    // Every chain starts with nothing visited: the marks of one are cleared once it is built.
    std::vector<bool> visited(loose.size());
    for (Index start : starts) {
        Indices chain;
        Index k = start;
        while (!visited[ids.first[k]]) {
            visited[ids.first[k]] = true;
            chain.push_back(k);
            if (followers[k].empty()) break;
            k = followers[k].front();
        }
        for (Index& c : chain) {
            visited[ids.first[c]] = false;
            c = loose[c];
        }
        out.chains.push_back(std::move(chain));
    }
    return out;
}

std::vector<WorkItem> take(std::vector<WorkItem>& items, const Indices& which) {
    std::vector<WorkItem> out;
    out.reserve(which.size());
    for (Index i : which) out.push_back(std::move(items[i]));
    return out;
}

}  // namespace

FlowLanes collect_flow_lanes(std::vector<WorkItem> items, std::span<const Flow> flows) {
    Groups groups = group_items(items);
    struct PlannedLane {
        const Flow* flow;
        Indices order;
    };
    std::vector<PlannedLane> planned;
    for (const Flow& flow : flows) {
        if (flow.archived) continue;
        Indices order;
        // A flow id listed twice takes its items once, with its first lane.
        if (auto group = groups.flow_group.find(flow.id); group != groups.flow_group.end()) {
            order = lane_order(items, groups.by_flow[group->second]);
            groups.flow_group.erase(group);
        }
        planned.push_back({&flow, std::move(order)});
    }
    std::stable_sort(planned.begin(), planned.end(),
                     [](const auto& a, const auto& b) { return a.flow->order < b.flow->order; });
    Chains chains = loose_chains(items, groups.loose);
    Indices outside = std::move(groups.outside);
    // A flow id naming no flow at all, a typo or a flow removed by hand, leaves its items outside
    // any flow rather than nowhere.
    for (const Flow& flow : flows) groups.flow_group.erase(flow.id);
    std::vector<bool> unnamed(groups.by_flow.size());
    for (const auto& [id, group] : groups.flow_group) unnamed[group] = true;
    for (Index group = 0; group < unnamed.size(); ++group)  // in input order, not the table's
        if (unnamed[group])
            outside.insert(outside.end(), groups.by_flow[group].begin(),
                           groups.by_flow[group].end());
    outside.insert(outside.end(), chains.lone.begin(), chains.lone.end());
    std::stable_sort(outside.begin(), outside.end(),
                     [&](Index a, Index b) { return created_at(items[b]) < created_at(items[a]); });

    // Ids are read through views into `items` above; moving out comes last.
    FlowLanes lanes;
    lanes.lanes.reserve(planned.size());
    for (const PlannedLane& p : planned) lanes.lanes.push_back({*p.flow, take(items, p.order)});
    lanes.chains.reserve(chains.chains.size());
    for (const Indices& chain : chains.chains) lanes.chains.push_back(take(items, chain));
    lanes.out_of_flow = take(items, outside);
    return lanes;
}

}  // namespace varnolith
