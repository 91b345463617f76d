/*
 * Pins the colour values of the light and dark themes and the functions that turn colours into hex
 * text and back. The theme half runs tables of pointers to members through one helper, which reads
 * the same field from both themes and compares its text. The other half covers writing a colour,
 * the strict reader that rejects a malformed text, the lenient reader that repairs it pair by
 * pair, and the reader of a single pair. The readers differ on purpose in what they accept,
 * notably on plus signs, so a change to one must not be carried over to the others unchecked.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "style_text.hpp"
#include "ui/color_text.hpp"
#include "ui/theme/theme.hpp"

namespace varnolith::ui {
namespace {

using test::colour_text;

// A colour of one group of the theme (palette, toolkit colours, tints) in either theme.
template <class Group>
struct ThemedCase {
    const char* name;
    // A pointer to member, not a colour, so that one row can read the same field from both themes.
    Color Group::*colour;
    const char* light;
    const char* dark;
};

// Group and n are deduced from the arguments, and both must name the same group: palette rows
// passed with &Theme::toolkit don't compile. For the border_strong row, .*group selects the
// palette and .*c.colour the field, giving #D1D5DB from the light theme and #374151 from the dark
// one.
template <class Group, std::size_t n>
void expect_per_theme(Group Theme::*group, const ThemedCase<Group> (&cases)[n]) {
    for (const ThemedCase<Group>& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(colour_text((Theme::light().*group).*c.colour), c.light);
        EXPECT_EQ(colour_text((Theme::dark().*group).*c.colour), c.dark);
    }
}

// Some roles trade values between themes: text_muted and text_faint swap #6B7280 and #9CA3AF, and
// primary_hover in the dark equals primary in the light. A hex value alone therefore doesn't tell
// which role a style used.
constexpr ThemedCase<Palette> role_cases[] = {
    {"background", &Palette::background, "#F9FAFB", "#0F0F0F"},
    {"surface", &Palette::surface, "#FFFFFF", "#111827"},
    {"surface_muted", &Palette::surface_muted, "#F2F4F6", "#1F2937"},
    {"border", &Palette::border, "#E5E7EB", "#1F2937"},
    {"border_strong", &Palette::border_strong, "#D1D5DB", "#374151"},
    {"text", &Palette::text, "#111827", "#F9FAFB"},
    {"text_muted", &Palette::text_muted, "#6B7280", "#9CA3AF"},
    {"text_faint", &Palette::text_faint, "#9CA3AF", "#6B7280"},
    {"primary", &Palette::primary, "#2563EB", "#3B82F6"},
    {"primary_hover", &Palette::primary_hover, "#1D4ED8", "#2563EB"},
    {"highlight", &Palette::highlight, "#3874E3", "#1E3A5F"},
};

TEST(Palette, EachRoleHasItsLightAndDarkValue) { expect_per_theme(&Theme::palette, role_cases); }

// Two roles share a colour in the dark theme only: styles must not assume they differ.
TEST(Palette, MutedSurfaceAndBorderMeetOnlyInTheDark) {
    // In the dark both are #1F2937, so a border on a muted surface can't be told from its fill; in
    // the light they are #F2F4F6 and #E5E7EB.
    EXPECT_EQ(Theme::dark().palette.surface_muted, Theme::dark().palette.border);
    EXPECT_NE(Theme::light().palette.surface_muted, Theme::light().palette.border);
}

// The toolkit's primary, strong_primary, danger and strong_danger hold one value for both themes,
// while the remaining fields change. Its primary, #5E7CE2, is also not the palette's, so the two
// groups can't stand in for each other.
constexpr ThemedCase<ToolkitColors> toolkit_cases[] = {
    {"background", &ToolkitColors::background, "#FFFFFF", "#202225"},
    {"text", &ToolkitColors::text, "#000000", "#E5E5E5"},
    {"weak_background", &ToolkitColors::weak_background, "#EDEDED", "#656666"},
    {"weak_background_text", &ToolkitColors::weak_background_text, "#000000", "#FFFFFF"},
    {"strong_background", &ToolkitColors::strong_background, "#CBCBCB", "#9A9A9B"},
    {"primary", &ToolkitColors::primary, "#5E7CE2", "#5E7CE2"},
    {"weak_primary", &ToolkitColors::weak_primary, "#B6BFEE", "#4C64B5"},
    {"strong_primary", &ToolkitColors::strong_primary, "#3359DA", "#3359DA"},
    {"secondary", &ToolkitColors::secondary, "#E7E7E7", "#727373"},
    {"strong_secondary", &ToolkitColors::strong_secondary, "#C5C5C5", "#A1A1A1"},
    {"danger", &ToolkitColors::danger, "#C3423F", "#C3423F"},
    {"strong_danger", &ToolkitColors::strong_danger, "#CF6866", "#CF6866"},
};

TEST(ToolkitColors, FixedPerTheme) { expect_per_theme(&Theme::toolkit, toolkit_cases); }

// Info and warning keep their colour and only drop the alpha from 0.25 to 0.15. Success and
// primary change from an opaque pale colour to a translucent strong one, so in the dark what lies
// beneath shows through.
constexpr ThemedCase<Tints> tint_cases[] = {
    {"info", &Tints::info, "#0099FF@0.25", "#0099FF@0.15"},
    {"warning", &Tints::warning, "#FF8000@0.25", "#FF8000@0.15"},
    {"success", &Tints::success, "#EFFCF3", "#22C55E@0.15"},
    {"primary", &Tints::primary, "#EFF2FE", "#3B82F6@0.15"},
};

TEST(Tints, TakeTheirDarkValueUnderTheDarkTheme) { expect_per_theme(&Theme::tints, tint_cases); }

// Level colours sit very close to other colours without being equal: info is #3B82F7 where the
// dark primary is #3B82F6. Comparing exact text keeps the two from being merged unnoticed.
TEST(LevelColors, AreTheSameInBothThemes) {
    for (const Theme* theme : {&Theme::light(), &Theme::dark()}) {
        EXPECT_EQ(colour_text(theme->levels.info), "#3B82F7");
        EXPECT_EQ(colour_text(theme->levels.success), "#0FBA82");
        EXPECT_EQ(colour_text(theme->levels.warning), "#F59E0A");
        EXPECT_EQ(colour_text(theme->levels.error), "#F04545");
        EXPECT_EQ(colour_text(theme->getting_started), "#61A6DE");
    }
}

struct HexCase {
    const char* name;
    float component;
    const char* expected;
};
// The byte is the component times 255, rounded: 0.976 gives 248.88, so 249 or F9. The 127.5 row
// separates rounding from cutting off, which would give 7F, and 1.2 would give 306 without the
// clamp.
constexpr HexCase hex_cases[] = {
    {"zero", 0.0f, "#000000"},
    {"one", 1.0f, "#FFFFFF"},
    {"half_rounds_away_from_zero", 0.5f, "#808080"},  // 127.5
    {"just_below_half", 0.498f, "#7F7F7F"},           // 126.99
    {"three_decimals", 0.976f, "#F9F9F9"},            // 248.88
    {"above_one_clamps", 1.2f, "#FFFFFF"},
    {"below_zero_clamps", -0.1f, "#000000"},
};

class HexText : public testing::TestWithParam<HexCase> {};
TEST_P(HexText, RoundsEachComponentToTheNearestByte) {
    // The alpha of 0.3 is there to show that to_hex_text leaves it out: the expected text has six
    // digits and no alpha part.
    const float v = GetParam().component;
    EXPECT_EQ(to_hex_text(Color{v, v, v, 0.3f}), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(ColorText, HexText, testing::ValuesIn(hex_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

struct ParseCase {
    const char* name;
    std::string_view text;
    std::optional<std::string_view> expected;
};
// The strict reader drops leading hashes, however many of the one or two tried here, and then
// wants exactly six hex digits. Three two-byte characters make six bytes, so that row passes a
// length check and must fail on the digits. The sign row does the same for a reader that would
// take "+1" as a number.
const ParseCase parse_cases[] = {
    {"with_hash", "#61AFEF", "#61AFEF"},
    {"lower_case", "#61afef", "#61AFEF"},
    {"without_hash", "61AFEF", "#61AFEF"},
    {"two_hashes", "##61AFEF", "#61AFEF"},
    {"five_digits", "#61AFE", std::nullopt},
    {"seven_digits", "#61AFEF0", std::nullopt},
    {"not_hex", "#GG0000", std::nullopt},
    {"word", "blue", std::nullopt},
    {"empty", "", std::nullopt},
    {"only_hashes", "###", std::nullopt},
    {"six_bytes_not_ascii", "#\xC3\xA9\xC3\xA9\xC3\xA9", std::nullopt},
    {"sign_is_no_digit", "#+1AFEF", std::nullopt},
    {"inner_space", "#61 FEF", std::nullopt},
};

class ParseHexColour : public testing::TestWithParam<ParseCase> {};
TEST_P(ParseHexColour, ReadsOnlySixHexDigits) {
    const auto colour = try_parse_hex_colour(GetParam().text);
    // Stops the test on a mismatch, so the code below never dereferences an empty result; rows
    // that expect a rejection then leave at the next line.
    ASSERT_EQ(colour.has_value(), GetParam().expected.has_value());
    if (!colour) return;
    EXPECT_EQ(colour_text(*colour), *GetParam().expected);
    EXPECT_EQ(colour->a, 1.0f);
}
INSTANTIATE_TEST_SUITE_P(ColorText, ParseHexColour, testing::ValuesIn(parse_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// 0x61 is 97, and 97/255 is 0.380; likewise 175/255 is 0.686 and 239/255 is 0.937. The tolerance
// of 0.001 is smaller than one byte step, about 0.0039, so a component that is off by one fails.
TEST(ColorText, ReadsComponentsAsBytesOver255) {
    const Color c = *try_parse_hex_colour("#61AFEF");
    EXPECT_NEAR(c.r, 0.380f, 0.001f);
    EXPECT_NEAR(c.g, 0.686f, 0.001f);
    EXPECT_NEAR(c.b, 0.937f, 0.001f);
}

// The lenient reading keeps every readable pair and takes the fallback's component for the rest.
TEST(ColorText, LenientReadingFallsBackPerPair) {
    // Without a second argument the fallback is #3B82F6. In "#61+1x!" the first pair is kept, "+1"
    // and "x!" aren't readable here, and so 82 and F6 are filled in. A text of the wrong length,
    // such as "#61AFE", gives the whole fallback even though its first pairs could be read.
    const struct {
        const char* name;
        const char* text;
        const char* expected;
    } cases[] = {
        {"whole", "#61AFEF", "#61AFEF"},
        {"no_hash", "61afef", "#61AFEF"},
        {"bad_red", "#ZZAFEF", "#3BAFEF"},
        {"bad_green_and_blue", "#61+1x!", "#6182F6"},
        {"five_digits", "#61AFE", "#3B82F6"},
        {"word", "blue", "#3B82F6"},
        {"empty", "", "#3B82F6"},
        // "é" twice is four bytes: "ff" + two pairs cut inside a character.
        {"not_ascii", "#ff\xC3\xA9\xC3\xA9", "#FF82F6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(colour_text(parse_hex_colour(c.text)), c.expected);
        EXPECT_EQ(parse_hex_colour(c.text).a, 1.0f);
    }
    // A caller's own fallback is used in the same way: only the middle pair of "#61ZZEF" is
    // replaced, by the 66 of #9966CC.
    const Color own = Color::from_hex(0x9966CC);
    EXPECT_EQ(colour_text(parse_hex_colour("#61ZZEF", own)), "#6166EF");
    EXPECT_EQ(colour_text(parse_hex_colour("purple", own)), "#9966CC");
}

// The settings, label and wizard swatches read their pairs as numbers: a plus sign may lead.
TEST(ColorText, HexPairReadsTwoDigitsOrPlusAndOne) {
    // The pair must be exactly two bytes. A plus counts only in front of one digit, so "+F" is 15
    // while "F+" and "++" are refused, and a minus or a space is refused as well.
    const struct {
        const char* name;
        std::string_view pair;
        std::optional<int> expected;
    } cases[] = {
        {"upper", "AF", 0xAF},
        {"lower", "af", 0xAF},
        {"zero", "00", 0},
        {"plus_digit", "+F", 15},
        {"plus_zero", "+0", 0},
        {"minus", "-F", std::nullopt},
        {"plus_plus", "++", std::nullopt},
        {"plus_last", "F+", std::nullopt},
        {"space", " F", std::nullopt},
        {"not_hex", "GG", std::nullopt},
        {"one_byte", "F", std::nullopt},
        {"three_bytes", "FFF", std::nullopt},
        {"part_of_a_character", "\xC3\xA9", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = read_hex_pair(c.pair);
        ASSERT_EQ(read.has_value(), c.expected.has_value());
        if (read) {
            EXPECT_EQ(*read, *c.expected);
        }
    }
}

}  // namespace
}  // namespace varnolith::ui
