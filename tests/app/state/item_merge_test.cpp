// The three-way merge every write of an item goes through: `base` is the record as the
// application last had it, `mine` the same with the user's change, `theirs` the file as it is now.
// Each scenario names the rule it holds.

#include "app/state/item_merge.hpp"

#include <gtest/gtest.h>

#include "storage/item_documents.hpp"

namespace varnolith {
namespace {

std::filesystem::path fixture(const char* name) {
    return std::filesystem::path(VARNOLITH_FIXTURES) / "work_items" / name;
}

Issue base_issue() {
    Issue issue;
    issue.id = "PRO-1";
    issue.title = "Base";
    issue.workflow.status = "backlog";
    issue.labels = {"api"};
    return issue;
}

TEST(ItemMerge, AFieldOnlyOneSideChangedTakesThatSide) {
    const Issue base = base_issue();
    Issue mine = base;
    mine.workflow.priority = Priority::High;
    Issue theirs = base;
    theirs.description = "Agent\n";
    theirs.labels = {"api", "agent"};

    const Issue merged = merge_item(base, mine, theirs);
    EXPECT_EQ(merged.workflow.priority, Priority::High);
    EXPECT_EQ(merged.description, "Agent\n");
    EXPECT_EQ(merged.labels, (std::vector<std::string>{"api", "agent"}));
}

TEST(ItemMerge, AFieldBothSidesChangedTakesMine) {
    const Issue base = base_issue();
    Issue mine = base;
    mine.title = "Mine";
    Issue theirs = base;
    theirs.title = "Theirs";
    EXPECT_EQ(merge_item(base, mine, theirs).title, "Mine");
}

// An outside writer that put a field back to what the user saw is a change like any other.
TEST(ItemMerge, AFieldMineLeftAloneTakesTheirsEvenWhenTheyRevertedIt) {
    Issue base = base_issue();
    base.workflow.priority = Priority::Low;
    Issue mine = base;
    mine.title = "Mine";
    Issue theirs = base;
    theirs.workflow.priority.reset();
    const Issue merged = merge_item(base, mine, theirs);
    EXPECT_EQ(merged.workflow.priority, std::nullopt);
    EXPECT_EQ(merged.title, "Mine");
}

// The stamp says when a file was written, not what either side changed.
TEST(ItemMerge, UpdatedAtIsNoField) {
    const Issue base = base_issue();
    Issue mine = base;
    mine.timestamps.updated_at = Timestamp{20, 0};
    Issue theirs = base;
    theirs.timestamps.updated_at = Timestamp{10, 0};
    EXPECT_EQ(differing_fields(base, mine), ItemFields{0});
    EXPECT_EQ(merge_item(base, mine, theirs).timestamps.updated_at, Timestamp(10, 0));
}

TEST(ItemMerge, OfDifferentKindsMineWinsWhole) {
    const WorkItem base{base_issue()};
    Bug mine;
    mine.id = "PRO-1";
    mine.title = "A bug now";
    const WorkItem merged = merge_item(base, WorkItem{mine}, base);
    ASSERT_TRUE(std::holds_alternative<Bug>(merged));
    EXPECT_EQ(std::get<Bug>(merged).title, "A bug now");
}

// A member the field table misses would be taken from disk on every write and reported saved:
// every member of the fullest records must pass through `with_fields`.
template <class Item, class Load>
void every_member_is_merged(const char* name, Load load) {
    auto document = load(fixture(name));
    ASSERT_TRUE(document.has_value()) << document.error().display();
    const Item full = [&] {
        if constexpr (std::is_same_v<Item, Issue>)
            return document->issue;
        else if constexpr (std::is_same_v<Item, Bug>)
            return document->bug;
        else
            return document->epic;
    }();
    Item empty;
    empty.id = full.id;
    empty.timestamps.updated_at = full.timestamps.updated_at;
    EXPECT_EQ(with_fields(empty, full, ~ItemFields{0}), full) << name;
    EXPECT_EQ(merge_item(empty, full, empty), full) << name;
}

TEST(ItemMerge, EveryMemberOfEveryKindIsAField) {
    every_member_is_merged<Issue>("issue_full.yaml", load_issue_file);
    every_member_is_merged<Bug>("bug_full.yaml", load_bug_file);
    every_member_is_merged<Epic>("epic_full.yaml", load_epic_file);
}

}  // namespace
}  // namespace varnolith
