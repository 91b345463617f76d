/*
 * Checks that timestamps and dates survive a conversion and its reverse, and that timestamps
 * compare by the moment they stand for.
 */
#include <gtest/gtest.h>

#include "models/time.hpp"

namespace varnolith {
namespace {

// Fractions must come back with just the digits written, from three to nine.
TEST(Timestamp, RoundTripsThroughItsText) {
    for (std::string_view text :
         {"1970-01-01T00:00:00Z", "0000-03-01T12:00:00Z", "1969-12-31T23:59:59.999Z",
          "2024-02-29T08:30:00.000001Z", "9999-12-31T23:59:59.123456789Z"}) {
        SCOPED_TRACE(text);
        auto t = parse_timestamp(text);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->to_rfc3339(), text);
    }
}

// 10:30 at +02:00 is 08:30 UTC, which is before 09:00 although its text sorts after it.
TEST(Timestamp, OrdersByInstantNotByWriting) {
    auto a = parse_timestamp("2024-01-15T10:30:00+02:00");
    auto b = parse_timestamp("2024-01-15T09:00:00Z");
    ASSERT_TRUE(a && b);
    EXPECT_LT(*a, *b);
}

TEST(Date, CountsDaysAcrossEras) {
    // Years 0 and -44 give negative day counts, since day 0 is 1970-01-01.
    for (Date d : {Date{0, 1, 1}, Date{1970, 1, 1}, Date{2000, 2, 29}, Date{-44, 3, 15}}) {
        SCOPED_TRACE(d.to_string());
        EXPECT_EQ(Date::from_days_since_epoch(d.days_since_epoch()), d);
    }
    EXPECT_EQ((Date{1970, 1, 2}.days_since_epoch()), 1);
}

}  // namespace
}  // namespace varnolith
