/*
 * Checks the helper that puts text on a single line and the one that takes leading characters from
 * a string.
 */
#include "views/components/one_line_text.hpp"

#include <gtest/gtest.h>

#include "element_query.hpp"

namespace varnolith::test {
namespace {

TEST(OneLineText, LineBreaksReadAsSpacesAndNothingWraps) {
    // Carriage return and newline each become a space, hence the two spaces between second and
    // third.
    const Tree tree(ui::Element<Message>(one_line("first\nsecond\r\nthird", 12)));
    EXPECT_EQ(tree.texts(), std::vector<std::string>{"first second  third"});
    const auto& props = tree.root().get<ui::TextProps>();
    EXPECT_EQ(props.wrapping, ui::Wrapping::None);
    EXPECT_EQ(props.size, 12);
    EXPECT_FLOAT_EQ(props.line_height, 1.3f);
}

TEST(FirstCharacters, CountsCodePointsNotBytes) {
    // The two characters of "ém" take three bytes, so n cannot be used as a byte length. A text
    // shorter than n comes back whole.
    const struct {
        const char* name;
        std::string_view text;
        std::size_t n;
        std::string_view expected;
    } cases[] = {
        {"ascii", "Martin", 2, "Ma"},
        {"accent_first", "émile", 2, "ém"},
        {"four_byte_character", "\U0001F600x", 1, "\U0001F600"},
        {"shorter_than_n", "z", 2, "z"},
        {"empty", "", 2, ""},
        {"none", "abc", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(first_characters(c.text, c.n), c.expected);
    }
}

}  // namespace
}  // namespace varnolith::test
