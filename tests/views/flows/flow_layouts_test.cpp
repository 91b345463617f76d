/*
 * Checks the horizontal and vertical lane layouts, their drop zones and their header buttons. A
 * Layout fixture collects items, flows and view state, sorts the items through collect_flow_lanes
 * and has lazy_rows read the built rows as short tokens, so expected screens can be written as
 * lists of strings. Most drag tests compare the same lanes with and without a DragState, since a
 * drag turns arrows and end labels into targets. The highlight tests build single zones directly.
 */
#include "views/flows/flow_layouts.hpp"

#include <gtest/gtest.h>

#include "app/message/channels.hpp"
#include "app/message/view_filters.hpp"
#include "flow_queries.hpp"
#include "views/flows/flow_connectors.hpp"

namespace varnolith::flow_layouts_test {
namespace {

using flow_test::lazy_rows;
using Rows = std::vector<std::string>;

// Holds the state a layout depends on. Inputs are rebuilt on every call, so a test can change drag
// or collapsed between two readings and see the effect at once.
struct Layout {
    std::vector<WorkItem> items;
    std::vector<Flow> flows;
    std::optional<DragState> drag;
    // Holds flow ids for lanes and the first item's id for loose chains, which have no flow of
    // their own.
    std::unordered_set<std::string> collapsed;
    bool out_of_flow_collapsed = false;

    void add(const std::vector<Issue>& issues) {
        for (const Issue& i : issues) items.emplace_back(i);
    }
    std::shared_ptr<const FlowLaneInputs> inputs() const {
        auto in = std::make_shared<FlowLaneInputs>();
        in->lanes = collect_flow_lanes(items, flows);
        // The drag goes in twice: the cards need only the id of the dragged item, while the drop
        // zones need the full state with its current target.
        if (drag) in->cards.dragged_id = drag->item_id;
        in->drag = drag;
        in->collapsed = collapsed;
        in->out_of_flow_collapsed = out_of_flow_collapsed;
        return in;
    }
    Rows horizontal(float width) const {
        // The tree is a temporary, but lazy_rows returns copied strings, so the result outlives
        // it.
        return lazy_rows(test::Tree(flow_lanes_horizontal(inputs(), width)));
    }
    Rows vertical() const { return lazy_rows(test::Tree(flow_lanes_vertical(inputs()))); }
};

// Leaves the target unset, so a drag is under way but no zone is the current one until a test sets
// it.
DragState dragging(std::string id) {
    DragState drag;
    drag.item_id = std::move(id);
    return drag;
}

TEST(FlowCardsPerRow, FollowsTheAvailableWidth) {
    // The tested steps lie 232 apart: two cards from 496, three from 728, four from 960. The
    // values 495 and 727 sit just below a step, and a width of 100 still gives one card.
    const struct {
        float width;
        std::size_t cards;
    } cases[] = {{100, 1}, {495, 1}, {496, 2}, {727, 2}, {728, 3}, {960, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(flow_cards_per_row(c.width), c.cards);
    }
}

// At 600, between the steps for two and three cards, five cards fill rows of 2, 2 and 1. The wrap
// row replaces the arrow between the last card of a row and the first of the next; Start and End
// share a row with cards without using up a card's place.
TEST(FlowLanesHorizontal, AFiveCardLaneWrapsIntoRowsOfTwo) {
    Layout l;
    l.flows = {flow_test::flow_named("F1", "Release")};
    l.add(flow_test::lane_of("F1", "A", 5));
    EXPECT_EQ(l.horizontal(600), (Rows{"▼ [F1] Release Edit 5 items", "Start > [A1] > [A2]", "wrap",
                                       "[A3] > [A4]", "wrap", "[A5] > End"}));
    EXPECT_EQ(l.horizontal(100),
              (Rows{"▼ [F1] Release Edit 5 items", "Start > [A1]", "wrap", "[A2]", "wrap", "[A3]",
                    "wrap", "[A4]", "wrap", "[A5] > End"}));
}

TEST(FlowLanesHorizontal, WhileDraggingArrowsAndWrapsBecomeTargets) {
    Layout l;
    l.flows = {flow_test::flow_named("F1", "Release")};
    l.add(flow_test::lane_of("F1", "A", 5));
    l.drag = dragging("X");
    const Rows rows = l.horizontal(600);
    // The indexed checks below reach row 5. The whole list is not compared, because a drag also
    // adds the out-of-flow section at the end.
    ASSERT_GE(rows.size(), 6u);
    // An arrow announces the card before it, so dropping between A1 and A2 means "after A1". The
    // arrow behind Start stays plain because Start already announces the beginning.
    EXPECT_EQ(rows[1], "drop(-|F1) Start > [A1] drop(A1|F1) > [A2]");
    EXPECT_EQ(rows[2], "drop(A2|F1) drop(A2|F1) wrap");  // each half announces A2
    EXPECT_EQ(rows[3], "[A3] drop(A3|F1) > [A4]");
    EXPECT_EQ(rows[5], "[A5] > drop(A5|F1) End");  // the arrow before "End" stays plain
}

// With no card to follow, Start and End both mean "after nothing in F1", so both announce
// drop(-|F1).
TEST(FlowLanesHorizontal, AnEmptyLaneAnnouncesTheSamePlaceAtBothEnds) {
    Layout l;
    l.flows = {flow_test::flow_named("F1", "Empty")};
    l.add({flow_test::issue_in("L", std::nullopt, std::nullopt)});
    EXPECT_EQ(l.horizontal(1200)[1], "Start > End");
    l.drag = dragging("L");
    EXPECT_EQ(l.horizontal(1200)[1], "drop(-|F1) Start > drop(-|F1) End");
}

TEST(FlowLanesHorizontal, ChainsAreTitledInOrderAndHaveNoEnd) {
    Layout l;
    // R names itself and S follows it; T names the missing Q and U follows T. This gives two
    // chains, numbered by their order in the result.
    l.add({flow_test::issue_in("R", std::nullopt, "R"), flow_test::issue_in("S", std::nullopt, "R"),
           flow_test::issue_in("T", std::nullopt, "Q")});
    l.add({flow_test::issue_in("U", std::nullopt, "T")});
    EXPECT_EQ(l.horizontal(1200), (Rows{"▼ Flow 1 2 items", "Start > [R] > [S]", "▼ Flow 2 2 items",
                                        "Start > [T] > [U]"}));
    l.drag = dragging("S");
    // A chain's targets carry the id of its first item where a lane has its flow id. As there is
    // no End, a trailing arrow appears during a drag to take drops after the last card. The
    // dragged S keeps its place in the chain.
    EXPECT_EQ(l.horizontal(1200)[1], "drop(-|R) Start > [R] drop(R|R) > [S] drop(S|R) >");
}

TEST(FlowLanesHorizontal, CollapsingKeepsTheHeaderAndItsCount) {
    Layout l;
    l.flows = {flow_test::flow_named("F1", "Release")};
    l.add(flow_test::lane_of("F1", "A", 3));
    l.add(
        {flow_test::issue_in("R", std::nullopt, "R"), flow_test::issue_in("S", std::nullopt, "R")});
    // F1 collapses the lane and R the chain that starts with R; the counts still cover the hidden
    // cards.
    l.collapsed = {"F1", "R"};
    EXPECT_EQ(l.horizontal(1200), (Rows{"▶ [F1] Release Edit 3 items", "▶ Flow 1 2 items"}));
}

TEST(FlowLanesHorizontal, TheOutOfFlowSectionShowsWithOutsideItemsOrADrag) {
    // A drag shows the section even with 0 items, so there is a place to drop a card that should
    // leave its flow. Collapsing hides the remove zone along with the cards, even during a drag.
    const struct {
        const char* name;
        bool outside_item;
        bool drag;
        bool collapsed;
        Rows rows;
    } cases[] = {
        {"nothing", false, false, false, {}},
        {"outside_item", true, false, false, {"▼ Out of Flow 1 items", "Remove from Flow", "[O1]"}},
        {"drag_only",
         false,
         true,
         false,
         {"▼ Out of Flow 0 items", "drop(-|-|remove) Remove from Flow"}},
        {"collapsed", true, true, true, {"▶ Out of Flow 1 items"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Layout l;
        if (c.outside_item) l.add({flow_test::issue_in("O1", std::nullopt, std::nullopt)});
        if (c.drag) l.drag = dragging("Z");
        l.out_of_flow_collapsed = c.collapsed;
        EXPECT_EQ(l.horizontal(1200), c.rows);
    }
}

TEST(FlowLanesHorizontal, OutsideCardsFillRowsOfTheSameWidth) {
    Layout l;
    // The creation offset 10 - i makes O1 the newest with 9 and O5 the oldest with 5, so the
    // newest-first order matches the numbering.
    for (int i = 1; i <= 5; ++i)
        l.add({flow_test::issue_in("O" + std::to_string(i), std::nullopt, std::nullopt, 10 - i)});
    const Rows rows = l.horizontal(600);
    // Skips the section header and the remove zone, which come before the cards.
    EXPECT_EQ(Rows(rows.begin() + 2, rows.end()), (Rows{"[O1] [O2]", "[O3] [O4]", "[O5]"}));
}

TEST(FlowLanesVertical, StacksALaneWithDownArrows) {
    Layout l;
    l.flows = {flow_test::flow_named("F1", "Release")};
    l.add(flow_test::lane_of("F1", "A", 3));
    EXPECT_EQ(l.vertical(), (Rows{"▼ [F1] Release Edit 3 items", "Start", "v", "[A1]", "v", "[A2]",
                                  "v", "[A3]", "v", "End"}));
    // Only arrows between two cards become targets. The arrows next to Start and End stay plain,
    // since those labels announce the places themselves.
    l.drag = dragging("Z");
    EXPECT_EQ(l.vertical(),
              (Rows{"▼ [F1] Release Edit 3 items", "drop(-|F1) Start", "v", "[A1]", "drop(A1|F1) v",
                    "[A2]", "drop(A2|F1) v", "[A3]", "v", "drop(A3|F1) End",
                    "▼ Out of Flow 0 items", "drop(-|-|remove) Remove from Flow"}));
}

TEST(FlowLanesVertical, AChainEndsWithATargetOnlyWhileDragging) {
    Layout l;
    l.add(
        {flow_test::issue_in("R", std::nullopt, "R"), flow_test::issue_in("S", std::nullopt, "R")});
    EXPECT_EQ(l.vertical(), (Rows{"▼ Flow 1 2 items", "Start", "v", "[R]", "v", "[S]"}));
    l.drag = dragging("Z");
    const Rows rows = l.vertical();
    EXPECT_EQ(Rows(rows.begin(), rows.begin() + 6),
              (Rows{"▼ Flow 1 2 items", "drop(-|R) Start", "v", "[R]", "drop(R|R) v", "[S]"}));
    // This row exists only during the drag; without one the chain stops at [S].
    EXPECT_EQ(rows[6], "drop(S|R) v");
}

// The colour of the text inside the area that announces `place`.
std::optional<ui::Color> label_colour(const test::Tree& tree, const std::string& place) {
    // Returns the colour of the first text in a matching area. If the place is not announced, the
    // result is nullopt, which fails a comparison with an expected colour.
    for (const ui::Node* n : tree.nodes()) {
        if (flow_test::announced(*n) != place) continue;
        for (const ui::Node* inner : tree.descendants(n))
            if (inner->kind == ui::Kind::Text) return inner->get<ui::TextProps>().color;
    }
    return std::nullopt;
}

TEST(FlowDropZones, OnlyTheCurrentTargetHighlights) {
    const ui::Color waiting{0.5f, 0.5f, 0.5f, 1};
    const ui::Color blue{0.38f, 0.68f, 0.93f, 1};
    const ui::Color orange{0.9f, 0.5f, 0.3f, 1};
    const struct {
        const char* name;
        FlowDropTarget target;
        ui::Color f1_start, f2_start, remove;
    } cases[] = {
        {"start_of_f1", {std::nullopt, "F1", false}, blue, waiting, waiting},
        {"end_after_connector", {"A1", "F1", false}, waiting, waiting, waiting},
        {"remove", {std::nullopt, std::nullopt, true}, waiting, waiting, orange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DragState drag = dragging("X");
        drag.target = drop_target::Flow{c.target};
        const TextSize s = TextSize::Medium;
        const test::Tree f1(flow_insert_zone(std::string("F1"), drag, s));
        const test::Tree f2(flow_insert_zone(std::string("F2"), drag, s));
        const test::Tree remove(remove_from_flow_zone(drag, s));
        EXPECT_EQ(label_colour(f1, "drop(-|F1)"), c.f1_start);
        EXPECT_EQ(label_colour(f2, "drop(-|F2)"), c.f2_start);
        EXPECT_EQ(label_colour(remove, "drop(-|-|remove)"), c.remove);
    }
}

TEST(FlowDropZones, EnteringTheEndMovesTheHighlightFromTheConnector) {
    DragState drag = dragging("X");
    drag.target = drop_target::Flow{{"A2", "F1", false}};
    EXPECT_TRUE(is_flow_target(drag, {"A2", "F1", false}));
    EXPECT_FALSE(is_flow_target(drag, {"A1", "F1", false}));
    // A drag has one target at a time, so setting the place after A3 takes the highlight from the
    // connector after A2 without a separate leave step.
    drag.target = drop_target::Flow{{"A3", "F1", false}};  // the "End" after the last card
    EXPECT_FALSE(is_flow_target(drag, {"A2", "F1", false}));
    drag.target = drop_target::Column{"todo"};
    EXPECT_FALSE(is_flow_target(drag, {std::nullopt, "todo", false}));
}

TEST(FlowDropZones, QuietWithoutADragAndSendNothing) {
    const test::Tree start(flow_insert_zone(std::string("F1"), std::nullopt, TextSize::Medium));
    EXPECT_TRUE(start.of_kind(ui::Kind::MouseArea).empty());
    const ui::Node* label = start.find_text("Start");
    ASSERT_NE(label, nullptr);
    // Without a drag the label is a lighter grey, 0.6, than the 0.5 of a zone waiting during one.
    EXPECT_EQ(label->get<ui::TextProps>().color, (ui::Color{0.6f, 0.6f, 0.6f, 1}));
    const test::Tree remove(remove_from_flow_zone(std::nullopt, TextSize::Medium));
    EXPECT_TRUE(remove.of_kind(ui::Kind::MouseArea).empty());
}

TEST(FlowLaneHeader, ButtonsToggleAndEdit) {
    Layout l;
    l.flows = {flow_test::flow_named("F1", "Release")};
    l.add(flow_test::lane_of("F1", "A", 1));
    // An item without a flow makes the out-of-flow header appear, so its toggle can be pressed
    // without a drag.
    l.add({flow_test::issue_in("O", std::nullopt, std::nullopt)});
    const test::Tree tree(flow_lanes_horizontal(l.inputs(), 1200));
    EXPECT_EQ(test::pressed(tree, "Release"), Message{msg::ToggleFlowCollapsed{"F1"}});
    EXPECT_EQ(test::pressed(tree, "Edit"), Message{msg::OpenFlowEditor{std::string("F1")}});
    EXPECT_EQ(test::pressed(tree, "Out of Flow"), Message{msg::ToggleOutOfFlowCollapsed{}});
}

}  // namespace
}  // namespace varnolith::flow_layouts_test
