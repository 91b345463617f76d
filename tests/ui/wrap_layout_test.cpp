/*
 * Lays out small trees of test boxes in a wrapping row and compares the results with exact
 * numbers. The rows of wrap_cases feed one parameterised test, which builds the row and its
 * leaves, runs layout once and then reads back the places, sizes and the row's own size. A new
 * situation needs only a new table row.
 */
#include "ui/layout/wrap.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_box.hpp"

namespace varnolith::ui {
namespace {

using test::box;
using test::leaf;
using test::TestBox;

struct Child {
    float width, height;
    bool fixed = false;  // a fixed width rather than a content width
    bool flows = false;  // content that flows onto more lines when narrower, like text
};
struct WrapCase {
    // Becomes part of the gtest name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    // Padding counts against it: 212 less 6 on either side leaves 200 for the lines.
    float available;  // the width the parent offers
    layout::BoxProps props;
    std::vector<Child> children;
    // Places include the row's padding, so the first child of the padded case is at (6, 4), not
    // (0, 0).
    std::vector<Rect> expected;  // each child's place and size
    // A shrinking row is as wide as its widest line: at 200, two chips take 80 + 6 + 80 = 166, a
    // third would need 252, and two lines are 20 + 6 + 20 = 46 high.
    Size own;
};

// Chips 80 wide and 20 high with spacing 6 unless a row says otherwise.
const std::vector<WrapCase> wrap_cases = {
    {"one_line_when_all_fit",
     300,
     {.spacing = 6},
     {{80, 20}, {60, 20}, {50, 20}},
     {{0, 0, 80, 20}, {86, 0, 60, 20}, {152, 0, 50, 20}},
     {202, 20}},
    {"next_child_that_does_not_fit_starts_a_line",
     200,
     {.spacing = 6},
     {{80, 20}, {80, 20}, {80, 20}},
     {{0, 0, 80, 20}, {86, 0, 80, 20}, {0, 26, 80, 20}},
     {166, 46}},
    {"an_exact_fit_stays_on_the_line",
     166,
     {.spacing = 6},
     {{80, 20}, {80, 20}},
     {{0, 0, 80, 20}, {86, 0, 80, 20}},
     {166, 20}},
    {"lines_are_as_high_as_their_tallest_child",
     150,
     {.spacing = 8},
     {{60, 20}, {60, 34}, {60, 20}},
     {{0, 0, 60, 20}, {68, 0, 60, 34}, {0, 42, 60, 20}},
     {128, 62}},
    {"children_centred_in_their_line",
     300,
     {.spacing = 6, .align_y = Center},
     {{80, 20}, {80, 30}},
     {{0, 5, 80, 20}, {86, 0, 80, 30}},
     {166, 30}},
    {"children_at_the_bottom_of_their_line",
     300,
     {.spacing = 6, .align_y = End},
     {{80, 20}, {80, 30}},
     {{0, 10, 80, 20}, {86, 0, 80, 30}},
     {166, 30}},
    {"lines_centred_in_a_filling_row",
     200,
     {.width = Fill, .spacing = 6, .align_x = Center},
     {{80, 20}, {80, 20}, {80, 20}},
     {{17, 0, 80, 20}, {103, 0, 80, 20}, {60, 26, 80, 20}},
     {200, 46}},
    {"lines_at_the_end_of_a_filling_row",
     200,
     {.width = Fill, .spacing = 6, .align_x = End},
     {{80, 20}, {80, 20}, {80, 20}},
     {{34, 0, 80, 20}, {120, 0, 80, 20}, {120, 26, 80, 20}},
     {200, 46}},
    {"padding_surrounds_the_lines",
     212,
     {.padding = {4, 6, 4, 6}, .spacing = 6},
     {{80, 20}, {80, 20}, {80, 20}},
     {{6, 4, 80, 20}, {92, 4, 80, 20}, {6, 30, 80, 20}},
     {178, 54}},
    {"over_wide_fixed_child_is_limited_to_a_line_of_its_own",
     200,
     {.spacing = 6},
     {{50, 20}, {300, 20, true}, {50, 20}},
     {{0, 0, 50, 20}, {0, 26, 200, 20}, {0, 52, 50, 20}},
     {200, 72}},
    {"over_wide_text_wraps_on_a_line_of_its_own",
     200,
     {.spacing = 6},
     {{50, 20}, {500, 20, false, true}},
     {{0, 0, 50, 20}, {0, 26, 200, 60}},
     {200, 86}},
    {"an_unbounded_width_never_breaks",
     unbounded,
     {.spacing = 6},
     {{80, 20}, {80, 20}, {80, 20}},
     {{0, 0, 80, 20}, {86, 0, 80, 20}, {172, 0, 80, 20}},
     {252, 20}},
};

class WrapLayout : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapLayout, PlacesChildrenLineByLine) {
    const WrapCase& c = GetParam();
    auto row = box(TestBox::Kind::WrappingRow, c.props);
    // Pointers are kept across later adds, so a box must not move once the row holds it.
    std::vector<TestBox*> kids;
    for (const Child& child : c.children) {
        const Length w = child.fixed ? Length::fixed(child.width) : Shrink;
        TestBox& kid = row->add(leaf(w, Shrink, {child.width, child.height}));
        // Must be set before layout: 500 of flowing text limited to 200 needs three lines, hence
        // the height of 60.
        kid.flows = child.flows;
        kids.push_back(&kid);
    }
    // A height of 600 is far above the tallest result, 86, so only the width limits these layouts.
    const Size own = row->layout(layout::Limits::loose({c.available, 600}));
    // Stops here on a mismatch, since the loop indexes expected by child.
    ASSERT_EQ(kids.size(), c.expected.size());
    for (std::size_t i = 0; i < kids.size(); ++i) {
        SCOPED_TRACE("child " + std::to_string(i));
        const Rect& e = c.expected[i];
        // Compared exactly: centring a line of 166 in 200 must give 17, and a lone chip of 80 must
        // give 60.
        EXPECT_EQ(kids[i]->position, (Point{e.x, e.y}));
        EXPECT_EQ(kids[i]->size, (Size{e.width, e.height}));
    }
    EXPECT_EQ(own, c.own);
}

INSTANTIATE_TEST_SUITE_P(Layout, WrapLayout, testing::ValuesIn(wrap_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::ui
