/*
 * Checks the two ways of deriving a font size from the chosen text size: scaling a base size and
 * adding whole steps to a smallest size. Expected sizes are written out in tables, so a change in
 * rounding shows up as a changed number.
 */
#include "views/components/text_sizes.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace varnolith {
namespace {

// Medium equals the base in each row. The others fit factors of 0.85, 1.15 and 1.3 rounded to the
// nearest whole number: base 10 at Small is 8.5 and gives 9, base 32 at ExtraLarge is 41.6 and
// gives 42.
struct SizeRow {
    std::uint16_t base, small, medium, large, extra_large;
};

// Every base size at every text size, as the sizes were chosen.
constexpr SizeRow size_rows[] = {
    {32, 27, 32, 37, 42}, {24, 20, 24, 28, 31}, {20, 17, 20, 23, 26}, {16, 14, 16, 18, 21},
    {14, 12, 14, 16, 18}, {13, 11, 13, 15, 17}, {12, 10, 12, 14, 16}, {11, 9, 11, 13, 14},
    {10, 9, 10, 12, 13},  {9, 8, 9, 10, 12},
};

TEST(TextSizeScale, EveryBaseAtEveryTextSize) {
    for (const SizeRow& row : size_rows) {
        SCOPED_TRACE("base " + std::to_string(row.base));
        EXPECT_EQ(text_size_scale(row.base, TextSize::Small), row.small);
        EXPECT_EQ(text_size_scale(row.base, TextSize::Medium), row.medium);
        EXPECT_EQ(text_size_scale(row.base, TextSize::Large), row.large);
        EXPECT_EQ(text_size_scale(row.base, TextSize::ExtraLarge), row.extra_large);
    }
}

// The step sizes of the dialogs: 17 + 3 x s for headings, 11 + 2 x s and 12 + 2 x s for fields.
TEST(TextSizeStep, GrowsByWholeStepsFromSmall) {
    // Here first is the Small size, not the Medium one. s runs from 0 to 3, so 17 with step 3
    // gives 17 + 3 x 2 = 23 at Large.
    const struct {
        std::uint16_t first, step, small, medium, large, extra_large;
    } rows[] = {{17, 3, 17, 20, 23, 26},
                {11, 2, 11, 13, 15, 17},
                {12, 2, 12, 14, 16, 18},
                {10, 2, 10, 12, 14, 16}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.first) + " + " + std::to_string(row.step) + " x s");
        EXPECT_EQ(text_size_step(row.first, row.step, TextSize::Small), row.small);
        EXPECT_EQ(text_size_step(row.first, row.step, TextSize::Medium), row.medium);
        EXPECT_EQ(text_size_step(row.first, row.step, TextSize::Large), row.large);
        EXPECT_EQ(text_size_step(row.first, row.step, TextSize::ExtraLarge), row.extra_large);
    }
}

}  // namespace
}  // namespace varnolith
