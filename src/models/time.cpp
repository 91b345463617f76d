/*
 * Reads dates and timestamps from text, writes them back, and does the calendar arithmetic on
 * whole days counted from 1970-01-01. The scanners share one string_view by reference and cut off
 * its front what they have read, so the order of the calls is the grammar. The two parse functions
 * scan the text to its end and refuse leftovers before validate looks at the calendar, so a syntax
 * error is reported ahead of an impossible day. Timestamp arithmetic then works on seconds in UTC,
 * rounding down for instants before 1970.
 */
#include "models/time.hpp"

#include <cstdio>

namespace varnolith {
namespace {

// Bounds the year on both sides. It is applied to the year as written and again once the offset
// has moved the instant.
constexpr std::int64_t max_year = 262143;

// Holds for negative years too, since a multiple leaves remainder 0 whatever its sign. 2000 is a
// leap year, 1900 is not.
bool is_leap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month indexes the table unchecked, so it must be 1 to 12; scan_date has made sure of that
// before validate gets here.
int days_in_month(std::int64_t y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && is_leap(y) ? 29 : days[m - 1];
}

// ASCII white space alone, whatever the locale.
bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

void skip_spaces(std::string_view& s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
}

// The scanner of one field: between `min` and `max` digits.
Result<std::int64_t, TimeParseError> number(std::string_view& s, std::size_t min, std::size_t max) {
    // Empty or too short input is told apart from a wrong character, so a text that just stops
    // gives "premature end".
    if (s.size() < min) return Unexpected{TimeParseError::TooShort};
    std::int64_t n = 0;
    std::size_t i = 0;
    for (; i < s.size() && i < max; ++i) {
        const char c = s[i];
        if (c < '0' || c > '9') {
            // A non-digit is an error only while digits are still owed. After that it ends the
            // number and stays in the text: "7-" with min 1 yields 7 and leaves "-".
            if (i < min) return Unexpected{TimeParseError::Invalid};
            break;
        }
        // Tested before the multiplication, because signed overflow is undefined. It matters for
        // signed years, which have no digit limit.
        if (n > (INT64_MAX - (c - '0')) / 10) return Unexpected{TimeParseError::OutOfRange};
        n = n * 10 + (c - '0');
    }
    // The text moves on only when the number was read; on an error it is left as it was.
    s.remove_prefix(i);
    return n;
}

Result<void, TimeParseError> literal(std::string_view& s, char c) {
    if (s.empty()) return Unexpected{TimeParseError::TooShort};
    if (s.front() != c) return Unexpected{TimeParseError::Invalid};
    s.remove_prefix(1);
    return {};
}

// Year (signed when written with a sign, else up to four digits), "-", month, "-", day.
Result<Date, TimeParseError> scan_date(std::string_view& s) {
    skip_spaces(s);
    std::int64_t year = 0;
    // A sign lifts the four-digit limit. Without one, "12024-01-01" reads 1202 and then fails at
    // the "4", where "-" is due.
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        const bool negative = s.front() == '-';
        s.remove_prefix(1);
        auto n = number(s, 1, SIZE_MAX);
        if (!n) return Unexpected{n.error()};
        year = negative ? -*n : *n;
    } else {
        auto n = number(s, 1, 4);
        if (!n) return Unexpected{n.error()};
        year = *n;
    }
    // Makes the cast to 32 bits below lossless. The narrower max_year limit waits for validate.
    if (year > INT32_MAX || year < INT32_MIN) return Unexpected{TimeParseError::OutOfRange};
    std::int64_t parts[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        skip_spaces(s);
        if (auto r = literal(s, '-'); !r) return Unexpected{r.error()};
        skip_spaces(s);
        auto n = number(s, 1, 2);
        if (!n) return Unexpected{n.error()};
        // The day is held to 31 here whatever the month, so 2024-02-30 passes this step and is
        // refused by validate.
        if (*n < 1 || *n > (i == 0 ? 12 : 31)) return Unexpected{TimeParseError::OutOfRange};
        parts[i] = *n;
    }
    return Date{static_cast<std::int32_t>(year), static_cast<std::uint8_t>(parts[0]),
                static_cast<std::uint8_t>(parts[1])};
}

// Checked once the whole text has been scanned: a day past the month's end, a year out of range.
Result<void, TimeParseError> validate(const Date& d) {
    if (d.year > max_year || d.year < -max_year) return Unexpected{TimeParseError::OutOfRange};
    if (d.day > days_in_month(d.year, d.month)) return Unexpected{TimeParseError::OutOfRange};
    return {};
}

// Hour ":" minute ":" second, optional fraction.
struct Clock {
    // The second stays at 59 or below; a leap second shows up in nanos instead.
    int hour, minute, second;
    // Can reach 1,999,999,999, which still fits 32 unsigned bits.
    std::uint32_t nanos;
};

Result<Clock, TimeParseError> scan_clock(std::string_view& s) {
    std::int64_t fields[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            skip_spaces(s);
            if (auto r = literal(s, ':'); !r) return Unexpected{r.error()};
        }
        skip_spaces(s);
        auto n = number(s, 1, 2);
        if (!n) return Unexpected{n.error()};
        // The second may be 60 for a leap second, while hour 24 is refused.
        static constexpr std::int64_t limits[3] = {23, 59, 60};
        if (*n > limits[i]) return Unexpected{TimeParseError::OutOfRange};
        fields[i] = *n;
    }
    std::uint32_t nanos = 0;
    if (!s.empty() && s.front() == '.') {
        s.remove_prefix(1);
        std::string_view before = s;
        // Nine digits are all that nanoseconds can hold. Further digits are dropped below without
        // rounding, and a "." with no digit after it is an error.
        auto n = number(s, 1, 9);
        if (!n) return Unexpected{n.error()};
        std::size_t used = before.size() - s.size();
        nanos = static_cast<std::uint32_t>(*n);
        // Scales by the digits that were written: ".5" gives 5 from one digit, and eight
        // multiplications make it 500,000,000.
        for (; used < 9; ++used) nanos *= 10;
        while (!s.empty() && s.front() >= '0' && s.front() <= '9') s.remove_prefix(1);
    }
    if (fields[2] == 60) nanos += 1'000'000'000;  // a leap second
    // 23:59:60.5 thus comes out as second 59 with 1,500,000,000 nanos.
    return Clock{static_cast<int>(fields[0]), static_cast<int>(fields[1]),
                 static_cast<int>(fields[2] == 60 ? 59 : fields[2]), nanos};
}

// Returns the seconds to subtract from the local time to get UTC: 0 for "UTC" in any letter case
// or for Z, positive for "+".
Result<int, TimeParseError> scan_offset(std::string_view& s) {
    if (s.size() >= 3) {
        auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
        if (lower(s[0]) == 'u' && lower(s[1]) == 't' && lower(s[2]) == 'c') {
            s.remove_prefix(3);
            return 0;
        }
    }
    if (!s.empty() && (s.front() == 'Z' || s.front() == 'z')) {
        s.remove_prefix(1);
        return 0;
    }
    bool negative = false;
    if (s.empty()) return Unexpected{TimeParseError::TooShort};
    if (s.front() == '+') {
        s.remove_prefix(1);
    } else if (s.front() == '-') {
        negative = true;
        s.remove_prefix(1);
    } else if (s.substr(0, 3) == "\xe2\x88\x92") {  // U+2212 minus sign
        negative = true;
        s.remove_prefix(3);
    } else {
        return Unexpected{TimeParseError::Invalid};
    }
    auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    if (s.size() < 2) return Unexpected{TimeParseError::TooShort};
    if (!is_digit(s[0]) || !is_digit(s[1])) return Unexpected{TimeParseError::Invalid};
    const int hours = (s[0] - '0') * 10 + (s[1] - '0');
    // What separates hours from minutes is optional: colons and white space are skipped, so +0530,
    // +05:30 and +05 30 give the same offset.
    s.remove_prefix(2);
    while (!s.empty() && (s.front() == ':' || is_space(s.front()))) s.remove_prefix(1);
    if (s.size() < 2) return Unexpected{TimeParseError::TooShort};
    if (!is_digit(s[1]) || !is_digit(s[0])) return Unexpected{TimeParseError::Invalid};
    // Both characters are known to be digits by now, so minutes of 60 or more count as out of
    // range, not as invalid. The hours have no limit here; parse_timestamp checks the total.
    if (s[0] > '5') return Unexpected{TimeParseError::OutOfRange};
    const int minutes = (s[0] - '0') * 10 + (s[1] - '0');
    s.remove_prefix(2);
    const int seconds = hours * 3600 + minutes * 60;
    return negative ? -seconds : seconds;
}

}  // namespace

// Counts years from March, which puts the leap day at the end of the year and makes month lengths
// follow one formula.
std::int64_t Date::days_since_epoch() const {
    // Howard Hinnant's days_from_civil.
    std::int64_t y = year;
    const unsigned m = month, d = day;
    // January and February belong to the year that began the March before.
    y -= m <= 2;
    // Rounds down for negative years as well: year -1 falls in era -1 as year 399 of it, so the
    // unsigned values below never go negative.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1970-01-01, y is 1969, era 4, yoe 369 and doe
    // 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Undoes days_since_epoch. Day 0 gives era 4, doe 135080, yoe 369, doy 306 and mp 10, which is 1
// January 1970.
Date Date::from_days_since_epoch(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days counted so far, so that the division by 365 finds the year and does
    // not slip near its end.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February go back to the calendar year that follows the March-based one.
    return Date{static_cast<std::int32_t>(y + (m <= 2)), static_cast<std::uint8_t>(m),
                static_cast<std::uint8_t>(d)};
}

std::string Date::to_string() const {
    char buf[32];
    // Other years carry a sign, as in +10000-01-01, which is what lets scan_date read more than
    // four digits back.
    if (year >= 0 && year <= 9999)
        std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", year, unsigned{month}, unsigned{day});
    else
        std::snprintf(buf, sizeof buf, "%+05d-%02u-%02u", year, unsigned{month}, unsigned{day});
    return buf;
}

Date Timestamp::date() const {
    std::int64_t days = seconds / 86400;
    // Division cuts toward zero, so second -1 would land on day 0; stepping down puts it on
    // 1969-12-31.
    if (seconds % 86400 < 0) --days;
    return Date::from_days_since_epoch(days);
}

// Checks nothing: the parts must already be in range. Nanos of a billion or more pass through as
// the leap second form.
Timestamp Timestamp::from_parts(Date date, int hour, int minute, int second, std::uint32_t nanos) {
    return Timestamp{date.days_since_epoch() * 86400 + hour * 3600 + minute * 60 + second, nanos};
}

std::string Timestamp::to_rfc3339() const {
    std::int64_t rem = seconds % 86400;
    // Brings the time of day into 0 to 86399, matching the day that date() rounds down to.
    if (rem < 0) rem += 86400;
    const Date d = date();
    int second = static_cast<int>(rem % 60);
    std::uint32_t fraction = nanos;
    // Unfolds a leap second: second 59 with 1,500,000,000 nanos prints as 60.500.
    if (fraction >= 1'000'000'000) {
        fraction -= 1'000'000'000;
        second += 1;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%sT%02d:%02d:%02d", d.to_string().c_str(),
                  static_cast<int>(rem / 3600), static_cast<int>(rem / 60 % 60), second);
    std::string out = buf;
    if (fraction != 0) {
        char frac[16];
        // Picks the shortest of the three widths that loses nothing: 500,000,000 prints .500,
        // 1,500,000 prints .001500 and 1,500 prints .000001500.
        if (fraction % 1'000'000 == 0)
            std::snprintf(frac, sizeof frac, ".%03u", fraction / 1'000'000);
        else if (fraction % 1'000 == 0)
            std::snprintf(frac, sizeof frac, ".%06u", fraction / 1'000);
        else
            std::snprintf(frac, sizeof frac, ".%09u", fraction);
        out += frac;
    }
    out += 'Z';
    return out;
}

std::string_view to_message(TimeParseError error) {
    switch (error) {
        case TimeParseError::OutOfRange:
            return "input is out of range";
        case TimeParseError::Impossible:
            return "no possible date and time matching input";
        case TimeParseError::NotEnough:
            return "input is not enough for unique date and time";
        case TimeParseError::Invalid:
            return "input contains invalid characters";
        case TimeParseError::TooShort:
            return "premature end of input";
        case TimeParseError::TooLong:
            return "trailing input";
    }
    // Reached only by a value that is none of the enumerators.
    return "input contains invalid characters";
}

Result<Timestamp, TimeParseError> parse_timestamp(std::string_view s) {
    auto date = scan_date(s);
    if (!date) return Unexpected{date.error()};
    if (s.empty()) return Unexpected{TimeParseError::TooShort};
    // One separator is taken here; scan_clock skips any white space after it.
    if (s.front() != 'T' && s.front() != 't' && s.front() != ' ')
        return Unexpected{TimeParseError::Invalid};
    s.remove_prefix(1);
    auto clock = scan_clock(s);
    if (!clock) return Unexpected{clock.error()};
    skip_spaces(s);
    auto offset = scan_offset(s);
    if (!offset) return Unexpected{offset.error()};
    skip_spaces(s);
    if (!s.empty()) return Unexpected{TimeParseError::TooLong};
    // The offset must be shorter than a day: +23:59 passes, +24:00 does not.
    if (*offset <= -86400 || *offset >= 86400) return Unexpected{TimeParseError::OutOfRange};
    if (auto valid = validate(*date); !valid) return Unexpected{valid.error()};
    Timestamp t =
        Timestamp::from_parts(*date, clock->hour, clock->minute, clock->second, clock->nanos);
    // Turns local time into UTC: 08:30 at +02:00 is stored as 06:30.
    t.seconds -= *offset;
    // The offset can carry a valid date over the limit: 23:00 on the last day of year 262143 at
    // -02:00 ends in 262144.
    const std::int64_t year = t.date().year;
    if (year > max_year || year < -max_year) return Unexpected{TimeParseError::OutOfRange};
    return t;
}

// White space is allowed around the date and around its hyphens, but not inside a number.
Result<Date, TimeParseError> parse_date(std::string_view s) {
    auto date = scan_date(s);
    if (!date) return Unexpected{date.error()};
    skip_spaces(s);
    if (!s.empty()) return Unexpected{TimeParseError::TooLong};
    if (auto valid = validate(*date); !valid) return Unexpected{valid.error()};
    return *date;
}

}  // namespace varnolith
