#include "views/list/list_groups.hpp"

#include <gtest/gtest.h>

#include "list_fixtures.hpp"

namespace varnolith::test {
namespace {

// What a test reads of one group: its header and its members' ids.
struct GroupSeen {
    std::string caption;
    std::string key;
    std::size_t count = 0;
    Ids members;
    friend bool operator==(const GroupSeen&, const GroupSeen&) = default;
};
void PrintTo(const GroupSeen& g, std::ostream* os) {
    *os << "{" << g.caption << " key=" << g.key << " count=" << g.count << " [";
    for (const auto& id : g.members) *os << id << " ";
    *os << "]}";
}

std::vector<GroupSeen> seen(const std::vector<ListGroup>& groups) {
    std::vector<GroupSeen> out;
    for (const ListGroup& g : groups) {
        GroupSeen s{g.caption, g.key, g.count, {}};
        for (const ItemRef& m : g.members)
            s.members.push_back(std::visit([](const auto* i) { return i->id; }, m));
        out.push_back(std::move(s));
    }
    return out;
}

// Items spread over every grouping's groups, with dangling references and a custom status.
struct GroupingData {
    std::vector<Epic> epics{make_epic("EPIC-1", "Auth"), make_epic("EPIC-2", "Empty")};
    std::vector<Issue> issues{make_issue("PQ-1", "a", "todo"), make_issue("PQ-2", "b", "review"),
                              make_issue("PQ-3", "c", "shipped"),
                              make_issue("PQ-4", "d", "in_progress"),
                              make_issue("PQ-5", "e", "in-progress")};
    std::vector<Bug> bugs{make_bug("BUG-1", "x", "confirmed"), make_bug("BUG-2", "y", "fixed")};
    std::vector<Sprint> sprints{make_sprint("s-old", "Alpha", false), make_sprint("s-b", "beta"),
                                make_sprint("s-z", "Zeta"), make_sprint("s-empty", "Empty")};

    GroupingData() {
        epics[0].workflow.priority = Priority::High;
        issues[0].relationships.epic_id = "EPIC-1";
        issues[1].relationships.epic_id = "EPIC-9";  // names no epic
        issues[4].relationships.epic_id = "EPIC-1";
        issues[0].workflow.priority = Priority::High;
        issues[2].workflow.priority = Priority::Critical;
        bugs[1].workflow.priority = Priority::Low;
        issues[0].relationships.sprint_id = "s-z";
        issues[1].relationships.sprint_id = "s-old";
        issues[2].relationships.sprint_id = "s-gone";  // names no sprint
        issues[3].relationships.sprint_id = "s-b";
        bugs[0].relationships.sprint_id = "s-z";
    }
    FilteredItems items() const {
        return {pointers_to(epics), pointers_to(issues), pointers_to(bugs)};
    }
};

TEST(ListGroups, EachGroupingsGroupsMembersAndCounts) {
    const GroupingData data;
    const struct {
        const char* name;
        GroupBy group_by;
        std::vector<GroupSeen> expected;
    } cases[] = {
        {"epic",
         GroupBy::Epic,
         {{"Auth", "EPIC-1", 2, {"PQ-1", "PQ-5"}},
          {"Empty", "EPIC-2", 0, {}},
          {"No Epic", "", 4, {"PQ-3", "PQ-4", "BUG-1", "BUG-2"}}}},
        {"status_never_epics_nor_unknown_statuses",
         GroupBy::Status,
         {{"To Do", "todo", 2, {"PQ-1", "BUG-1"}},
          {"In Progress", "in-progress", 1, {"PQ-5"}},
          {"Review", "review", 2, {"PQ-2", "BUG-2"}}}},
        {"priority_epics_then_issues_then_bugs",
         GroupBy::Priority,
         {{"Critical", "critical", 1, {"PQ-3"}},
          {"High", "high", 2, {"EPIC-1", "PQ-1"}},
          {"Low", "low", 1, {"BUG-2"}},
          {"No Priority", "no priority", 5, {"EPIC-2", "PQ-2", "PQ-4", "PQ-5", "BUG-1"}}}},
        {"sprint_active_first_by_bytes",
         GroupBy::Sprint,
         {{"Zeta", "s-z", 2, {"PQ-1", "BUG-1"}},
          {"beta", "s-b", 1, {"PQ-4"}},
          {"Alpha", "s-old", 1, {"PQ-2"}},
          {"No Sprint", "", 4, {"EPIC-1", "EPIC-2", "PQ-5", "BUG-2"}}}},
        {"none_one_table",
         GroupBy::None,
         {{"",
           "",
           9,
           {"EPIC-1", "EPIC-2", "PQ-1", "PQ-2", "PQ-3", "PQ-4", "PQ-5", "BUG-1", "BUG-2"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(seen(list_groups(c.group_by, data.items(), data.sprints, {})), c.expected);
    }
}

TEST(ListGroups, WhatEachGroupingSwitchesOffAndWhereItemsDrop) {
    const GroupingData data;
    const struct {
        const char* name;
        GroupBy group_by;
        RowColumns columns;
        bool drag_handle;
        std::optional<GroupDropField> drop;
    } cases[] = {
        {"epic", GroupBy::Epic, {}, true, std::nullopt},
        {"status", GroupBy::Status, {.status = false}, true, GroupDropField::Status},
        {"priority", GroupBy::Priority, {.priority = false}, true, GroupDropField::Priority},
        {"sprint", GroupBy::Sprint, {.sprint = false}, true, std::nullopt},
        {"none", GroupBy::None, {}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const ListGroup& g : list_groups(c.group_by, data.items(), data.sprints, {})) {
            EXPECT_EQ(g.columns, c.columns);
            EXPECT_EQ(g.drag_handle, c.drag_handle);
            EXPECT_EQ(g.drop_field, c.drop);
        }
    }
}

TEST(ListGroups, EpicGroupsOpenByTheirKeysAndNoEpicGoesWhenEmpty) {
    GroupingData data;
    auto groups = list_groups(GroupBy::Epic, data.items(), data.sprints, {"EPIC-2", ""});
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_FALSE(groups[0].open);
    EXPECT_TRUE(groups[1].open);
    EXPECT_TRUE(groups[2].open);

    data.bugs.clear();
    for (Issue& i : data.issues) i.relationships.epic_id = "EPIC-1";
    groups = list_groups(GroupBy::Epic, data.items(), data.sprints, {});
    EXPECT_EQ(seen(groups).back().caption, "Empty");
}

TEST(ListGroups, NothingPassedGivesNoGroups) {
    const FilteredItems nothing;
    for (GroupBy g :
         {GroupBy::Epic, GroupBy::Status, GroupBy::Priority, GroupBy::Sprint, GroupBy::None}) {
        SCOPED_TRACE(static_cast<int>(g));
        EXPECT_TRUE(list_groups(g, nothing, {}, {}).empty());
    }
}

}  // namespace
}  // namespace varnolith::test
