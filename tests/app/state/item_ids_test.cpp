/*
 * Checks how item ids are written, split and ordered, and how new items are built. Two splitting
 * functions share the same number rules, but one keeps the prefix as written and the other
 * upper-cases it. The orderings compare prefixes first and then numbers by value, so padding has
 * no effect. They differ in letter case, which matters when a list and a pick list show the same
 * items.
 */
#include "app/state/item_ids.hpp"

#include <gtest/gtest.h>

#include "app/state/item_builders.hpp"

namespace varnolith {
namespace {

// Bugs and epics use a fixed prefix of their own and ignore the "PQ" passed in. Three digits are
// the minimum, so 1234 keeps all four.
TEST(ItemIds, NumbersAreZeroPaddedAndOnlyIssuesCarryThePrefix) {
    EXPECT_EQ(item_id_for(ItemType::Issue, "PQ", 1), "PQ-001");
    EXPECT_EQ(item_id_for(ItemType::Issue, "PQ", 1234), "PQ-1234");
    EXPECT_EQ(item_id_for(ItemType::Bug, "PQ", 7), "BUG-007");
    EXPECT_EQ(item_id_for(ItemType::Epic, "PQ", 1000), "EPIC-1000");
}

TEST(ItemIds, SplitsAtTheLastHyphenAndReadsOnlyPlainNumbers) {
    const struct {
        const char* name;
        std::string_view id;
        std::string_view prefix;
        std::uint32_t number;
    } cases[] = {
        {"plain", "PQ-12", "PQ", 12},
        {"empty_number", "PQ-", "PQ", 0},
        {"trailing_letter", "PQ-1a", "PQ", 0},
        {"plus_sign", "PQ-+5", "PQ", 5},
        {"lone_plus", "PQ-+", "PQ", 0},
        {"hyphen_in_prefix", "MY-APP-007", "MY-APP", 7},
        {"no_hyphen", "NOHYPHEN", "NOHYPHEN", 0},
        {"largest", "PQ-4294967295", "PQ", 4294967295u},
        {"too_large", "PQ-4294967296", "PQ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ItemIdNumber split = item_id_number(c.id);
        EXPECT_EQ(split.prefix, c.prefix);
        EXPECT_EQ(split.number, c.number);
    }
}

TEST(ItemIds, OrderByPrefixThenNumber) {
    auto less = [](std::string_view a, std::string_view b) { return compare_item_ids(a, b) < 0; };
    // Compared as text, "100" would come before "12"; by value 12 is smaller.
    EXPECT_TRUE(less("PQ-12", "PQ-100"));
    EXPECT_FALSE(less("PQ-100", "PQ-12"));
    EXPECT_TRUE(less("PQ-999", "PQA-1"));  // a prefix that begins the other sorts first
    EXPECT_TRUE(less("BUG-5", "PQ-1"));
    EXPECT_TRUE(compare_item_ids("PQ-007", "PQ-7") == 0);
}

TEST(ItemIds, TheListKeyUpperCasesThePrefix) {
    const struct {
        const char* name;
        std::string_view id;
        std::string prefix;
        std::uint32_t number;
    } cases[] = {
        {"lower_prefix", "pq-2", "PQ", 2},       {"empty_number", "PQ-", "PQ", 0},
        {"letter_in_number", "PQ-x1", "PQ", 0},  {"plus_sign", "PQ-+7", "PQ", 7},
        {"double_hyphen", "PQ--3", "PQ-", 3},    {"hyphen_first", "-5", "", 5},
        {"no_hyphen", "abc", "ABC", 0},          {"full_case_mapping", "straße-1", "STRASSE", 1},
        {"too_large", "PQ-4294967296", "PQ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(split_item_id(c.id), (ItemIdKey{c.prefix, c.number}));
    }
}

TEST(ItemIds, ListAndPickListOrdersDifferOnlyInLetterCase) {
    // Ignoring case, the prefixes are equal and 2 comes before 10. With case, "PQ" sorts before
    // "pq", so the prefix decides and the number is never reached.
    EXPECT_TRUE(compare_item_ids("pq-2", "PQ-10") < 0);
    EXPECT_TRUE(item_id_less("PQ-10", "pq-2"));
    EXPECT_FALSE(item_id_less("pq-2", "PQ-10"));
    EXPECT_TRUE(item_id_less("PQ-2", "PQ-10"));
    EXPECT_TRUE(item_id_less("PQ-9", "PQA-1"));
    // Neither id is less than the other, so sorting treats them as equivalent although their text
    // differs.
    EXPECT_FALSE(item_id_less("PQ-07", "PQ-7"));
    EXPECT_FALSE(item_id_less("PQ-7", "PQ-07"));
}

TEST(ItemBuilders, FreshItemsStartInTheBacklogWithOneTime) {
    const Timestamp now{1'700'000'000, 5};
    // The inner call runs first, so the labels are expected as a, then b. The title keeps its
    // blanks, since the builder does not trim.
    const Issue issue = issue_with_label(issue_with_label(new_issue(" T ", now), "a"), "b");
    EXPECT_EQ(issue.title, " T ");
    EXPECT_EQ(issue.workflow.status, "backlog");
    EXPECT_EQ(issue.timestamps.created_at, now);
    EXPECT_EQ(issue.timestamps.updated_at, now);
    EXPECT_EQ(issue.timestamps.completed_at, std::nullopt);
    EXPECT_EQ(issue.labels, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(new_epic("E", now).workflow.status, "backlog");
    EXPECT_TRUE(new_bug("B", now).bug_details.steps_to_reproduce.empty());
}

}  // namespace
}  // namespace varnolith
