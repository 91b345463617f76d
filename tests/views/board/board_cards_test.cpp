/*
 * Checks the board's rules without rendering anything: which columns exist, which cards each holds
 * and in what order, and the colour and progress text that go with them. Most tests are tables
 * whose rows change a fresh board_app through a small function and compare the resulting ids, so
 * order matters as much as content. The listed and unlisted statuses are computed by separate
 * functions, and together they decide where an item can appear.
 */
#include "views/board/board_cards.hpp"

#include <gtest/gtest.h>

#include "board_fixture.hpp"
#include "style_text.hpp"

namespace varnolith::test {
namespace {

// The order of the flags differs from that of Status itself: here shown comes before completed, in
// the struct completed comes before shown.
Status status(std::string id, std::uint32_t order, bool shown = true, bool completed = false) {
    return Status{id, id + " name", completed, shown, order};
}

std::vector<std::string> ids_of(const std::vector<Status>& statuses) {
    std::vector<std::string> ids;
    for (const Status& s : statuses) ids.push_back(s.id);
    return ids;
}

std::vector<std::string> ids_of(const std::vector<BoardCard>& cards) {
    std::vector<std::string> ids;
    for (const BoardCard& c : cards) ids.push_back(c.id);
    return ids;
}

// A project's own list is used only if it exists and the project does not inherit; otherwise the
// global list applies. In the own list "hidden" is left out although its order is 0, and "b" stays
// before "c" because both have order 2 and the sort is stable.
TEST(BoardStatuses, ComeFromTheListInForceShownOnesByOrderStably) {
    const std::vector<Status> global = {status("g1", 1), status("g0", 0)};
    const std::vector<Status> own = {status("b", 2), status("hidden", 0, false), status("a", 1),
                                     status("c", 2), status("first", 0)};
    const struct {
        const char* name;
        bool project;
        bool inherit;
        bool own_list;
        Ids expected;
    } cases[] = {
        {"no_project", false, false, true, {"g0", "g1"}},
        {"inheriting_project_with_own_list", true, true, true, {"g0", "g1"}},
        {"project_without_own_list", true, false, false, {"g0", "g1"}},
        {"project_with_own_list", true, false, true, {"first", "a", "b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        app.global_statuses.statuses = global;
        // The first case asks for an own list too, but without a project there is nowhere to put
        // it.
        if (c.project) {
            app.project.emplace();
            app.project->settings.inherit_statuses = c.inherit;
            // Left unset, the optional list makes the board fall back to the global one even
            // though inheriting is off.
            if (c.own_list) {
                app.project->settings.statuses.emplace();
                app.project->settings.statuses->statuses = own;
            }
        }
        EXPECT_EQ(ids_of(board_statuses(app)), c.expected);
    }
}

// A status the list lacks would leave its items on no column: each gets one of its own, after the
// list's, by first use, while one of its cards passes the filters.
TEST(BoardStatuses, UnlistedOnesGetColumnsOfTheirOwn) {
    const struct {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing.
        void (*set)(App&);
        Ids expected;
    } cases[] = {
        {"every_status_listed", [](App&) {}, {}},
        {"by_first_use_issues_before_bugs",
         [](App& a) {
             // Issues are read first, giving "qa" and then "in_progress"; the bugs add the empty
             // status, and the second "qa" adds nothing. The underscore matters here: the list has
             // only "in-progress".
             a.issues[1].workflow.status = "qa";
             a.issues[2].workflow.status = "in_progress";
             a.bugs[0].workflow.status = "";
             a.bugs[1].workflow.status = "qa";
         },
         {"qa", "in_progress", ""}},
        {"a_listed_status_hidden_from_the_board_stays_hidden",
         [](App& a) { a.global_statuses.statuses[1].show_on_board = false; },
         {}},
        {"only_where_a_card_passes_the_filters",
         [](App& a) {
             // Both statuses are unlisted, but "login" matches only the title "Login form", so
             // "later" gets no column.
             a.issues[0].workflow.status = "qa";
             a.issues[1].workflow.status = "later";
             a.search_query = "login";
         },
         {"qa"}},
        {"completed_as_the_list_counts_it",
         [](App& a) { a.issues[0].workflow.status = "closed"; },
         {}},
        {"completed_shown_with_every_item",
         [](App& a) {
             // "closed" counts as completed without being in the list, so the default filter hides
             // its card, and with it the column. Showing all items brings both back.
             a.issues[0].workflow.status = "closed";
             a.completion_filter = CompletionFilter::All;
         },
         {"closed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for every case, so that one case's changes cannot reach the next.
        App app = board_app();
        c.set(app);
        EXPECT_EQ(ids_of(unlisted_board_statuses(app)), c.expected);
    }
    App app = board_app();
    app.issues[2].workflow.status = "in_progress";
    app.bugs[0].workflow.status = "";
    // Compares whole values, not just ids: the column is open, shown and of order 0, and its name
    // tells an unknown status from an empty one.
    EXPECT_EQ(unlisted_board_statuses(app),
              (std::vector<Status>{{"in_progress", "Unknown status: in_progress", false, true, 0},
                                   {"", "No Status", false, true, 0}}));
}

// The column is passed as a Status value, and its id must equal the item's status exactly, case
// and separator included. The filters then narrow the cards, and the rest is sorted by position:
// BUG-2 at 0, PQ-2 at 1, PQ-1 at 2.
TEST(BoardColumnCards, CollectByExactStatusAndEveryFilter) {
    const Status todo = status("todo", 0);
    const Status in_progress = status("in-progress", 1);
    // Marked completed, so the default filter leaves this column empty though PQ-4 is in it.
    const Status done = status("done", 2, true, true);
    const struct {
        const char* name;
        void (*set)(App&);
        Status column;
        Ids expected;
    } cases[] = {
        // By position, issues before bugs at an equal one.
        {"todo_by_position", [](App&) {}, todo, {"BUG-2", "PQ-2", "PQ-1"}},
        {"equal_positions_issue_first", [](App&) {}, in_progress, {"PQ-3", "BUG-1"}},
        {"status_case_matters",
         [](App& a) { a.issues[2].workflow.status = "In-Progress"; },
         in_progress,
         {"BUG-1"}},
        {"status_underscore_is_its_own_column",
         [](App& a) { a.issues[2].workflow.status = "in_progress"; },
         in_progress,
         {"BUG-1"}},
        {"search_title_any_case", [](App& a) { a.search_query = "LOGIN"; }, todo, {"PQ-1"}},
        {"search_not_the_id", [](App& a) { a.search_query = "pq-2"; }, todo, {}},
        {"kind_filter", [](App& a) { a.type_filters = {ItemType::Bug}; }, todo, {"BUG-2"}},
        {"label_filter_needs_a_label",
         [](App& a) {
             // One matching label is enough: PQ-1 carries only l1. The other cards of the column
             // have no label and drop out.
             a.label_filters = {"l1", "l2"};
         },
         todo,
         {"PQ-1"}},
        {"label_filter_no_item_carries", [](App& a) { a.label_filters = {"gone"}; }, todo, {}},
        {"sprint_filter", [](App& a) { a.sprint_filters = {"s1"}; }, todo, {"PQ-1"}},
        {"channel_needs_a_channel", [](App& a) { a.selected_channel_id = "c2"; }, todo, {"PQ-2"}},
        {"outstanding_empties_a_completed_column", [](App&) {}, done, {}},
        {"completed_empties_an_open_column",
         [](App& a) { a.completion_filter = CompletionFilter::Completed; },
         todo,
         {}},
        {"completed_fills_a_completed_column",
         [](App& a) { a.completion_filter = CompletionFilter::Completed; },
         done,
         {"PQ-4"}},
        {"all_fills_every_column",
         [](App& a) { a.completion_filter = CompletionFilter::All; },
         done,
         {"PQ-4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = board_app();
        c.set(app);
        EXPECT_EQ(ids_of(board_column_cards(app, c.column)), c.expected);
    }
}

TEST(BoardColumnCards, CopyWhatTheCardShows) {
    App app = board_app();
    app.issues[0].scheduling.estimated_effort = EstimatedEffort::Large;
    app.issues[0].people.assignee_id = "emile";
    app.issues[0].scheduling.due_date = Date{2027, 3, 2};
    const auto cards = board_column_cards(app, status("todo", 0));
    // Guards the fixed indexes below; PQ-1 has the highest position in the column and so comes
    // last.
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0].kind, ItemType::Bug);
    const BoardCard& login = cards[2];
    EXPECT_EQ(login.kind, ItemType::Issue);
    EXPECT_EQ(login.title, "Login form");
    EXPECT_EQ(login.effort, EstimatedEffort::Large);
    // The card keeps the reference as the item stores it. Finding the person behind it is left to
    // the view.
    EXPECT_EQ(login.assignee_id, "emile");
    EXPECT_EQ(login.due_date, (Date{2027, 3, 2}));
    EXPECT_EQ(login.labels, Ids{"l1"});
}

// The id is matched with underscores read as dashes but with its case kept, so "in_progress" gets
// the colour of "in-progress" while "Done" gets the fallback.
TEST(BoardStatusColour, KnownIdsWithDashesElseGreyBlue) {
    const struct {
        const char* id;
        const char* colour;
    } cases[] = {
        {"todo", "#F59E0B"},   {"in-progress", "#3B82F6"}, {"in_progress", "#3B82F6"},
        {"review", "#8B5CF6"}, {"done", "#22C55E"},        {"backlog", "#6B7280"},
        {"Done", "#808099"},   {"blocked", "#808099"},     {"", "#808099"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(colour_text(board_status_colour(c.id)), c.colour);
    }
}

// Up to 50 bytes stay whole; 51 become 47 and three dots, again 50. The arrow in front is not
// counted. Unlike the columns, this text treats "in_progress" and "in-progress" alike, though
// capitals still make another status.
TEST(BoardProgressText, ShownForItemsInProgressAndCutPastFiftyBytes) {
    const std::string fifty(50, 'p');
    // "é" is two bytes: the one at bytes 46 and 47 would be split by a cut at 47.
    const std::string split = std::string(46, 'a') + "é" + std::string(10, 'b');
    const struct {
        const char* name;
        std::string status;
        std::optional<std::string> progress;
        std::optional<std::string> expected;
    } cases[] = {
        {"fifty_bytes_whole", "in-progress", fifty, "→ " + fifty},
        {"fifty_one_bytes_cut", "in-progress", fifty + "q", "→ " + std::string(47, 'p') + "..."},
        {"split_character_dropped", "in-progress", split, "→ " + std::string(46, 'a') + "..."},
        {"underscore_status", "in_progress", "half", "→ half"},
        {"capitals_are_another_status", "IN-PROGRESS", "half", std::nullopt},
        {"other_status", "todo", "half", std::nullopt},
        {"no_progress", "in-progress", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only status and progress are set, as the text must depend on nothing else.
        BoardCard card;
        card.status = c.status;
        card.progress = c.progress;
        EXPECT_EQ(board_progress_text(card), c.expected);
    }
}

}  // namespace
}  // namespace varnolith::test
