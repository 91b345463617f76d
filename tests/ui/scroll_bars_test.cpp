/*
 * Checks where scroll_bars puts rails and scrollers for a 300 x 200 viewport, and how offset_at
 * turns a dragged scroller's start back into a content offset. The first part is a table run as
 * one parameterised test per row; the second follows a single horizontal bar through several drag
 * positions.
 */
#include "ui/scroll_bars.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace varnolith::ui {
namespace {

// A rail and its scroller are given together or both left empty, since the test reads the scroller
// whenever the bar exists.
struct BarsCase {
    const char* name;
    ScrollableProps props;
    Size content;  // in a viewport of 300 x 200
    Point offset;
    std::optional<Rect> vertical_rail, vertical_scroller;
    std::optional<Rect> horizontal_rail, horizontal_scroller;
};

ScrollableProps props(Direction d, Scrollbar v = {}, Scrollbar h = {}) {
    return {.direction = d, .vertical = v, .horizontal = h};
}

// A scroller takes the viewport's share of the rail: 200 x 200 / 800 = 50. It then moves by the
// offset's share of the scroll range: 300 of 600 is half of the 150 left, so 75. The share has a
// floor, as 100000 of content would give 0.4 but 20 is expected. With both bars, each rail loses
// the other's breadth: 200 - 8 = 192 and 300 - 10 = 290. A bar without width takes nothing, so the
// other keeps its full 300.
const BarsCase bars_cases[] = {
    {"vertical_at_the_right_edge",
     props(Direction::Vertical),
     {300, 800},
     {0, 0},
     Rect{290, 0, 10, 200},
     Rect{290, 0, 10, 50},
     std::nullopt,
     std::nullopt},
    {"scroller_moves_by_its_share_of_the_offset",
     props(Direction::Vertical),
     {300, 800},
     {0, 300},
     Rect{290, 0, 10, 200},
     Rect{290, 75, 10, 50},
     std::nullopt,
     std::nullopt},
    {"content_that_fits_has_no_bar",
     props(Direction::Both),
     {300, 200},
     {0, 0},
     std::nullopt,
     std::nullopt,
     std::nullopt,
     std::nullopt},
    {"horizontal_at_the_bottom_with_its_own_widths",
     props(Direction::Horizontal, {}, {4, 0, 4}),
     {1200, 200},
     {450, 0},
     std::nullopt,
     std::nullopt,
     Rect{0, 196, 300, 4},
     Rect{112.5f, 196, 75, 4}},
    {"margin_keeps_the_bar_off_the_edge",
     props(Direction::Vertical, {8, 4, 8}),
     {300, 400},
     {0, 0},
     Rect{288, 0, 8, 200},
     Rect{288, 0, 8, 100},
     std::nullopt,
     std::nullopt},
    {"thin_rail_under_a_wide_scroller_is_centred",
     props(Direction::Vertical, {2, 0, 10}),
     {300, 400},
     {0, 0},
     Rect{294, 0, 2, 200},
     Rect{290, 0, 10, 100},
     std::nullopt,
     std::nullopt},
    {"both_bars_stop_short_of_each_other",
     props(Direction::Both, {10, 0, 10}, {8, 0, 8}),
     {600, 400},
     {0, 0},
     Rect{290, 0, 10, 192},
     Rect{290, 0, 10, 96},
     Rect{0, 192, 290, 8},
     Rect{0, 192, 145, 8}},
    {"a_bar_without_width_is_not_drawn",
     props(Direction::Both, {0, 0, 0}, {8, 0, 8}),
     {600, 400},
     {0, 0},
     std::nullopt,
     std::nullopt,
     Rect{0, 192, 300, 8},
     Rect{0, 192, 150, 8}},
    {"a_long_list_keeps_a_scroller_to_grab",
     props(Direction::Vertical),
     {300, 100000},
     {0, 0},
     Rect{290, 0, 10, 200},
     Rect{290, 0, 10, 20},
     std::nullopt,
     std::nullopt},
};

class ScrollBarGeometry : public testing::TestWithParam<BarsCase> {};

TEST_P(ScrollBarGeometry, PlacesRailsAndScrollers) {
    const BarsCase& c = GetParam();
    const ScrollBars bars = scroll_bars(c.props, {300, 200}, c.content, c.offset);
    // These assertions end the test on a mismatch, before an empty optional could be dereferenced
    // below.
    ASSERT_EQ(bars.vertical.has_value(), c.vertical_rail.has_value());
    ASSERT_EQ(bars.horizontal.has_value(), c.horizontal_rail.has_value());
    if (bars.vertical) {
        EXPECT_EQ(bars.vertical->rail, *c.vertical_rail);
        EXPECT_EQ(bars.vertical->scroller, *c.vertical_scroller);
    }
    if (bars.horizontal) {
        EXPECT_EQ(bars.horizontal->rail, *c.horizontal_rail);
        EXPECT_EQ(bars.horizontal->scroller, *c.horizontal_scroller);
    }
}

// GoogleTest builds test names from these, so case names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(ScrollBars, ScrollBarGeometry, testing::ValuesIn(bars_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(ScrollBarGeometry, ADraggedScrollerMapsToAClampedOffset) {
    const auto bar =
        scroll_bars(props(Direction::Horizontal), {300, 200}, {1200, 200}, {}).horizontal;
    ASSERT_TRUE(bar);
    // The scroller is 300 x 300 / 1200 = 75 long, which leaves 225 of the rail to move in.
    ASSERT_FLOAT_EQ(bar->travel, 225);
    struct Step {
        const char* name;
        float start, offset;
    };
    for (const Step& s : {Step{"start", 0, 0}, Step{"a_third", 75, 300}, Step{"end", 225, 900},
                          Step{"before_the_rail", -40, 0}, Step{"past_the_rail", 500, 900}}) {
        SCOPED_TRACE(s.name);
        // 900 is the largest offset, 1200 - 300. A start of 75 is a third of the travel, so 300;
        // starts outside the travel stop at 0 or 900.
        EXPECT_FLOAT_EQ(offset_at(*bar, s.start, 900), s.offset);
    }
}

}  // namespace
}  // namespace varnolith::ui
