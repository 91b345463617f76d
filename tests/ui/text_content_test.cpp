/*
 * Checks that TextContent keeps its text through construction, copies, moves and assignments,
 * whether the text fits the inline storage or not. The same list of sizes, chosen around the
 * inline limit, drives the first two tests, and sample supplies text of each length.
 */
#include "ui/text_content.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace varnolith::ui {
namespace {

// Either side of the inline limit, and the empty text.
const std::size_t sizes[] = {
    0, 1, 15, 16, TextContent::inline_capacity, TextContent::inline_capacity + 1, 300};

// Letters run through the alphabet and start again, so a shifted or shortened copy differs: 28
// letters end in "ab".
std::string sample(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += char('a' + i % 26);
    return s;
}

TEST(TextContentTest, KeepsTextOfEverySizeThroughCopiesAndMoves) {
    for (std::size_t n : sizes) {
        SCOPED_TRACE(n);
        const std::string s = sample(n);
        TextContent a = s;
        EXPECT_EQ(a.view(), s);
        EXPECT_EQ(a.size(), n);
        // A terminator follows the text at every size, so data() can be read as a C string.
        EXPECT_EQ(a.data()[n], '\0');

        TextContent copy = a;
        EXPECT_EQ(copy.view(), s);
        // A copy has characters of its own, even when the text is long.
        EXPECT_NE(copy.data(), a.data());

        TextContent moved = std::move(copy);
        EXPECT_EQ(moved.view(), s);
        EXPECT_TRUE(copy.empty());  // NOLINT: a moved-from text is empty and usable
        copy = "again";
        EXPECT_EQ(copy.view(), "again");
    }
}

// Every size is assigned over every other and over itself, so storage changes in both directions
// and also stays as it was.
TEST(TextContentTest, AssignsAcrossShortAndLong) {
    for (std::size_t from : sizes)
        for (std::size_t to : sizes) {
            SCOPED_TRACE(std::to_string(from) + " <- " + std::to_string(to));
            TextContent a = sample(from);
            const TextContent b = sample(to);
            a = b;
            EXPECT_EQ(a.view(), sample(to));
            TextContent c = sample(from);
            c = TextContent(sample(to));
            EXPECT_EQ(c.view(), sample(to));
            TextContent& same = c;  // through a reference, so compilers do not flag the self-move
            // Moving a text onto itself must keep it, not empty it as a move to another object
            // does.
            c = std::move(same);
            EXPECT_EQ(c.view(), sample(to));
        }
}

TEST(TextContentTest, ComparesWithPlainStrings) {
    const TextContent t = "Item title number 42";
    EXPECT_TRUE(t == "Item title number 42");
    EXPECT_TRUE(t == std::string("Item title number 42"));
    EXPECT_FALSE(t == "Item title number 4");
    EXPECT_TRUE(TextContent(sample(40)) == TextContent(sample(40)));
    // The first 40 characters are equal here, so the length has to count.
    EXPECT_FALSE(TextContent(sample(40)) == TextContent(sample(41)));
}

}  // namespace
}  // namespace varnolith::ui
