/*
 * Checks how collect_flow_lanes sorts work items into lanes of known flows, loose chains linked
 * only by parents, and a remaining out-of-flow list. Short specs in a table are turned into real
 * flows and items, passed through the function once, and reduced to ids again for comparison. A
 * separate test compares whole records, because the table would not notice a lost title or flow
 * name.
 */
#include "views/flows/flow_lanes.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace varnolith::flow_lanes_test {
namespace {

using Ids = std::vector<std::string>;

// One input item: an issue unless `bug` or `epic` is set; `created` in days.
struct ItemSpec {
    const char* id;
    std::optional<std::string> flow;
    // The item this one follows. An item naming itself starts a chain; inside a flow, no parent or
    // a parent outside that lane also makes it a head.
    std::optional<std::string> parent;
    int created = 0;
    char kind = 'i';  // 'i' issue, 'b' bug, 'e' epic
};

struct FlowSpec {
    const char* id;
    // Lanes are sorted by this number, and equal numbers keep the order of the list: F2 with 2,
    // F0a with 0, F0b with 0 give F0a, F0b, F2.
    std::uint32_t order = 0;
    // An archived flow gets no lane, and its items do not fall back to the out-of-flow list,
    // unlike items whose flow id names no flow at all.
    bool archived = false;
};

struct Expected {
    // A vector of pairs instead of a map, because lane order is checked and the same flow id may
    // occur twice.
    std::vector<std::pair<std::string, Ids>> lanes;
    std::vector<Ids> chains;
    Ids out_of_flow;
};

struct LanesCase {
    const char* name;
    std::vector<FlowSpec> flows;
    std::vector<ItemSpec> items;
    Expected expected;
};

Flow flow_of(const FlowSpec& f) {
    Flow flow;
    flow.id = f.id;
    flow.order = f.order;
    flow.archived = f.archived;
    return flow;
}

template <class Item>
Item make(const ItemSpec& s) {
    Item item;
    item.id = s.id;
    // Two days give 1,700,172,800 seconds. The sum is computed as int, so where int has 32 bits
    // created must not exceed 5179.
    item.timestamps.created_at = Timestamp{1'700'000'000 + s.created * 86'400, 0};
    // An epic skips this assignment at compile time, so the template also works for a type without
    // scheduling.flow.
    if constexpr (!std::is_same_v<Item, Epic>) item.scheduling.flow = {s.flow, s.parent};
    return item;
}

WorkItem make_item(const ItemSpec& s) {
    if (s.kind == 'e') return make<Epic>(s);
    if (s.kind == 'b') return make<Bug>(s);
    return make<Issue>(s);
}

Ids ids_of(const std::vector<WorkItem>& items) {
    Ids ids;
    for (const WorkItem& item : items) ids.push_back(work_item_id(item));
    return ids;
}

// A lane is walked depth first: with B and D after A, and C after B, the result is A, B, C, D.
// Heads go oldest first and take their followers along, so X from day 1 brings X2 from day 9 ahead
// of A from day 5. A cycle without a head appears nowhere. Loose chains take only the first
// follower, which leaves U out entirely, and chains whose head names itself precede those with a
// missing parent. The out-of-flow list runs newest first.
const LanesCase lanes_cases[] = {
    {"no_flows",
     {},
     {{"A", "F1", "A"},
      {"B", std::nullopt, std::nullopt},
      {"E", std::nullopt, std::nullopt, 0, 'e'}},
     {{}, {}, {"B", "E", "A"}}},
    {"empty_and_archived_flows",
     {{"F1"}, {"F2", 0, true}},
     {{"A", "F2", "A"}},
     {{{"F1", {}}}, {}, {}}},
    {"items_of_a_flow_id_naming_none_are_out_of_flow",
     {{"F1"}},
     {{"A", "F9", "A", 0}, {"B", "F9", "A", 2}, {"C", std::nullopt, std::nullopt, 1}},
     {{{"F1", {}}}, {}, {"B", "C", "A"}}},
    {"clean_chain_with_a_branch",
     {{"F1"}},
     {{"A", "F1", "A"}, {"B", "F1", "A"}, {"C", "F1", "B"}, {"D", "F1", "A"}},
     {{{"F1", {"A", "B", "C", "D"}}}, {}, {}}},
    {"older_head_first",
     {{"F1"}},
     {{"A", "F1", "A", 5},
      {"A2", "F1", "A", 6},
      {"X", "F1", std::nullopt, 1},
      {"X2", "F1", "X", 9}},
     {{{"F1", {"X", "X2", "A", "A2"}}}, {}, {}}},
    {"parent_outside_the_lane_is_a_head",
     {{"F1"}, {"F2"}},
     {{"A", "F1", "A", 1}, {"B", "F1", "Q", 2}, {"C", "F1", "Z", 3}, {"Q", "F2", "Q", 0}},
     {{{"F1", {"A", "B", "C"}}, {"F2", {"Q"}}}, {}, {}}},
    {"cycle_without_head_is_left_out",
     {{"F1"}},
     {{"A", "F1", "B"}, {"B", "F1", "A"}, {"C", "F1", "A"}},
     {{{"F1", {}}}, {}, {}}},
    {"duplicate_id_shown_once",
     {{"F1"}},
     {{"A", "F1", "A"}, {"A", "F1", "A", 1}},
     {{{"F1", {"A"}}}, {}, {}}},
    {"loose_chain_from_a_missing_parent",
     {},
     {{"R", std::nullopt, "Q"}, {"S", std::nullopt, "R"}, {"T", std::nullopt, "S"}},
     {{}, {{"R", "S", "T"}}, {}}},
    {"only_the_first_follower",
     {},
     {{"R", std::nullopt, "R"}, {"S", std::nullopt, "R"}, {"U", std::nullopt, "R"}},
     {{}, {{"R", "S"}}, {}}},
    {"self_starts_before_candidates",
     {},
     {{"C", std::nullopt, "Q"},
      {"D", std::nullopt, "C"},
      {"R", std::nullopt, "R"},
      {"S", std::nullopt, "R"}},
     {{}, {{"R", "S"}, {"C", "D"}}, {}}},
    {"loose_item_after_a_flow_item_nobody_follows",
     {{"F1"}},
     {{"A", "F1", "A"}, {"L", std::nullopt, "A"}},
     {{{"F1", {"A"}}}, {}, {"L"}}},
    {"out_of_flow_newest_first",
     {},
     {{"OLD", std::nullopt, std::nullopt, 0},
      {"NEW", std::nullopt, std::nullopt, 1},
      {"TIE", std::nullopt, std::nullopt, 0, 'b'}},
     {{}, {}, {"NEW", "OLD", "TIE"}}},
    {"lanes_by_order_then_list_order",
     {{"F2", 2}, {"F0a", 0}, {"F0b", 0}},
     {},
     {{{"F0a", {}}, {"F0b", {}}, {"F2", {}}}, {}, {}}},
    {"issues_and_bugs_share_a_lane",
     {{"F1"}},
     {{"A", "F1", "A", 0}, {"B", "F1", "A", 0, 'b'}},
     {{{"F1", {"A", "B"}}}, {}, {}}},
    {"a_flow_listed_twice_takes_its_items_once",
     {{"F1"}, {"F1", 1}},
     {{"A", "F1", "A"}},
     {{{"F1", {"A"}}, {"F1", {}}}, {}, {}}},
};

class CollectFlowLanes : public testing::TestWithParam<LanesCase> {};

TEST_P(CollectFlowLanes, PlacesEveryItemByItsPosition) {
    const LanesCase& c = GetParam();
    std::vector<Flow> flows;
    for (const FlowSpec& f : c.flows) flows.push_back(flow_of(f));
    std::vector<WorkItem> items;
    for (const ItemSpec& s : c.items) items.push_back(make_item(s));

    // The items are moved in, so they must not be read after this call; the checks below use only
    // the result.
    const FlowLanes lanes = collect_flow_lanes(std::move(items), flows);

    std::vector<std::pair<std::string, Ids>> got_lanes;
    for (const FlowLane& lane : lanes.lanes)
        got_lanes.emplace_back(lane.flow.id, ids_of(lane.items));
    std::vector<Ids> got_chains;
    for (const auto& chain : lanes.chains) got_chains.push_back(ids_of(chain));
    EXPECT_EQ(got_lanes, c.expected.lanes);
    EXPECT_EQ(got_chains, c.expected.chains);
    EXPECT_EQ(ids_of(lanes.out_of_flow), c.expected.out_of_flow);
}

// The case name becomes part of the test name, so GoogleTest needs it unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(FlowLanes, CollectFlowLanes, testing::ValuesIn(lanes_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(CollectFlowLanesKeepsRecords, LanesCarryTheFlowAndTheWholeItem) {
    Flow flow = flow_of({"F1", 4});
    flow.name = "Release";
    Bug bug;
    bug.id = "B-1";
    bug.title = "Crash";
    bug.scheduling.flow = {"F1", "B-1"};
    // The span only refers to the local flow, which has to stay alive during the call.
    const FlowLanes lanes = collect_flow_lanes({WorkItem{bug}}, std::span<const Flow>(&flow, 1));
    ASSERT_EQ(lanes.lanes.size(), 1u);
    EXPECT_EQ(lanes.lanes[0].flow, flow);
    ASSERT_EQ(lanes.lanes[0].items.size(), 1u);
    EXPECT_EQ(lanes.lanes[0].items[0], WorkItem{bug});
}

}  // namespace
}  // namespace varnolith::flow_lanes_test
