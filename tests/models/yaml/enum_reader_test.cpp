/*
 * Feeds small YAML documents to a record that holds two enums and checks the outcome text: one
 * line of the dump when reading succeeds, or the complete error message. A macro ties each enum to
 * an array of names, the record's reader ties keys to members, and read_outcome runs the path from
 * text to result. The table covers scalars, tags, aliases and lists; the tests after it check how
 * long names are cut and how the expected names are worded.
 */
#include <gtest/gtest.h>

#include "models/yaml/enum_reader.hpp"
#include "read_helpers.hpp"

namespace varnolith::test {
namespace {

enum class Shade { Light, Dark };
enum class Level { Low, Medium, High, Critical };
// Names pair with enumerators by position, so both orders must change together: index 0, `light`,
// is Shade::Light.
inline constexpr std::string_view shade_names[] = {"light", "dark"};
inline constexpr std::string_view level_names[] = {"low", "medium", "high", "critical"};

}  // namespace
}  // namespace varnolith::test

// Stands outside the namespaces, so the names are fully qualified; members of the unnamed
// namespace are still found through varnolith::test.
VARNOLITH_YAML_ENUM(varnolith::test::Shade, varnolith::test::shade_names);
VARNOLITH_YAML_ENUM(varnolith::test::Level, varnolith::test::level_names);

namespace varnolith::test {
namespace {

struct Choices {
    // Dark is not the zero enumerator, so an absent key that gave a zero value would show up as
    // `light`.
    Shade theme = Shade::Dark;
    std::optional<Level> priority;
    std::vector<Level> levels;
};

const yaml::RecordReader<Choices>& choices_record() {
    using R = Choices;
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const yaml::RecordReader<R> reader(
        "Choices",
        {yaml::defaulted<&R::theme, Shade::Dark>("theme"), yaml::optional<&R::priority>("priority"),
         yaml::defaulted<&R::levels>("levels")});
    return reader;
}

}  // namespace
}  // namespace varnolith::test

VARNOLITH_YAML_RECORD(varnolith::test::Choices, varnolith::test::choices_record);

namespace varnolith::test {
namespace {

using test::PrintTo;

struct EnumCase {
    // Becomes the end of the generated test name, so it must be unique and hold just letters,
    // digits and underscores.
    const char* name;
    std::string_view text;
    std::string_view expected;
};

constexpr std::string_view levels = "one of `low`, `medium`, `high`, `critical`";

// Positions count from 1 and mark where the value starts: `priority: ` takes ten characters, so
// High is at column 11, and an empty theme is placed just after its colon, at column 7. A tag such
// as !dark selects the name by itself and accepts nothing but null after it. An unknown tag is
// reported one level up: in levels it gets the list's column 9 and no index, while an unknown
// plain element gets levels[1] and column 15.
const EnumCase enum_cases[] = {
    {"absent_takes_default", "other: 1", "theme = dark"},
    {"plain", "theme: light", "theme = light"},
    {"single_quoted", "priority: 'high'", "priority = high"},
    {"double_quoted", "priority: \"high\"", "priority = high"},
    {"wrong_case", "priority: High",
     "error: priority: unknown variant `High`, expected one of `low`, `medium`, `high`, `critical` "
     "at line 1 column 11"},
    {"two_names_use_or", "theme: blue",
     "error: theme: unknown variant `blue`, expected `light` or `dark` at line 1 column 8"},
    {"number_is_a_name", "priority: 1",
     "error: priority: unknown variant `1`, expected one of `low`, `medium`, `high`, `critical` at "
     "line 1 column 11"},
    {"literal_keeps_line_break", "priority: |\n  high\n",
     "error: priority: unknown variant `high\n`, expected one of `low`, `medium`, `high`, "
     "`critical` at line 1 column 11"},
    {"literal_strip", "priority: |-\n  high\n", "priority = high"},
    {"optional_empty_is_none", "priority:\n", "priority = none"},
    {"optional_tilde_is_none", "priority: ~", "priority = none"},
    {"optional_quoted_null_is_name", "priority: \"null\"",
     "error: priority: unknown variant `null`, expected one of `low`, `medium`, `high`, `critical` "
     "at line 1 column 11"},
    {"defaulted_empty_is_empty_name", "theme:\n",
     "error: theme: unknown variant ``, expected `light` or `dark` at line 1 column 7"},
    {"tagged_alone", "theme: !dark", "theme = dark"},
    {"tagged_null", "theme: !dark null", "theme = dark"},
    {"tagged_text", "theme: !dark dark",
     "error: theme: invalid value: string \"dark\", expected null at line 1 column 8"},
    {"tagged_quoted_empty", "theme: !dark ''",
     "error: theme: invalid value: string \"\", expected null at line 1 column 8"},
    {"tagged_mapping", "theme: !dark {a: 1}",
     "error: theme: invalid type: map, expected unit at line 1 column 8"},
    {"tagged_unknown_placed_at_record", "x: 1\ntheme: !Dark",
     "error: unknown variant `Dark`, expected `light` or `dark`"},
    {"bare_tag", "theme: ! dark", "error: unknown variant `!`, expected `light` or `dark`"},
    {"standard_tag_ignored", "theme: !!str dark", "theme = dark"},
    {"mapping_untagged", "theme: {dark: ~}",
     "error: theme: invalid type: map, expected a YAML tag starting with '!' at line 1 column 8"},
    {"sequence_untagged", "theme: [dark]",
     "error: theme: invalid type: sequence, expected a YAML tag starting with '!' at line 1 column "
     "8"},
    {"alias_to_scalar", "a: &m medium\npriority: *m", "priority = medium"},
    {"list_elements", "levels: [low, high]", "levels[1] = high"},
    {"list_unknown_element", "levels: [low, story]",
     "error: levels[1]: unknown variant `story`, expected one of `low`, `medium`, `high`, "
     "`critical` at line 1 column 15"},
    {"list_tagged_unknown_placed_at_list", "levels: [low, !story ]",
     "error: levels: unknown variant `story`, expected one of `low`, `medium`, `high`, `critical` "
     "at line 1 column 9"},
};

class EnumReading : public testing::TestWithParam<EnumCase> {};

TEST_P(EnumReading, MatchesNamesExactly) {
    const std::string out = read_outcome<Choices>(GetParam().text);
    const std::string_view expected = GetParam().expected;
    // Errors are compared whole. A dump line is searched for between two line breaks, so `theme =
    // dark` cannot match a part of a longer line.
    if (expected.substr(0, 7) == "error: ")
        EXPECT_EQ(out, expected);
    else
        EXPECT_NE(out.find("\n" + std::string(expected) + "\n"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(EnumReader, EnumReading, testing::ValuesIn(enum_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(EnumReader, LongNamesAreCutInMessages) {
    const std::string name(100'000, 'n');
    const std::string shown = std::string(200, 'n') + "\u2026";
    EXPECT_EQ(read_outcome<Choices>("theme: " + name),
              "error: theme: unknown variant `" + shown +
                  "`, expected `light` or `dark` at line 1 column 8");
    // The position is that of the tag at column 8, not of the text after it.
    EXPECT_EQ(
        read_outcome<Choices>("theme: !dark " + name),
        "error: theme: invalid value: string \"" + shown + "\", expected null at line 1 column 8");
}

// Two names are joined by `or`, while four are listed after `one of`.
TEST(EnumReader, ExpectedListWording) {
    EXPECT_EQ(yaml::expected_variants(level_names), levels);
    EXPECT_EQ(yaml::expected_variants(shade_names), "`light` or `dark`");
}

}  // namespace
}  // namespace varnolith::test
