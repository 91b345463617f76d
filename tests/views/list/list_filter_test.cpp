/*
 * Checks which epics, issues and bugs pass the list's filters and in what order they come out.
 * filter_app gives every test the same records, a case changes at most one setting on its own App,
 * and the result of filtered_items is compared kind by kind through ids. Unless a case sets the
 * completion filter, its default still applies, so EPIC-2, PQ-4 and BUG-2 are absent from those
 * expected lists whatever else is filtered.
 */
#include "views/list/list_filter.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "list_fixtures.hpp"
#include "views/list/list_groups.hpp"

namespace varnolith::test {
namespace {

// Three of each kind in two channels, with labels, a sprint and an epic to filter by.
App filter_app() {
    App app;
    app.labels = {make_label("l1", "UI"), make_label("l2", "Backend")};
    app.sprints = {make_sprint("s1", "Sprint 1")};
    app.epics = {make_epic("EPIC-1", "Login epic"), make_epic("EPIC-2", "Old epic", "done")};
    app.epics[0].labels = {"l1"};
    app.epics[0].relationships.channel_id = "c1";
    // "LOGIN" is in capitals here while the search uses small letters, so finding PQ-1 proves that
    // case is ignored.
    app.issues = {make_issue("PQ-1", "Fix LOGIN form"), make_issue("PQ-2", "Write docs"),
                  make_issue("PQ-3", "Shipped thing", "shipped"),
                  make_issue("PQ-4", "Done thing", "done")};
    app.issues[0].labels = {"l1"};
    app.issues[0].relationships.epic_id = "EPIC-1";
    app.issues[0].relationships.sprint_id = "s1";
    app.issues[0].relationships.channel_id = "c1";
    // The word is only in the description of PQ-2. A search for "login" must leave this issue out,
    // because the title alone is searched.
    app.issues[1].description = "login";
    app.bugs = {make_bug("BUG-1", "Login crash"), make_bug("BUG-2", "Closed bug", "closed")};
    app.bugs[0].labels = {"l2"};
    app.bugs[0].relationships.sprint_id = "s1";
    app.bugs[0].relationships.channel_id = "c1";
    // The project calls "shipped" complete; the list goes by the five fixed ids alone.
    app.project = ProjectFile{};
    StatusConfig own;
    own.statuses = {Status{.id = "shipped",
                           .name = "Shipped",
                           .is_completed = true,
                           .show_on_board = true,
                           .order = 0}};
    app.project->settings.statuses = own;
    app.project->settings.inherit_statuses = false;
    return app;
}

// The ids are kept in the order received, so comparing two of these checks the order as well as
// the choice.
struct Shown {
    Ids epics, issues, bugs;
    friend bool operator==(const Shown&, const Shown&) = default;
};
// GoogleTest finds this through the type's namespace and uses it in failure messages, so it has to
// stay in the same namespace as Shown.
void PrintTo(const Shown& s, std::ostream* os) {
    for (const Ids* ids : {&s.epics, &s.issues, &s.bugs}) {
        *os << "[";
        for (const auto& id : *ids) *os << id << " ";
        *os << "] ";
    }
}

// A search is used as typed, spaces included. " docs" finds "Write docs" because the title has
// that space, while "docs " finds nothing because the title ends there. Sprints do not apply to
// epics, so the sprint filter lets them through, but bugs have no epic and the epic filter drops
// them.
TEST(ListFilter, EachConditionOfEachKind) {
    const struct {
        const char* name;
        std::function<void(App&)> set;
        Shown expected;
    } cases[] = {
        {"outstanding_by_default", [](App&) {}, {{"EPIC-1"}, {"PQ-1", "PQ-2", "PQ-3"}, {"BUG-1"}}},
        {"completed_only_the_five_ids",
         [](App& a) { a.completion_filter = CompletionFilter::Completed; },
         {{"EPIC-2"}, {"PQ-4"}, {"BUG-2"}}},
        {"all",
         [](App& a) { a.completion_filter = CompletionFilter::All; },
         {{"EPIC-1", "EPIC-2"}, {"PQ-1", "PQ-2", "PQ-3", "PQ-4"}, {"BUG-1", "BUG-2"}}},
        {"search_ignores_case",
         [](App& a) { a.search_query = "login"; },
         {{"EPIC-1"}, {"PQ-1"}, {"BUG-1"}}},
        {"search_capitals", [](App& a) { a.search_query = "CRASH"; }, {{}, {}, {"BUG-1"}}},
        {"search_leading_space", [](App& a) { a.search_query = " docs"; }, {{}, {"PQ-2"}, {}}},
        {"search_trailing_space", [](App& a) { a.search_query = "docs "; }, {{}, {}, {}}},
        {"search_not_the_id", [](App& a) { a.search_query = "pq-1"; }, {{}, {}, {}}},
        {"kind",
         [](App& a) {
             // An item passes when its kind is any of those listed, so only the issues go.
             a.type_filters = {ItemType::Bug, ItemType::Epic};
         },
         {{"EPIC-1"}, {}, {"BUG-1"}}},
        {"label", [](App& a) { a.label_filters = {"l1"}; }, {{"EPIC-1"}, {"PQ-1"}, {}}},
        {"label_deleted_is_ignored",
         [](App& a) { a.label_filters = {"gone"}; },
         {{"EPIC-1"}, {"PQ-1", "PQ-2", "PQ-3"}, {"BUG-1"}}},
        {"label_deleted_beside_a_known_one",
         [](App& a) {
             // The deleted label is dropped from the filter and "l2" still counts, leaving BUG-1.
             // When no known label remains, as with "gone" alone, the filter has no effect.
             a.label_filters = {"gone", "l2"};
         },
         {{}, {}, {"BUG-1"}}},
        {"sprint_leaves_epics",
         [](App& a) { a.sprint_filters = {"s1"}; },
         {{"EPIC-1"}, {"PQ-1"}, {"BUG-1"}}},
        {"sprint_deleted_is_ignored",
         [](App& a) { a.sprint_filters = {"s9"}; },
         {{"EPIC-1"}, {"PQ-1", "PQ-2", "PQ-3"}, {"BUG-1"}}},
        {"epic_hides_every_bug",
         [](App& a) { a.epic_filters = {"EPIC-1"}; },
         {{"EPIC-1"}, {"PQ-1"}, {}}},
        {"epic_deleted_is_ignored",
         [](App& a) { a.epic_filters = {"EPIC-9"}; },
         {{"EPIC-1"}, {"PQ-1", "PQ-2", "PQ-3"}, {"BUG-1"}}},
        {"channel_hides_items_without_one",
         [](App& a) { a.selected_channel_id = "c1"; },
         {{"EPIC-1"}, {"PQ-1"}, {"BUG-1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = filter_app();
        c.set(app);
        // The result holds pointers to the items in app, so app must stay alive and unchanged
        // until the ids are read.
        const FilteredItems items = filtered_items(app);
        EXPECT_EQ((Shown{ids_of(items.epics), ids_of(items.issues), ids_of(items.bugs)}),
                  c.expected);
    }
}

TEST(ListFilter, SortsEachKindOnlyWhenCriteriaExist) {
    App app = filter_app();
    // Lets the completed items in, so that they are sorted together with the rest.
    app.completion_filter = CompletionFilter::All;
    // Descending titles put "Write docs" first, then "Shipped thing", "Fix LOGIN form" and "Done
    // thing", which is PQ-2, PQ-3, PQ-1, PQ-4. The bugs already stand in that order.
    app.sort_criteria = {{SortField::Title, SortDirection::Descending}};
    const FilteredItems items = filtered_items(app);
    EXPECT_EQ(ids_of(items.issues), (Ids{"PQ-2", "PQ-3", "PQ-1", "PQ-4"}));
    EXPECT_EQ(ids_of(items.epics), (Ids{"EPIC-2", "EPIC-1"}));
    EXPECT_EQ(ids_of(items.bugs), (Ids{"BUG-1", "BUG-2"}));
}

}  // namespace
}  // namespace varnolith::test
