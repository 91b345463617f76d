/*
 * Checks how describe_scalar names the scalar it is given. A plain scalar is classed by its
 * spelling, while a quoted one is a string even when it reads `null`.
 */
#include <gtest/gtest.h>

#include "models/yaml/scalar.hpp"

namespace varnolith::yaml {
namespace {

TEST(DescribeScalar, NamesTheKindOfAPlainScalar) {
    // Prefixed integers are shown in decimal, so 0x1F becomes 31, and a leading zero makes 007 a
    // string. The last row is 2 to the power 128, one more than an unsigned 128-bit integer can
    // hold, so it becomes floating point.
    const struct {
        std::string_view text;
        bool plain;
        std::string_view found;
    } cases[] = {
        {"", true, "unit value"},
        {"NULL", true, "unit value"},
        {"null", false, "string \"null\""},
        {"TRUE", true, "boolean `true`"},
        {"yes", true, "string \"yes\""},
        {"-12", true, "integer `-12`"},
        {"0x1F", true, "integer `31`"},
        {"+0b11", true, "integer `3`"},
        {"007", true, "string \"007\""},
        {"-01", true, "string \"-01\""},
        {"1e3", true, "floating point `1000.0`"},
        {"-0.0", true, "floating point `-0.0`"},
        {"1e-7", true, "floating point `0.0000001`"},
        {"+.inf", true, "floating point `inf`"},
        {"-.INF", true, "floating point `-inf`"},
        {"1_000", true, "string \"1_000\""},
        {"0x", true, "string \"0x\""},
        {"++1", true, "string \"++1\""},
        {"340282366920938463463374607431768211456", true,
         "floating point `340282366920938500000000000000000000000.0`"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(describe_scalar(c.text, c.plain), c.found);
    }
}

}  // namespace
}  // namespace varnolith::yaml
