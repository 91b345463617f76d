/*
 * Checks how RowOffsets turns row heights and a spacing into row tops and a total, and how it
 * finds the rows that reach into a vertical stretch. The tests build their rows through offsets_of
 * and compare them with values worked out by hand. Ranges are half open: the second number is one
 * past the last row.
 */
#include "ui/layout/row_offsets.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace varnolith::ui::layout {
namespace {

// The lambda borrows heights, and one caller passes a temporary, so the rows must not need the
// vector once this returns.
RowOffsets offsets_of(const std::vector<float>& heights, float spacing) {
    RowOffsets rows;
    rows.assign(
        heights.size(), [&](std::size_t i) { return heights[i]; }, spacing);
    return rows;
}

TEST(RowOffsets, PlacesRowsAsAColumnDoes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<float> heights;
        float spacing;
        std::vector<float> tops;
        float total;
    };
    // A top is the sum of the heights and spacings before it, with no spacing after the last row:
    // 10, 20, 30 with 5 between give 0, 15, 40 and a total of 70. Empty rows still get their
    // spacing, and negative or NaN heights count as zero.
    const Case cases[] = {
        {"uniform", {10, 10, 10}, 0, {0, 10, 20}, 30},
        {"spacing_between_rows_only", {10, 20, 30}, 5, {0, 15, 40}, 70},
        {"spacing_around_empty_rows", {10, 0, 0, 10}, 4, {0, 14, 18, 22}, 32},
        {"one_row", {12}, 8, {0}, 12},
        {"no_rows", {}, 8, {}, 0},
        {"bad_heights_count_as_zero", {10, -5, nan, 10}, 2, {0, 12, 14, 16}, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowOffsets rows = offsets_of(c.heights, c.spacing);
        ASSERT_EQ(rows.count(), c.tops.size());
        for (std::size_t i = 0; i < c.tops.size(); ++i) EXPECT_EQ(rows.top(i), c.tops[i]) << i;
        EXPECT_EQ(rows.total(), c.total);
    }
}

// 100 rows of 10 with 2 between them: row i spans [12i, 12i + 10).
TEST(RowOffsets, FindsTheRowsReachingIntoAStretch) {
    const RowOffsets rows = offsets_of(std::vector<float>(100, 10), 2);
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        float from, to;
        RowRange expected;
    };
    // Touching an edge is not enough: row 1 ends at 22 and row 2 starts at 24, so that stretch
    // holds nothing. An empty result still has a position, {2, 2} there and {100, 100} below the
    // list. From 600 to 640 the rows run from 50, starting at 600, to 53, starting at 636.
    const Case cases[] = {
        {"top", 0, 30, {0, 3}},
        {"middle", 600, 640, {50, 54}},
        {"starts_in_a_gap", 10.5f, 30, {1, 3}},
        {"ends_in_a_gap", 0, 11, {0, 1}},
        {"bottom_edge_excluded", 22, 24, {2, 2}},
        {"only_a_gap", 10.5f, 11.5f, {1, 1}},
        {"above_the_list", -50, -1, {0, 0}},
        {"reaching_in_from_above", -300, 5, {0, 1}},
        {"below_the_list", 5000, 6000, {100, 100}},
        {"last_rows", 1180, 5000, {98, 100}},
        {"everything", -inf, inf, {0, 100}},
        {"empty_stretch", 50, 50, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rows.rows_in(c.from, c.to), c.expected);
    }
}

TEST(RowOffsets, ARowChangingHeightMovesOnlyTheRowsBelowIt) {
    std::vector<float> heights(20, 10);
    const RowOffsets before = offsets_of(heights, 4);
    heights[5] = 35;
    const RowOffsets after = offsets_of(heights, 4);
    for (std::size_t i = 0; i < heights.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after.top(i), before.top(i) + (i > 5 ? 25 : 0));
    }
    EXPECT_EQ(after.total(), before.total() + 25);
    // The stretch that held rows 6 and 7 now holds the grown row's end and row 6.
    EXPECT_EQ(before.rows_in(84, 110), (RowRange{6, 8}));
    // Row 5 now spans 70 to 105 and row 6 starts at 109, just inside the stretch; row 7 has moved
    // from 98 to 123.
    EXPECT_EQ(after.rows_in(84, 110), (RowRange{5, 7}));
}

}  // namespace
}  // namespace varnolith::ui::layout
