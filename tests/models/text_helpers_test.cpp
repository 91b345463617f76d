/*
 * Checks helpers that cut, trim, filter and change the case of UTF-8 text without breaking
 * characters apart. Non-ASCII characters are written as byte escapes, and a literal is split after
 * an escape when the next letter would otherwise be read as another hex digit.
 */
#include <gtest/gtest.h>

#include "models/text_helpers.hpp"

namespace varnolith {
namespace {

struct TextCase {
    std::string_view input;
    std::string_view expected;
};

// The 2 limits words, so Byron adds nothing, and leading or doubled spaces make no empty word.
// Case is left as it is.
TEST(TextHelpers, InitialsTakeTheFirstCharacterOfTheFirstTwoWords) {
    const TextCase cases[] = {
        {"Ada  Lovelace Byron", "AL"},
        {"  \xc3\xa9mile zola ", "\xc3\xa9z"},
        {"Claude", "C"},
        {"   ", ""},
        {"a\xe3\x80\x80"
         "b",
         "ab"},  // U+3000 ideographic space separates words
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(initials_from_name(c.input, 2), c.expected);
    }
}

// Filtering comes before counting: "2nd Project" loses the 2 and the space and gives ndP. Text
// with no letters gives an empty result.
TEST(TextHelpers, LettersPrefixKeepsAlphabeticCharactersOnly) {
    const TextCase cases[] = {
        {"2nd Project", "ndP"},
        {"\xc3\x9c"
         "ber App",
         "\xc3\x9c"
         "be"},
        {"12345", ""},
        {"a\xc2\xa9"
         "b",
         "ab"},  // U+00A9 is never alphabetic
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(letters_prefix(c.input, 3), c.expected);
    }
}

// The accented first letter of the fourth input takes two bytes, so its two characters are three
// bytes long.
TEST(TextHelpers, FirstCharsCountsCharactersNotBytes) {
    const TextCase cases[] = {
        {"adam", "ad"}, {"A", "A"}, {"", ""}, {"\xc3\xa9mile", "\xc3\xa9m"}, {"a b", "a "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(first_chars(c.input, 2), c.expected);
    }
}

// Byte FF can't start a character and a final C3 lacks its second byte; each becomes U+FFFD, the
// bytes EF BF BD.
TEST(TextHelpers, LossyUtf8ReplacesOnlyMalformedSequences) {
    const TextCase cases[] = {
        {"/home/ann/app", "/home/ann/app"},
        {"/caf\xc3\xa9", "/caf\xc3\xa9"},
        {"/a\xff"
         "b",
         "/a\xef\xbf\xbd"
         "b"},
        {"/cut\xc3", "/cut\xef\xbf\xbd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(lossy_utf8(c.input), c.expected);
    }
}

// Numbers outside 0 to 9 stay as well, such as the superscript two after the accented letter.
TEST(TextHelpers, KeepAlphanumericDropsPunctuationAndSpaces) {
    const TextCase cases[] = {
        {"my label_1!", "mylabel1"},
        {"a-b c", "a-bc"},
        {"Caf\xc3\xa9\xc2\xb2", "Caf\xc3\xa9\xc2\xb2"},
        {"\xc2\xbd\xe2\x85\xa3x", "\xc2\xbd\xe2\x85\xa3x"},  // ½ and Ⅳ are numbers
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(keep_alphanumeric(c.input), c.expected);
    }
}

// Upper-casing can add letters: the sharp s becomes SS, which a one-to-one mapping couldn't
// produce.
TEST(TextHelpers, CaseMappingIsFullUnicode) {
    EXPECT_EQ(to_upper_unicode("stra\xc3\x9f"
                               "e"),
              "STRASSE");
    EXPECT_EQ(to_lower_unicode("\xc3\x9c"
                               "BER"),
              "\xc3\xbc"
              "ber");
    // The no-break space, U+00A0, is trimmed like a plain space, while the space between x and y
    // stays.
    EXPECT_EQ(trim_unicode("\xc2\xa0 x y \n"), "x y");
    EXPECT_EQ(trim_unicode("   "), "");
    // Only the end is cut: the leading U+00A0 stays, and the newline and U+2003 go.
    EXPECT_EQ(without_trailing_space("\xc2\xa0 x y \n\xe2\x80\x83"), "\xc2\xa0 x y");
    EXPECT_EQ(without_trailing_space(" \n"), "");
}

}  // namespace
// Here max counts bytes. If it falls inside a character, the cut moves back to where that
// character starts: with a two-byte character after "ab", 3 leaves only "ab" and 4 keeps it whole.
TEST(TextHelpers, CutAtCharStartNeverEndsInsideACharacter) {
    const struct {
        const char* name;
        std::string_view text;
        std::size_t max;
        std::string_view expected;
    } cases[] = {
        {"short_whole", "abc", 5, "abc"},
        {"exact_whole", "abcde", 5, "abcde"},
        {"plain_cut", "abcdef", 4, "abcd"},
        {"cut_inside_two_bytes", "ab\xC3\xA9z", 3, "ab"},
        {"cut_after_two_bytes", "ab\xC3\xA9z", 4, "ab\xC3\xA9"},
        {"cut_inside_three_bytes", "a\xE2\x82\xACz", 3, "a"},
        {"nothing_fits", "\xE2\x82\xAC", 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cut_at_char_start(c.text, c.max), c.expected);
    }
}

}  // namespace varnolith
