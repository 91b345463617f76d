#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace varnolith {

// A calendar date (proleptic Gregorian).
struct Date {
    std::int32_t year = 1970;
    std::uint8_t month = 1;
    std::uint8_t day = 1;

    auto operator<=>(const Date&) const = default;
    // Days since 1970-01-01.
    std::int64_t days_since_epoch() const;
    static Date from_days_since_epoch(std::int64_t days);
    // "2024-01-15"
    std::string to_string() const;
};

// An instant in UTC with nanoseconds. A leap second keeps second 59 with nanos >= 1e9.
struct Timestamp {
    std::int64_t seconds = 0;  // since 1970-01-01T00:00:00Z
    std::uint32_t nanos = 0;

    auto operator<=>(const Timestamp&) const = default;
    Date date() const;
    // "2024-01-15T08:30:00Z", with 3, 6 or 9 fraction digits when the fraction is not zero.
    std::string to_rfc3339() const;
    static Timestamp from_parts(Date date, int hour, int minute, int second, std::uint32_t nanos);
};

// The parse problems, worded as the users see them.
enum class TimeParseError { OutOfRange, Impossible, NotEnough, Invalid, TooShort, TooLong };
std::string_view to_message(TimeParseError error);

// An RFC 3339 date-time ('T', 't' or ' ' between date and time; offset Z, UTC or +hh:mm / +hhmm).
Result<Timestamp, TimeParseError> parse_timestamp(std::string_view text);
// A date written year-month-day.
Result<Date, TimeParseError> parse_date(std::string_view text);

}  // namespace varnolith
