/*
 * Builds documents that go up to or past the bounds on nesting, on replayed aliases and on the
 * text quoted in messages. read_error gives an empty string when a document reads, so accepted and
 * refused documents are checked the same way. Undeclared keys hold values the reader skips, while
 * old_value, which takes any YAML, holds values it has to build. Two tests also measure processor
 * time, and one of them memory.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include "read_helpers.hpp"
#include "sample_records.hpp"

namespace varnolith::test {
namespace {

// Depth 2 gives `[[]]`. The depth must not be negative, since the cast would turn it into a huge
// length.
std::string nested_lists(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(ReadingLimits, NestingOf128ReadsAndDeeperFails) {
    // The root mapping and `issue` take two levels; the undeclared key's lists take the rest.
    const std::string ok = "issue: {id: A-1, title: t, deep: " + nested_lists(126) + "}\n";
    EXPECT_EQ(read_error<SampleIssueFile>(ok), "");
    const std::string deep = "issue: {id: A-1, title: t, deep: " + nested_lists(127) + "}\n";
    // The text before the lists is 33 characters long, so the first bracket is at column 34 and
    // the 127th, the one that goes too deep, at 34 + 126 = 160.
    EXPECT_EQ(read_error<SampleIssueFile>(deep), "recursion limit exceeded at line 1 column 160");
}

TEST(ReadingLimits, NestingIsBoundedThroughAliasesToo) {
    // Each alias level doubles no text but nests the anchored list one level deeper.
    std::string text = "a0: &a0 [x]\n";
    // a1 is `[*a0]`, so a130 stands for 131 nested lists although each line of text opens just
    // one.
    for (int i = 1; i <= 130; ++i)
        text += "a" + std::to_string(i) + ": &a" + std::to_string(i) + " [*a" +
                std::to_string(i - 1) + "]\n";
    text += "issue: {id: A-1, title: t, old_value: *a130}\n";
    const std::string error = read_error<SampleIssueFile>(text);
    // Matches at the start only, which leaves the reported position unchecked.
    EXPECT_EQ(error.rfind("recursion limit exceeded", 0), 0u) << error;
}

TEST(ReadingLimits, UnknownAnchorFailsEvenInsideSkippedValues) {
    EXPECT_EQ(read_error<SampleIssueFile>("skip: [*nowhere]\nissue: {id: A-1, title: t}\n"),
              "unknown anchor at line 1 column 8");
}

// The 5001 aliases stand for 15003 scalars, yet the document reads because their key is
// undeclared.
TEST(ReadingLimits, AliasesThatAreOnlySkippedCostNothing) {
    std::string text = "a: &a [x, y, z]\nskip: [";
    for (int i = 0; i < 5000; ++i) text += "*a, ";
    text += "*a]\nissue: {id: A-1, title: t}\n";
    EXPECT_EQ(read_error<SampleIssueFile>(text), "");
}

// CPU time rather than wall time, so a busy machine does not fail the test.
struct ResourceUse {
    double cpu_seconds = 0;
    // A high-water mark that does not fall, so the difference of two readings shows just the
    // growth beyond the earlier peak.
    long peak_resident_kib = 0;

    static ResourceUse now() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto seconds = [](const timeval& t) {
            return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
        };
        return {seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_maxrss};
    }
};

TEST(ReadingLimits, BillionLaughsStopsAtTheRepetitionLimit) {
    std::string text = "a0: &a0 [lol, lol, lol, lol, lol, lol, lol, lol, lol, lol]\n";
    // Each level holds ten aliases of the one before: a0 has 10 texts, a1 has 100, and a9 would
    // unfold to 10^10.
    for (int i = 1; i <= 9; ++i) {
        text += "a" + std::to_string(i) + ": &a" + std::to_string(i) + " [";
        for (int j = 0; j < 10; ++j) text += (j ? ", *a" : "*a") + std::to_string(i - 1);
        text += "]\n";
    }
    text += "issue: {id: A-1, title: t, old_value: *a9}\n";
    const ResourceUse before = ResourceUse::now();
    EXPECT_EQ(read_error<SampleIssueFile>(text), "repetition limit exceeded");
    EXPECT_LT(ResourceUse::now().cpu_seconds - before.cpu_seconds, 2.0);
}

TEST(ReadingLimits, AliasesToTextlessNodesStopAtTheLimitQuickly) {
    // Empty mappings replay events without a byte of text, so only a bound on replayed events
    // stops them before every copy is held in memory.
    std::string text = "a: &a [";
    // With the final pair this makes 250,001 empty mappings, and the 121 aliases to them would
    // replay about 30 million.
    for (int i = 0; i < 250'000; ++i) text += "{},";
    text += "{}]\nissue:\n  id: A-1\n  title: t\n  old_value: [";
    for (int i = 0; i < 120; ++i) text += "*a, ";
    text += "*a]\n";
    // Taken once the text is built, so the memory for the text itself is not counted against the
    // reader.
    const ResourceUse before = ResourceUse::now();
    EXPECT_EQ(read_error<SampleIssueFile>(text), "repetition limit exceeded");
    const ResourceUse after = ResourceUse::now();
    EXPECT_LT(after.cpu_seconds - before.cpu_seconds, 1.0);
    // 50 MiB is less than two bytes for each mapping that a full replay would create.
    EXPECT_LT(after.peak_resident_kib - before.peak_resident_kib, 50 * 1024);
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(ReadingLimits, ValuesBeyond200CharactersAreCutInMessages) {
    const std::string ellipsis = "\u2026";
    const std::string key(1 << 20, 'k');
    // The limit counts characters, not bytes: 300 two-byte characters are cut to 200, which is 400
    // bytes. A minus sign counts too, so 199 nines follow it. The key of 1 MiB needs the `? `
    // form, because YAML restricts a key without it to 1024 characters.
    const struct {
        const char* name;
        std::string field;  // a line of the issue block
        std::string expected;
    } cases[] = {
        {"huge_unsigned_number", "order: " + std::string(100'000, '9'),
         "issue.order: invalid value: integer `" + std::string(200, '9') + ellipsis +
             "` as u128, expected u32 at line 4 column 10"},
        {"huge_negative_number", "delta: -" + std::string(100'000, '9'),
         "issue.delta: invalid value: integer `-" + std::string(199, '9') + ellipsis +
             "` as i128, expected i32 at line 4 column 10"},
        {"text_of_200_kept_whole", "pinned: '" + std::string(200, 'x') + "'",
         "issue.pinned: invalid type: string \"" + std::string(200, 'x') +
             "\", expected a boolean at line 4 column 11"},
        {"text_cut_between_characters", "pinned: '" + repeated("\xC3\xA9", 300) + "'",
         "issue.pinned: invalid type: string \"" + repeated("\xC3\xA9", 200) + ellipsis +
             "\", expected a boolean at line 4 column 11"},
        {"long_floating_point", "pinned: 1e300",
         "issue.pinned: invalid type: floating point `1" + std::string(199, '0') + ellipsis +
             "`, expected a boolean at line 4 column 11"},
        {"huge_key_in_path", "extras:\n    ? " + key + "\n    : [x]",
         "issue.extras." + std::string(200, 'k') + ellipsis +
             ": invalid type: sequence, expected a string at line 6 column 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error =
            read_error<SampleIssueFile>("issue:\n  id: A-1\n  title: t\n  " + c.field + "\n");
        EXPECT_EQ(error, c.expected);
    }
}

TEST(ReadingLimits, LargeAnchoredTextRepeatedStopsAtTheLimit) {
    // Each alias stands for a single scalar, but 2001 copies of 1 MiB would come to about 2 GiB.
    std::string text =
        "big: &big " + std::string(1 << 20, 'x') + "\nissue:\n  id: A-1\n  title: t\n  labels: [";
    for (int i = 0; i < 2000; ++i) text += "*big, ";
    text += "*big]\n";
    EXPECT_EQ(read_error<SampleIssueFile>(text), "repetition limit exceeded");
}

TEST(ReadingLimits, FewAliasesOfASmallNodeRead) {
    std::string text = "w: &w {status: open}\nissue:\n  id: A-1\n  title: t\n  labels: [";
    // These anchors are defined but not repeated; the document's one alias replays a small
    // mapping.
    for (int i = 0; i < 50; ++i) text += "&l" + std::to_string(i) + " l, ";
    text += "x]\n  workflow: *w\n";
    EXPECT_EQ(read_error<SampleIssueFile>(text), "");
}

}  // namespace
}  // namespace varnolith::test
