/*
 * Checks the texts that stand for items in option lists and references: labels, shortened titles,
 * reference lines and the candidate list. Limits count bytes, 25 for option labels and 20 for
 * short titles, and a cut must not leave half of a UTF-8 character. Inputs are built in place and
 * results compared as whole strings.
 */
#include "views/components/item_option_texts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnolith {
namespace {

const std::string bytes25 = "abcdefghijklmnopqrstuvwxy";
// "é" is two bytes: the 20th and 21st bytes fall inside it.
const std::string e_acute = "\xC3\xA9";

TEST(ItemOptionTexts, OptionLabelsCutTitlesAfterTwentyFiveBytes) {
    // 24 letters and é make 26 bytes, so a cut at 25 would keep half of é; the whole character
    // goes and 24 letters remain. An option with neither ID nor title becomes the "+ Add" entry.
    const struct {
        const char* name;
        RelatedItemOption option;
        std::string text;
    } cases[] = {
        {"empty", {}, "+ Add"},
        {"bytes_25", {"PQ-7", bytes25}, "PQ-7: " + bytes25},
        {"bytes_26", {"PQ-7", bytes25 + "z"}, "PQ-7: " + bytes25 + "..."},
        {"cut_inside_a_character",
         {"PQ-7", std::string(24, 'a') + e_acute},
         "PQ-7: " + std::string(24, 'a') + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fmt_option_label(c.option), c.text);
    }
}

TEST(ItemOptionTexts, ShortTitlesKeepTwentyBytesWithoutSplittingACharacter) {
    // 19 letters and é reach byte 21, so é goes; 18 letters and é end exactly at byte 20, so é
    // stays and the y is cut.
    const struct {
        const char* name;
        std::string title;
        std::string text;
    } cases[] = {
        {"bytes_20", std::string(20, 'x'), std::string(20, 'x')},
        {"bytes_21", std::string(21, 'x'), std::string(20, 'x') + "..."},
        {"cut_inside_a_character", std::string(19, 'x') + e_acute + "y",
         std::string(19, 'x') + "..."},
        {"character_ends_at_20", std::string(18, 'x') + e_acute + "y",
         std::string(18, 'x') + e_acute + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shorten_title(c.title), c.text);
    }
}

TEST(ItemOptionTexts, ReferencesNameIssuesThenBugsElseTheBareId) {
    Issue issue;
    issue.id = "PQ-1";
    issue.title = "A title that runs past twenty bytes";
    Bug bug;
    bug.id = "BUG-2";
    bug.title = "Crash";
    // Shares its ID with the issue, which must win: the expected text for PQ-1 has the issue's
    // title.
    Bug same_id_bug;
    same_id_bug.id = "PQ-1";
    same_id_bug.title = "Shadowed";
    const std::vector<Issue> issues{issue};
    const std::vector<Bug> bugs{same_id_bug, bug};
    const struct {
        const char* id;
        std::string text;
    } cases[] = {
        {"PQ-1", "PQ-1: A title that runs pa..."},
        {"BUG-2", "BUG-2: Crash"},
        {"EPIC-4", "EPIC-4"},
        {"PQ-99", "PQ-99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(item_reference_text(c.id, issues, bugs), c.text);
    }
}

TEST(ItemOptionTexts, CandidatesAreIssuesAndBugsInIdOrderWithoutTheItem) {
    // The IDs test number order: PQ-9 comes before PQ-10, which a plain string comparison would
    // turn round.
    std::vector<Issue> issues(3);
    issues[0].id = "PQ-10";
    issues[1].id = "PQ-9";
    issues[2].id = "PQ-2";
    std::vector<Bug> bugs(2);
    bugs[0].id = "BUG-3";
    bugs[1].id = "PQ-9";  // the same ID as an issue: both stay, the issue first
    bugs[1].title = "bug";
    std::vector<std::string> ids;
    std::vector<std::string> titles;
    for (const RelatedItemOption& o : relationship_candidates(issues, bugs, "PQ-2")) {
        ids.push_back(*o.id);
        titles.push_back(o.title);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"BUG-3", "PQ-9", "PQ-9", "PQ-10"}));
    EXPECT_EQ(titles[2], "bug");
}

}  // namespace
}  // namespace varnolith
