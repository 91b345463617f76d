/*
 * Reads short documents into a record with a field for each value kind and compares the outcome
 * with a table of dump lines and complete error messages. read_outcome puts `error: ` before the
 * text of a failure, and the same prefix in a row decides how that row is checked. A last test
 * looks at how a message escapes control characters.
 */
#include <gtest/gtest.h>

#include "read_helpers.hpp"

namespace varnolith::test {
namespace {

// One key per value kind, each defaulted so that a table row only writes the key it tests.
struct Kinds {
    // Spellings such as True and FALSE are read, but `yes` and a quoted `true` are text. An empty
    // value is an error, since just an absent key takes the default.
    bool flag = false;
    // 1.5 is refused as a wrong type, whereas 4294967296 is a whole number one past the maximum
    // and is refused as a wrong value. A leading zero makes 010 text, not octal 8; octal needs the
    // 0o prefix, as in 0o17 for 15.
    std::uint32_t u32 = 0;
    // Holds up to 18446744073709551615. Integers that do not fit in 64 bits are marked `as u128`
    // in messages, or `as i128` when negative.
    std::uint64_t u64 = 0;
    // A sign may come before a prefix, so -0x10 is -16, and -0 reads as 0.
    std::int32_t i32 = 0;
    // Decimal integers are accepted, so `2` reads as 2, but prefixed ones such as 0x10 are refused
    // as integers. 1e400 is too large for a double and counts as text, whereas 1e-400 becomes 0.
    double f64 = 0;
    // The dump has to show 0.1 for this field; the same float widened to double would print as
    // 0.10000000149011612.
    float f32 = 0;
    // Shown in UTC: 10:30 at +02:00 becomes 08:30Z, and 10:30 at -0130 becomes 12:00Z. An offset
    // is needed, so text that stops after the seconds is reported as ending too early.
    std::optional<Timestamp> at;
    // Takes a date and nothing more: a time after it is trailing input. 2024-02-29 passes because
    // 2024 is a leap year, while 2025-02-30 is out of range.
    std::optional<Date> day;
    std::filesystem::path file;
    // Folded text joins its lines with a space and keeps the last line break, so the lines a and b
    // become `a b` and a line break.
    std::string text;
};

const yaml::RecordReader<Kinds>& kinds_record() {
    using R = Kinds;
    // at and day are optional instead, so no time or date has to be made up for an absent key.
    static const yaml::RecordReader<R> reader(
        "Kinds", {yaml::defaulted<&R::flag>("flag"), yaml::defaulted<&R::u32>("u32"),
                  yaml::defaulted<&R::u64>("u64"), yaml::defaulted<&R::i32>("i32"),
                  yaml::defaulted<&R::f64>("f64"), yaml::defaulted<&R::f32>("f32"),
                  yaml::optional<&R::at>("at"), yaml::optional<&R::day>("day"),
                  yaml::defaulted<&R::file>("file"), yaml::defaulted<&R::text>("text")});
    return reader;
}

}  // namespace
}  // namespace varnolith::test

VARNOLITH_YAML_RECORD(varnolith::test::Kinds, varnolith::test::kinds_record);

namespace varnolith::test {
namespace {

using test::PrintTo;

struct KindCase {
    // Ends the generated test name, so rows need distinct names made of letters, digits and
    // underscores.
    const char* name;
    std::string_view text;
    std::string_view expected;  // a dump line, or "error: ..." display text
};

// Errors point to the start of the value and not to the bad character within it, so month 13 is
// reported at column 5, right after `at: `. For an empty value the position is just past the
// colon: `flag:` gives column 6. Messages show integers in decimal and write floating-point
// numbers out in full, so 0x10 appears as 16 and 2e3 as 2000.0.
const KindCase kind_cases[] = {
    // booleans
    {"bool_true_capitalised", "flag: True", "flag = true"},
    {"bool_false_upper", "flag: FALSE", "flag = false"},
    {"bool_yes_is_text", "flag: yes",
     "error: flag: invalid type: string \"yes\", expected a boolean at line 1 column 7"},
    {"bool_quoted", "flag: 'true'",
     "error: flag: invalid type: string \"true\", expected a boolean at line 1 column 7"},
    {"bool_empty", "flag:\n",
     "error: flag: invalid type: unit value, expected a boolean at line 1 column 6"},
    {"bool_null", "flag: ~",
     "error: flag: invalid type: unit value, expected a boolean at line 1 column 7"},
    {"bool_from_number", "flag: 1",
     "error: flag: invalid type: integer `1`, expected a boolean at line 1 column 7"},
    // integers
    {"u32_max", "u32: 4294967295", "u32 = 4294967295"},
    {"u32_over", "u32: 4294967296",
     "error: u32: invalid value: integer `4294967296`, expected u32 at line 1 column 6"},
    {"u32_negative", "u32: -1",
     "error: u32: invalid value: integer `-1`, expected u32 at line 1 column 6"},
    {"u32_hex", "u32: 0x10", "u32 = 16"},
    {"u32_octal", "u32: 0o17", "u32 = 15"},
    {"u32_binary", "u32: 0b101", "u32 = 5"},
    {"u32_plus_sign", "u32: +7", "u32 = 7"},
    {"u32_leading_zero", "u32: 010",
     "error: u32: invalid type: string \"010\", expected u32 at line 1 column 6"},
    {"u32_quoted", "u32: '3'",
     "error: u32: invalid type: string \"3\", expected u32 at line 1 column 6"},
    {"u32_float", "u32: 1.5",
     "error: u32: invalid type: floating point `1.5`, expected u32 at line 1 column 6"},
    {"u32_exponent_shown_positional", "u32: 2e3",
     "error: u32: invalid type: floating point `2000.0`, expected u32 at line 1 column 6"},
    {"u32_inf", "u32: .inf",
     "error: u32: invalid type: floating point `inf`, expected u32 at line 1 column 6"},
    {"u32_nan", "u32: .NaN",
     "error: u32: invalid type: floating point `NaN`, expected u32 at line 1 column 6"},
    {"u32_huge", "u32: 99999999999999999999",
     "error: u32: invalid value: integer `99999999999999999999` as u128, expected u32 at line 1 "
     "column 6"},
    {"u32_huge_negative", "u32: -99999999999999999999",
     "error: u32: invalid value: integer `-99999999999999999999` as i128, expected u32 at line 1 "
     "column 6"},
    {"u64_max", "u64: 18446744073709551615", "u64 = 18446744073709551615"},
    {"i32_min", "i32: -2147483648", "i32 = -2147483648"},
    {"i32_over", "i32: 2147483648",
     "error: i32: invalid value: integer `2147483648`, expected i32 at line 1 column 6"},
    {"i32_negative_hex", "i32: -0x10", "i32 = -16"},
    {"i32_minus_zero", "i32: -0", "i32 = 0"},
    {"i32_float", "i32: 1.0",
     "error: i32: invalid type: floating point `1.0`, expected i32 at line 1 column 6"},
    // floating-point numbers
    {"f64_integer", "f64: 2", "f64 = 2"},
    {"f64_fraction", "f64: -0.25", "f64 = -0.25"},
    {"f64_exponent", "f64: 2e3", "f64 = 2000"},
    {"f64_leading_point", "f64: .5", "f64 = 0.5"},
    {"f64_trailing_point", "f64: 1.", "f64 = 1"},
    {"f64_inf", "f64: -.Inf", "f64 = -inf"},
    {"f64_hex_is_integer", "f64: 0x10",
     "error: f64: invalid type: integer `16`, expected f64 at line 1 column 6"},
    {"f64_negative_octal", "f64: -0o7",
     "error: f64: invalid type: integer `-7`, expected f64 at line 1 column 6"},
    {"f32_signed_binary", "f32: +0b1",
     "error: f32: invalid type: integer `1`, expected f32 at line 1 column 6"},
    {"f32_negative_hex", "f32: -0x10",
     "error: f32: invalid type: integer `-16`, expected f32 at line 1 column 6"},
    {"f32_decimal_integer", "f32: -16", "f32 = -16"},
    {"f64_quoted", "f64: '1.5'",
     "error: f64: invalid type: string \"1.5\", expected f64 at line 1 column 6"},
    {"f64_overflow_is_text", "f64: 1e400",
     "error: f64: invalid type: string \"1e400\", expected f64 at line 1 column 6"},
    {"f64_underflow_is_zero", "f64: 1e-400", "f64 = 0"},
    {"f64_bool", "f64: true",
     "error: f64: invalid type: boolean `true`, expected f64 at line 1 column 6"},
    {"f32_rounds", "f32: 0.1", "f32 = 0.1"},
    {"f32_wrong", "f32: '2'",
     "error: f32: invalid type: string \"2\", expected f32 at line 1 column 6"},
    // timestamps
    {"ts_offset_to_utc", "at: 2024-01-15T10:30:00+02:00", "at = \"2024-01-15T08:30:00Z\""},
    {"ts_space_separator", "at: 2024-01-15 10:30:00Z", "at = \"2024-01-15T10:30:00Z\""},
    {"ts_lower_t_utc", "at: 2024-01-15t10:30:00utc", "at = \"2024-01-15T10:30:00Z\""},
    {"ts_offset_without_colon", "at: 2024-01-15T10:30:00-0130", "at = \"2024-01-15T12:00:00Z\""},
    {"ts_space_before_offset", "at: 2024-01-15T10:30:00 Z", "at = \"2024-01-15T10:30:00Z\""},
    {"ts_nanos_kept", "at: 2024-01-15T10:30:00.123456789Z",
     "at = \"2024-01-15T10:30:00.123456789Z\""},
    {"ts_year_zero", "at: 0000-01-01T00:00:00Z", "at = \"0000-01-01T00:00:00Z\""},
    {"ts_year_max", "at: 9999-12-31T23:59:59Z", "at = \"9999-12-31T23:59:59Z\""},
    {"ts_quoted", "at: '2024-01-15T10:30:00Z'", "at = \"2024-01-15T10:30:00Z\""},
    {"ts_no_offset", "at: 2024-01-15T10:30:00",
     "error: at: premature end of input at line 1 column 5"},
    {"ts_date_only", "at: 2024-01-15", "error: at: premature end of input at line 1 column 5"},
    {"ts_month_13", "at: 2024-13-01T00:00:00Z",
     "error: at: input is out of range at line 1 column 5"},
    {"ts_hour_25", "at: 2024-01-01T25:00:00Z",
     "error: at: input is out of range at line 1 column 5"},
    {"ts_feb_30", "at: 2025-02-30T00:00:00Z",
     "error: at: input is out of range at line 1 column 5"},
    {"ts_bad_char", "at: 2024-01-15X10:30:00Z",
     "error: at: input contains invalid characters at line 1 column 5"},
    {"ts_trailing", "at: 2024-01-15T10:30:00Z junk",
     "error: at: trailing input at line 1 column 5"},
    {"ts_sequence", "at: [1]",
     "error: at: invalid type: sequence, expected an RFC 3339 formatted date and time string at "
     "line 1 column 5"},
    // dates
    {"date_plain", "day: 2024-02-29", "day = \"2024-02-29\""},
    {"date_feb_30", "day: 2025-02-30", "error: day: input is out of range at line 1 column 6"},
    {"date_with_time", "day: 2025-02-28T00:00:00Z",
     "error: day: trailing input at line 1 column 6"},
    {"date_short", "day: 2025-02", "error: day: premature end of input at line 1 column 6"},
    {"date_map", "day: {a: 1}",
     "error: day: invalid type: map, expected a formatted date string at line 1 column 6"},
    // texts and paths
    {"path_text", "file: /tmp/x y", "file = \"/tmp/x y\""},
    {"path_map", "file: {a: 1}",
     "error: file: invalid type: map, expected path string at line 1 column 7"},
    {"text_map", "text: {a: 1}",
     "error: text: invalid type: map, expected a string at line 1 column 7"},
    {"text_control_chars_escaped", "text: [\"a\\tb\\u0001\"]",
     "error: text: invalid type: sequence, expected a string at line 1 column 7"},
    {"text_folded", "text: >\n  a\n  b\n", "text = \"a b\\n\""},
};

class ValueKinds : public testing::TestWithParam<KindCase> {};

TEST_P(ValueKinds, ReadOrNameWhatTheyFound) {
    const std::string out = read_outcome<Kinds>(GetParam().text);
    const std::string_view expected = GetParam().expected;
    // An error has to match to the last character. Otherwise the wanted line is looked for with a
    // line break on both sides, so `u32 = 1` would not pass on `u32 = 16`.
    if (expected.substr(0, 7) == "error: ") {
        EXPECT_EQ(out, expected);
    } else {
        EXPECT_NE(out.find("\n" + std::string(expected) + "\n"), std::string::npos) << out;
    }
}

INSTANTIATE_TEST_SUITE_P(ValueReaders, ValueKinds, testing::ValuesIn(kind_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(ValueReaders, FoundPartEscapesControlCharacters) {
    EXPECT_EQ(read_error<Kinds>("flag: \"a\\\"b\\\\c\\n\\t\\r\\0\\x01\""),
              "flag: invalid type: string \"a\\\"b\\\\c\\n\\t\\r\\0\\u{1}\", expected a boolean at "
              "line 1 column 7");
}

}  // namespace
}  // namespace varnolith::test
