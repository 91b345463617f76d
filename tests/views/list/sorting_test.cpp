/*
 * Checks the ordering rules behind the list: the rank of a status, the comparison of two issues on
 * one field, and the multi-criteria sorts for issues, bugs, epics and sprint groups. The sorts
 * reorder vectors of pointers, so the stored records never move, and results are read back as id
 * lists. Two rules recur: ties keep their input order in both directions, and a field that a kind
 * of item does not have leaves the order untouched.
 */
#include "views/list/sorting.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "list_fixtures.hpp"

namespace varnolith::test {
namespace {

// The third value is the alias, which is what an issue's assignee_id is matched against; "u3"
// finds nobody. Names sort by bytes, so "Zed" comes before "bob" because upper case precedes lower
// case.
const std::vector<Assignee> sort_assignees = {
    make_assignee("u1", "bob", "b"),
    make_assignee("u2", "Zed", "z"),
    make_assignee("u3", "Amy", "a"),
};

// Sorts pointers into the caller's vector, which must outlive the call and is left unchanged, so
// the same issues can be reused for several criteria.
Ids sorted_issue_ids(const std::vector<Issue>& issues, std::vector<SortCriterion> criteria) {
    auto refs = pointers_to(issues);
    sort_issues_by_criteria(refs, criteria, sort_assignees);
    return ids_of(refs);
}

TEST(StatusRank, ReadsUnderscoresAsHyphensAndMatchesExactly) {
    const struct {
        const char* status;
        int rank;
    } cases[] = {
        {"backlog", 1},
        {"draft", 1},
        {"reported", 1},
        {"todo", 2},
        {"active", 2},
        {"confirmed", 2},
        {"in-progress", 3},
        {"in_progress", 3},
        {"review", 4},
        {"fixed", 4},
        {"completed", 4},
        {"done", 5},
        {"closed", 5},
        {"archived", 5},
        {"verified", 5},
        {"In-Progress", 0},
        {"Done", 0},
        {"to_do", 0},
        {"", 0},
        {"shipped", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(status_rank(c.status), c.rank);
    }
}

// Each row: two issues that differ in one field, and whether the first sorts before, after or
// with the second on that field.
TEST(CompareIssues, EachFieldComparesItsOwnKey) {
    // Makes a default issue and lets the callback change one field, so that a pair differs only in
    // what its row is about.
    const auto with = [](std::string id, const std::function<void(Issue&)>& set) {
        Issue i = make_issue(std::move(id));
        set(i);
        return i;
    };
    const auto none = [](Issue&) {};
    // Many rows are picked so that a plain text comparison would give the opposite answer. "PQ-10"
    // precedes "PQ-2" as text, but 2 is below 10 as a number; "Banana" precedes "apple" by bytes,
    // but not once lower-cased; "Large" precedes "Small" as a word, but ranks higher as an effort.
    // An ID's prefix is compared before its number, so PQ-9 comes before PQA-1.
    const struct {
        const char* name;
        Issue a, b;
        SortField field;
        std::weak_ordering expected;
    } cases[] = {
        {"id_by_number", make_issue("PQ-2"), make_issue("PQ-10"), SortField::Id,
         std::weak_ordering::less},
        {"id_prefix_first", make_issue("PQ-9"), make_issue("PQA-1"), SortField::Id,
         std::weak_ordering::less},
        {"id_prefix_upper_cased", make_issue("pq-2"), make_issue("PQ-10"), SortField::Id,
         std::weak_ordering::less},
        {"id_leading_zeros_equal", make_issue("PQ-07"), make_issue("PQ-7"), SortField::Id,
         std::weak_ordering::equivalent},
        {"no_priority_before_low", with("A", none),
         with("B", [](Issue& i) { i.workflow.priority = Priority::Low; }), SortField::Priority,
         std::weak_ordering::less},
        {"custom_status_before_backlog", make_issue("A", "t", "shipped"),
         make_issue("B", "t", "backlog"), SortField::Status, std::weak_ordering::less},
        {"two_custom_statuses_equal", make_issue("A", "t", "shipped"),
         make_issue("B", "t", "parked"), SortField::Status, std::weak_ordering::equivalent},
        {"effort_rank",
         with("A", [](Issue& i) { i.scheduling.estimated_effort = EstimatedEffort::Large; }),
         with("B", [](Issue& i) { i.scheduling.estimated_effort = EstimatedEffort::Small; }),
         SortField::Effort, std::weak_ordering::greater},
        {"assignee_upper_case_first", with("A", [](Issue& i) { i.people.assignee_id = "z"; }),
         with("B", [](Issue& i) { i.people.assignee_id = "b"; }), SortField::Assignee,
         std::weak_ordering::less},
        {"assignee_by_alias_not_id", with("A", [](Issue& i) { i.people.assignee_id = "u3"; }),
         with("B", none), SortField::Assignee, std::weak_ordering::equivalent},
        {"created_to_the_nanosecond",
         with("A",
              [](Issue& i) {
                  // The first parts are equal at 100, so only the second part decides: 2 against 1
                  // puts this issue after the other.
                  i.timestamps.created_at = {100, 2};
              }),
         with("B",
              [](Issue& i) {
                  i.timestamps.created_at = {100, 1};
              }),
         SortField::CreatedDate, std::weak_ordering::greater},
        {"title_lower_cased", make_issue("A", "apple"), make_issue("B", "Banana"), SortField::Title,
         std::weak_ordering::less},
        {"severity_means_nothing_for_issues",
         with("A", [](Issue& i) { i.workflow.priority = Priority::High; }), with("B", none),
         SortField::Severity, std::weak_ordering::equivalent},
        {"dated_before_undated",
         with("A",
              [](Issue& i) {
                  // A missing date counts as later than any date, whereas a missing priority
                  // counts as lower than Low. Ascending order thus puts undated issues last but
                  // issues without a priority first.
                  i.scheduling.due_date = Date{2030, 1, 1};
              }),
         with("B", none), SortField::DueDate, std::weak_ordering::less},
        {"two_undated_equal", with("A", none), with("B", none), SortField::DueDate,
         std::weak_ordering::equivalent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(compare_issues(c.a, c.b, c.field, sort_assignees), c.expected);
    }
}

// Descending flips the comparison, missing values included, but does not reverse the finished
// list; otherwise tied issues would come out backwards.
TEST(SortByCriteria, ReversesWholeFieldsAndKeepsTiesInInputOrder) {
    std::vector<Issue> issues = {make_issue("PQ-1", "b", "todo"), make_issue("PQ-2", "A", "done"),
                                 make_issue("PQ-3", "a", "todo"), make_issue("PQ-4", "c", "nope"),
                                 make_issue("PQ-5", "a", "todo")};
    // PQ-2, PQ-4 and PQ-5 keep no priority, which gives a three-way tie whose order can be
    // checked.
    issues[0].workflow.priority = Priority::Critical;
    issues[2].workflow.priority = Priority::Low;
    issues[1].scheduling.due_date = Date{2030, 5, 1};
    issues[3].scheduling.due_date = Date{2030, 6, 1};
    issues[0].people.assignee_id = "b";      // bob
    issues[1].people.assignee_id = "z";      // Zed
    issues[2].people.assignee_id = "ghost";  // no such alias: unassigned
    const SortCriterion status_up{SortField::Status, SortDirection::Ascending};
    const SortCriterion title_up{SortField::Title, SortDirection::Ascending};
    const struct {
        const char* name;
        std::vector<SortCriterion> criteria;
        Ids expected;
    } cases[] = {
        {"no_criteria_keeps_stored_order", {}, {"PQ-1", "PQ-2", "PQ-3", "PQ-4", "PQ-5"}},
        {"status_then_title", {status_up, title_up}, {"PQ-4", "PQ-3", "PQ-5", "PQ-1", "PQ-2"}},
        {"priority_descending_puts_none_last",
         {{SortField::Priority, SortDirection::Descending}},
         {"PQ-1", "PQ-3", "PQ-2", "PQ-4", "PQ-5"}},
        {"due_descending_puts_undated_first",
         {{SortField::DueDate, SortDirection::Descending}},
         {"PQ-1", "PQ-3", "PQ-5", "PQ-4", "PQ-2"}},
        {"assignee_ascending_unknown_with_unassigned",
         {{SortField::Assignee, SortDirection::Ascending}},
         {"PQ-3", "PQ-4", "PQ-5", "PQ-2", "PQ-1"}},
        {"assignee_descending_unassigned_last",
         {{SortField::Assignee, SortDirection::Descending}},
         {"PQ-1", "PQ-2", "PQ-3", "PQ-4", "PQ-5"}},
        {"id_descending",
         {{SortField::Id, SortDirection::Descending}},
         {"PQ-5", "PQ-4", "PQ-3", "PQ-2", "PQ-1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sorted_issue_ids(issues, c.criteria), c.expected);
    }
}

// PQ-7 and PQ-07 compare equal, so PQ-7 stays first both ways. Reversing the ascending result
// would have swapped them.
TEST(SortByCriteria, EqualIdsKeepTheirOrderInBothDirections) {
    const std::vector<Issue> issues = {make_issue("PQ-7"), make_issue("pq-10"), make_issue("PQ-07"),
                                       make_issue("PQ-2")};
    EXPECT_EQ(sorted_issue_ids(issues, {{SortField::Id, SortDirection::Ascending}}),
              (Ids{"PQ-2", "PQ-7", "PQ-07", "pq-10"}));
    EXPECT_EQ(sorted_issue_ids(issues, {{SortField::Id, SortDirection::Descending}}),
              (Ids{"pq-10", "PQ-7", "PQ-07", "PQ-2"}));
}

TEST(SortByCriteria, FieldsAKindLacksKeepItsOrder) {
    std::vector<Bug> bugs = {make_bug("BUG-1"), make_bug("BUG-2"), make_bug("BUG-3")};
    // For bugs, Severity reads the priority field: descending gives Critical, then Low, then BUG-2
    // with none.
    bugs[0].workflow.priority = Priority::Low;
    bugs[2].workflow.priority = Priority::Critical;
    auto bug_refs = pointers_to(bugs);
    sort_bugs_by_criteria(
        bug_refs, std::vector{SortCriterion{SortField::Severity, SortDirection::Descending}},
        sort_assignees);
    EXPECT_EQ(ids_of(bug_refs), (Ids{"BUG-3", "BUG-1", "BUG-2"}));
    // The previous sort reordered the pointers, so they are taken afresh; otherwise the next check
    // would not start from stored order.
    bug_refs = pointers_to(bugs);
    sort_bugs_by_criteria(bug_refs,
                          std::vector{SortCriterion{SortField::Effort, SortDirection::Descending}},
                          sort_assignees);
    EXPECT_EQ(ids_of(bug_refs), (Ids{"BUG-1", "BUG-2", "BUG-3"}));

    // Stored against both id and title order, so a sort that fell back to either would show up as
    // a change.
    std::vector<Epic> epics = {make_epic("EPIC-2", "b"), make_epic("EPIC-1", "a")};
    epics[0].workflow.priority = Priority::High;
    for (SortField field :
         {SortField::Effort, SortField::Assignee, SortField::Severity, SortField::DueDate}) {
        SCOPED_TRACE(static_cast<int>(field));
        auto refs = pointers_to(epics);
        sort_epics_by_criteria(refs, std::vector{SortCriterion{field, SortDirection::Descending}});
        EXPECT_EQ(ids_of(refs), (Ids{"EPIC-2", "EPIC-1"}));
    }
    // Priority does apply to epics: ascending puts EPIC-1, which has none, ahead of EPIC-2 with
    // High.
    auto refs = pointers_to(epics);
    sort_epics_by_criteria(
        refs, std::vector{SortCriterion{SortField::Priority, SortDirection::Ascending}});
    EXPECT_EQ(ids_of(refs), (Ids{"EPIC-1", "EPIC-2"}));
}

// All active sprints precede the inactive ones, whatever their names. Within each part bytes
// decide: "Sprint 10" comes before "Sprint 9" because '1' is below '9', and "Zeta" comes before
// "zeta". Numbers in names are not read as numbers here, unlike in item IDs.
TEST(SprintGroupOrder, ActiveFirstThenNamesByBytes) {
    const std::vector<Sprint> sprints = {
        make_sprint("1", "Alpha", false),    make_sprint("2", "zeta", true),
        make_sprint("3", "Zeta", true),      make_sprint("4", "Sprint 9", true),
        make_sprint("5", "Sprint 10", true), make_sprint("6", "Beta", false),
    };
    std::vector<const Sprint*> refs;
    for (const Sprint& s : sprints) refs.push_back(&s);
    sort_sprint_groups(refs);
    EXPECT_EQ(ids_of(refs), (Ids{"5", "4", "3", "2", "1", "6"}));
}

}  // namespace
}  // namespace varnolith::test
