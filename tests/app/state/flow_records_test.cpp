/*
 * Covers the path of a flow from form to stored list: an id is made from a counter, the form's
 * texts are trimmed into a record, and the record is appended, sorted and looked up. The time is
 * passed in, so whole records can be compared exactly. Missing values are part of the rules: a
 * blank description becomes absent, a missing channel becomes an empty id, and failed lookups
 * return nothing.
 */
#include <gtest/gtest.h>

#include "app/state/flow_records.hpp"

namespace varnolith {
namespace {

const Timestamp now{1'700'000'000, 0};

TEST(FlowRecords, IdsHaveAtLeastThreeDigits) {
    // Three digits are a minimum width, not a limit: 8 is padded to 008, while 1000 and the
    // largest 32-bit counter are written in full.
    const struct {
        std::uint32_t counter;
        const char* id;
    } cases[] = {{1, "FLOW-001"},
                 {8, "FLOW-008"},
                 {12, "FLOW-012"},
                 {1000, "FLOW-1000"},
                 {4294967295u, "FLOW-4294967295"}};
    for (const auto& c : cases) EXPECT_EQ(flow_id_for_counter(c.counter), c.id);
}

TEST(FlowRecords, BuiltFromTheTrimmedFormAsAFreshRecord) {
    FlowForm form{.name = "  Checkout ",
                  .description = " \t ",
                  .editing_id = "FLOW-004",
                  .channel_id = "shop",
                  .visible = true};
    // The form carries neither position nor creation time, so even an edited flow comes back with
    // order 0 and `now` in both stamps.
    const Flow edited = flow_from_form(form, now);
    EXPECT_EQ(edited, (Flow{.id = "FLOW-004",
                            .name = "Checkout",
                            .description = std::nullopt,
                            .channel_id = "shop",
                            .order = 0,
                            .created_at = now,
                            .updated_at = now,
                            .archived = false,
                            .archived_at = std::nullopt}));

    form.description = " Pay flow\n";
    form.channel_id.reset();
    // The form still holds the editing id FLOW-004, but the id passed in takes precedence.
    const Flow created = build_new_flow(form, "FLOW-009", now);
    EXPECT_EQ(created.id, "FLOW-009");
    EXPECT_EQ(created.description, "Pay flow");
    EXPECT_EQ(created.channel_id, "");
}

TEST(FlowRecords, SortKeepsTheOrderOfEqualPositions) {
    std::vector<Flow> flows;
    // Positions repeat so that stability shows: b and e share 0, d has 1, a and c share 2. Equal
    // ones keep their insertion order, giving "bedac".
    for (auto [id, order] : {std::pair{"a", 2u}, {"b", 0u}, {"c", 2u}, {"d", 1u}, {"e", 0u}}) {
        Flow flow = new_flow_record("Named", "web", now);
        flow.id = id;
        flow.order = order;
        push_flow(flows, std::move(flow));
    }
    sort_flows_by_order(flows);
    std::string ids;
    for (const Flow& f : flows) ids += f.id;
    EXPECT_EQ(ids, "bedac");
    EXPECT_EQ(flow_index_by_id(flows, "a"), 3u);
    EXPECT_FALSE(flow_index_by_id(flows, "z").has_value());
    EXPECT_EQ(find_flow_by_id(flows, "c"), &flows[4]);
}

TEST(FlowRecords, DefaultChannelIsTheChosenOneElseTheFirst) {
    std::vector<Channel> channels(2);
    channels[0].id = "web";
    channels[1].id = "api";
    EXPECT_EQ(default_flow_channel(std::string("api"), channels), "api");
    EXPECT_EQ(default_flow_channel(std::nullopt, channels), "web");
    EXPECT_EQ(default_flow_channel(std::nullopt, {}), std::nullopt);
    EXPECT_EQ(find_channel_by_id(channels, "api"), &channels[1]);
    EXPECT_EQ(find_channel_by_id(channels, "API"), nullptr);
}

}  // namespace
}  // namespace varnolith
