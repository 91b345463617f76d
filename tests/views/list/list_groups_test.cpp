/*
 * Checks how the list divides filtered items into groups, covering captions, keys, counts,
 * members, open state and where drops are taken. GroupingData owns the records; items() gives
 * pointers to those that passed and sources() gives the lists used for names and order.
 * list_groups takes both, and seen() reduces its result to plain values that can be compared. The
 * groups point back into the data, so a test has to keep the data alive, and its vectors
 * unresized, while it reads them.
 */
#include "views/list/list_groups.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "list_fixtures.hpp"

namespace varnolith::test {
namespace {

// What a test reads of one group: its header and its members' ids.
struct GroupSeen {
    std::string caption;
    std::string key;
    // Copied from the group and not counted from members, so a header that disagrees with its rows
    // is noticed.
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
        // A member is a variant of pointers to the different kinds. The generic lambda reads the
        // id from whichever it holds and returns a copy of it.
        for (const ItemRef& m : g.members)
            s.members.push_back(std::visit([](const auto* i) { return i->id; }, m));
        out.push_back(std::move(s));
    }
    return out;
}

// Items spread over every grouping's groups, with dangling references and a custom status.
struct GroupingData {
    std::vector<Epic> epics{make_epic("EPIC-1", "Auth"), make_epic("EPIC-2", "Empty")};
    // "in_progress" and "in-progress" are two different statuses to the grouping: PQ-5 goes to "In
    // Progress", while PQ-4 ends in a section for an unknown status.
    std::vector<Issue> issues{make_issue("PQ-1", "a", "todo"), make_issue("PQ-2", "b", "review"),
                              make_issue("PQ-3", "c", "shipped"),
                              make_issue("PQ-4", "d", "in_progress"),
                              make_issue("PQ-5", "e", "in-progress")};
    // Neither status has a section of its own: "confirmed" is expected under "To Do" and "fixed"
    // under "Review".
    std::vector<Bug> bugs{make_bug("BUG-1", "x", "confirmed"), make_bug("BUG-2", "y", "fixed")};
    // The names are chosen for their order. Active sprints come first, so the inactive "Alpha"
    // goes after them, and names compare by bytes, which puts "Zeta" before "beta" because
    // capitals have lower codes. No item uses s-empty, so it gets no group.
    std::vector<Sprint> sprints{make_sprint("s-old", "Alpha", false), make_sprint("s-b", "beta"),
                                make_sprint("s-z", "Zeta"), make_sprint("s-empty", "Empty")};
    std::vector<Status> statuses{{"todo", "To Do", false, true, 0},
                                 {"shipped", "Shipped", true, true, 1}};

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
    // The pointers stay good while fields are edited, but not after epics, issues or bugs is
    // resized, so items() has to be called after such a change.
    FilteredItems items() const {
        return {pointers_to(epics), pointers_to(issues), pointers_to(bugs)};
    }
    // These are all the epics, not only those that passed, which is how an epic left out by the
    // filters can still give its group a caption.
    GroupSources sources() const { return {epics, sprints, statuses}; }
};

// Sorting leaves out the order of the groups. Repeats are kept, so an item that lands in two
// groups shows up as well as one that lands in none.
Ids member_ids(const std::vector<ListGroup>& groups) {
    Ids ids;
    for (const GroupSeen& g : seen(groups))
        ids.insert(ids.end(), g.members.begin(), g.members.end());
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(ListGroups, EachGroupingsGroupsMembersAndCounts) {
    const GroupingData data;
    const struct {
        const char* name;
        GroupBy group_by;
        // Epics are headers and not members when grouping by epic, and one without issues stays
        // with a count of 0. The other groupings leave empty groups out, so there is no "Done",
        // "Medium" or sprint "Empty". Bugs have no epic and go under "No Epic". With no grouping,
        // a single group holds the 2 epics, 5 issues and 2 bugs, 9 in all.
        std::vector<GroupSeen> expected;
    } cases[] = {
        {"epic",
         GroupBy::Epic,
         {{"Auth", "EPIC-1", 2, {"PQ-1", "PQ-5"}},
          {"Empty", "EPIC-2", 0, {}},
          {"Unknown epic: EPIC-9", "EPIC-9", 1, {"PQ-2"}},
          {"No Epic", "", 4, {"PQ-3", "PQ-4", "BUG-1", "BUG-2"}}}},
        {"status_never_epics_other_statuses_last",
         GroupBy::Status,
         {{"To Do", "todo", 2, {"PQ-1", "BUG-1"}},
          {"In Progress", "in-progress", 1, {"PQ-5"}},
          {"Review", "review", 2, {"PQ-2", "BUG-2"}},
          {"Shipped", "shipped", 1, {"PQ-3"}},
          {"Unknown status: in_progress", "in_progress", 1, {"PQ-4"}}}},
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
          {"Unknown sprint: s-gone", "s-gone", 1, {"PQ-3"}},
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
        EXPECT_EQ(seen(list_groups(c.group_by, data.items(), data.sources(), {})), c.expected);
    }
}

TEST(ListGroups, WhatEachGroupingSwitchesOffAndWhereItemsDrop) {
    GroupingData data;
    // With its first status, "in_progress", PQ-4 would make an unknown section that takes no
    // drops, and the status case expects every section to take them.
    data.issues[3].workflow.status = "in-progress";  // the status list's own sections take drops
    const struct {
        const char* name;
        GroupBy group_by;
        // The value that the group's header already names is switched off in its rows. Epic groups
        // and the ungrouped table switch off nothing.
        RowColumns columns;
        bool drag_handle;
        // Epic and sprint groups have handles but take no drops themselves; only status and
        // priority groups do.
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
        // The expectations must hold for each group of the grouping, including those for unknown
        // ids and for no value.
        for (const ListGroup& g : list_groups(c.group_by, data.items(), data.sources(), {})) {
            EXPECT_EQ(g.columns, c.columns);
            EXPECT_EQ(g.drag_handle, c.drag_handle);
            EXPECT_EQ(g.drop_field, c.drop);
        }
    }
}

TEST(ListGroups, EpicGroupsOpenByTheirKeysAndNoEpicGoesWhenEmpty) {
    GroupingData data;
    // The last argument lists the keys of the open epic groups. The groups are Auth, Empty, the
    // unknown EPIC-9 and "No Epic", whose key is the empty string, so "" opens that one. EPIC-1 is
    // not listed and Auth stays closed.
    auto groups =
        list_groups(GroupBy::Epic, data.items(), data.sources(), {"EPIC-2", "EPIC-9", ""});
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_FALSE(groups[0].open);
    EXPECT_TRUE(groups[1].open);
    EXPECT_TRUE(groups[2].open);
    EXPECT_TRUE(groups[3].open);

    // With the bugs gone and the issues all in EPIC-1, nothing is left for "No Epic", and the last
    // group is the epic "Empty". The earlier groups still point to the removed bugs, so they are
    // replaced before anything reads them.
    data.bugs.clear();
    for (Issue& i : data.issues) i.relationships.epic_id = "EPIC-1";
    groups = list_groups(GroupBy::Epic, data.items(), data.sources(), {});
    EXPECT_EQ(seen(groups).back().caption, "Empty");
}

// A typo in an id, an epic the filters left out, a status the fixed sections lack: whatever the
// grouping, every item that passed shows somewhere.
TEST(ListGroups, NoGroupingHidesAnItem) {
    GroupingData data;
    data.issues[0].relationships.epic_id = "";
    data.issues[3].relationships.sprint_id = "";
    data.bugs[1].relationships.sprint_id = "s-typo";
    // An empty status is a case of its own, shown under "No Status" and not as an unknown id.
    data.bugs[1].workflow.status = "";
    const struct {
        const char* name;
        // Only the list of passed epics varies. Their issues stay in, so they may refer to an epic
        // that exists but did not pass.
        std::vector<const Epic*> epics_passed;
    } filters[] = {{"every_epic_passed", pointers_to(data.epics)},
                   {"epics_left_out", {}},
                   {"one_epic_left_out", {&data.epics[1]}}};
    for (const auto& f : filters) {
        FilteredItems items = data.items();
        items.epics = f.epics_passed;
        for (GroupBy g :
             {GroupBy::Epic, GroupBy::Status, GroupBy::Priority, GroupBy::Sprint, GroupBy::None}) {
            SCOPED_TRACE(std::string(f.name) + " " + std::to_string(static_cast<int>(g)));
            FilteredItems expected = items;
            if (g == GroupBy::Status) expected.epics.clear();  // epics have no status section
            const auto groups = list_groups(g, items, data.sources(), {});
            // These are members only; for the epic grouping the passed epics are added from the
            // headers below.
            Ids shown = member_ids(groups);
            // A header can also belong to an epic that did not pass, kept for the sake of its
            // issues. Such an epic is not expected, so a header counts only if its pointer is
            // among the epics that passed.
            if (g == GroupBy::Epic)  // epics show as the headers of their groups
                for (const ListGroup& group : groups)
                    if (group.epic && std::find(items.epics.begin(), items.epics.end(),
                                                group.epic) != items.epics.end())
                        shown.push_back(group.epic->id);
            // The header ids were added after member_ids had sorted its own, so the list is sorted
            // again before the comparison.
            std::sort(shown.begin(), shown.end());
            Ids all = ids_of(expected.epics);
            for (const auto& id : ids_of(expected.issues)) all.push_back(id);
            for (const auto& id : ids_of(expected.bugs)) all.push_back(id);
            std::sort(all.begin(), all.end());
            EXPECT_EQ(shown, all);
        }
    }
}

// The issues of an epic that did not pass the filters keep its group, after those of the epics
// that passed and in the project's order; ids naming nothing come next, by first use; an empty
// id names nothing at all.
TEST(ListGroups, EpicGroupsForLeftOutEpicsAndUnknownIds) {
    GroupingData data;
    // Added before items() is called: growing the vector can move the epics, and pointers taken
    // earlier would be left dangling.
    data.epics.push_back(make_epic("EPIC-3", "Third"));
    data.issues[0].relationships.epic_id = "EPIC-3";
    // PQ-2 already names EPIC-9 and comes before this issue, so first use puts EPIC-9 ahead of
    // EPIC-8, the reverse of their order by id.
    data.issues[2].relationships.epic_id = "EPIC-8";
    data.issues[3].relationships.epic_id = "";
    FilteredItems items = data.items();
    // EPIC-2 is second in the project but the only one that passed, so its group leads even with
    // no issues in it. EPIC-1 and EPIC-3 follow because issues still name them.
    items.epics = {&data.epics[1]};
    EXPECT_EQ(seen(list_groups(GroupBy::Epic, items, data.sources(), {})),
              (std::vector<GroupSeen>{{"Empty", "EPIC-2", 0, {}},
                                      {"Auth", "EPIC-1", 1, {"PQ-5"}},
                                      {"Third", "EPIC-3", 1, {"PQ-1"}},
                                      {"Unknown epic: EPIC-9", "EPIC-9", 1, {"PQ-2"}},
                                      {"Unknown epic: EPIC-8", "EPIC-8", 1, {"PQ-3"}},
                                      {"No Epic", "", 3, {"PQ-4", "BUG-1", "BUG-2"}}}));
}

// Statuses outside the fixed sections: the list's own by their order, each taking drops; then ids
// the list lacks, by first use and without drops, so a drop never spreads a typo.
TEST(ListGroups, OtherStatusSectionsFollowTheListThenFirstUse) {
    GroupingData data;
    // The order values run against the positions, so "Blocked" with 3 must come before "QA" with
    // 7. The list has no "in-progress", yet that section appears, since the fixed sections do not
    // depend on the list.
    data.statuses = {{"qa", "QA", false, true, 7}, {"blocked", "Blocked", false, true, 3}};
    data.issues[0].workflow.status = "qa";
    // PQ-3 comes before PQ-4, so "typo" is used first and its section precedes the one for
    // "in_progress".
    data.issues[2].workflow.status = "typo";
    data.bugs[0].workflow.status = "blocked";
    data.bugs[1].workflow.status = "";
    data.issues[1].workflow.status = "qa";
    const auto groups = list_groups(GroupBy::Status, data.items(), data.sources(), {});
    EXPECT_EQ(seen(groups),
              (std::vector<GroupSeen>{{"In Progress", "in-progress", 1, {"PQ-5"}},
                                      {"Blocked", "blocked", 1, {"BUG-1"}},
                                      {"QA", "qa", 2, {"PQ-1", "PQ-2"}},
                                      {"Unknown status: typo", "typo", 1, {"PQ-3"}},
                                      {"Unknown status: in_progress", "in_progress", 1, {"PQ-4"}},
                                      {"No Status", "", 1, {"BUG-2"}}}));
    // Read apart from seen(), which leaves the drop field out. Of the six sections the first three
    // take drops: the fixed one and the two from the list.
    std::vector<std::optional<GroupDropField>> drops;
    for (const ListGroup& g : groups) drops.push_back(g.drop_field);
    const auto status = GroupDropField::Status;
    EXPECT_EQ(drops, (std::vector<std::optional<GroupDropField>>{
                         status, status, status, std::nullopt, std::nullopt, std::nullopt}));
}

// Holds for GroupBy::None too, which otherwise gives one group: with no items there is no empty
// table either.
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
