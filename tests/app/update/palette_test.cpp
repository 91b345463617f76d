/*
 * Drives the search palette by sending messages through the fixture's driver, then reads back the
 * app state, the printed line and, near the end, the built view. A query message fills the result
 * list, the highlight moves over those results or over the recent items, and Enter or a click
 * opens the chosen item and puts it at the front of the recent list. Steps within a test share one
 * app, so later ones often rely on the query, recent items or open palette that earlier ones left.
 * Opening the palette clears the query, the results and the highlight.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/message/palette.hpp"
#include "app/message/view_filters.hpp"
#include "app/state/widget_ids.hpp"
#include "element_query.hpp"
#include "items_fixture.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/theme.hpp"
#include "views/shell/app_view.hpp"

namespace varnolith::test {
namespace {

// The helpers reduce results and recent items to ids, so a test can compare a whole list, order
// included, in one expectation.
struct PaletteTest : ItemsProject {
    // The ids and scores the palette holds for the query, best first.
    std::vector<std::pair<std::string, std::uint32_t>> found(std::string query) {
        // The search runs whether or not the palette is open, so scores can be checked without
        // opening it first.
        d.run(msg::SearchQueryChanged{std::move(query)});
        std::vector<std::pair<std::string, std::uint32_t>> hits;
        for (const SearchResult& r : d.app.palette_results)
            hits.emplace_back(work_item_id(r.item), r.score);
        return hits;
    }
    std::vector<std::string> recent_ids() const {
        std::vector<std::string> ids;
        for (const RecentItem& r : d.app.recent_items) ids.push_back(work_item_id(r.item));
        return ids;
    }
    // Chooses an item as a click on its search result does, and returns what was printed.
    std::string choose(const std::string& id) {
        // The capture has to start before the message runs and end right after it. GoogleTest
        // allows one stdout capture at a time, so callers must not hold one of their own around
        // this call.
        testing::internal::CaptureStdout();
        d.run(msg::SearchResultClicked{id});
        return testing::internal::GetCapturedStdout();
    }
    // Empties the three item lists but leaves the recent items, the query and the last results as
    // they are.
    void clear_items() {
        d.app.epics.clear();
        d.app.issues.clear();
        d.app.bugs.clear();
    }
};

// An item's score is the sum over its fields. An id gives 1000 when equal and 500 when it contains
// the query; a title gives 800, 400, or 100 for a loose match; a description gives 200 when it
// contains or equals the query and 50 for a loose match. Labels count for issues alone, 300 when
// equal and 150 when containing, summed per label: "backend" against "backend" and "backend-api"
// gives 300 + 150 = 450.
TEST_F(PaletteTest, ScoresEachFieldOfTheItem) {
    // The loose match walks the query's characters in order through the text and stops at the
    // first one it cannot find further on. For "login" in "lgoin" it finds l and o, then no g
    // after the o, so 2 of 5 is too few, although skipping the g would have reached 4. The rows
    // place the bar between one half, which fails as 2 of 4, and three fifths, which passes as
    // "log" in "a log".
    const struct {
        const char* name;
        ItemType kind;
        std::string id;
        std::string title;
        std::optional<std::string> description;
        std::vector<std::string> labels;
        std::string query;
        std::uint32_t score;  // 0: not found
    } cases[] = {
        {"id equal", ItemType::Issue, "PQ-12", "Other", {}, {}, "pq-12", 1000},
        {"id containing", ItemType::Issue, "PQ-120", "Other", {}, {}, "pq-12", 500},
        {"title equal", ItemType::Issue, "PRO-1", "Login", {}, {}, "login", 800},
        {"title containing", ItemType::Issue, "PRO-1", "Login page", {}, {}, "login", 400},
        {"title loosely, in order", ItemType::Issue, "PRO-1", "log in", {}, {}, "login", 100},
        {"walk stops at the first miss", ItemType::Issue, "PRO-1", "lgoin", {}, {}, "login", 0},
        {"three of five characters", ItemType::Issue, "PRO-1", "a log", {}, {}, "login", 100},
        {"two of five characters", ItemType::Issue, "PRO-1", "a lo", {}, {}, "login", 0},
        {"query upper-cased", ItemType::Epic, "EPIC-1", "login", {}, {}, "LOGIN", 800},
        {"non-ASCII lower-cased", ItemType::Bug, "BUG-1", "ÉCOLE", {}, {}, "école", 800},
        {"query kept untrimmed", ItemType::Issue, "PRO-1", "Login", {}, {}, " login", 0},
        {"description containing",
         ItemType::Bug,
         "BUG-1",
         "Other",
         "the login page",
         {},
         "login",
         200},
        {"description equal", ItemType::Bug, "BUG-1", "Other", "Login", {}, "login", 200},
        {"description loosely", ItemType::Epic, "EPIC-1", "Other", "l o g", {}, "login", 50},
        {"every field adds up",
         ItemType::Issue,
         "LOGIN",
         "Login",
         "login",
         {"login"},
         "login",
         1000 + 800 + 200 + 300},
        {"label equal", ItemType::Issue, "PRO-1", "Other", {}, {"backend"}, "backend", 300},
        {"label containing", ItemType::Issue, "PRO-1", "Other", {}, {"backend"}, "back", 150},
        {"each label counts",
         ItemType::Issue,
         "PRO-1",
         "Other",
         {},
         {"backend", "backend-api"},
         "backend",
         450},
        {"labels of epics ignored",
         ItemType::Epic,
         "EPIC-1",
         "Other",
         {},
         {"backend"},
         "backend",
         0},
        {"labels of bugs ignored", ItemType::Bug, "BUG-1", "Other", {}, {"backend"}, "backend", 0},
        // The loose match needs three bytes, not three characters: "é" alone is two bytes.
        {"two bytes: whole only", ItemType::Issue, "PRO-1", "a-b", {}, {}, "ab", 0},
        {"two characters in three bytes: walked",
         ItemType::Issue,
         "PRO-1",
         "é-a",
         {},
         {},
         "éa",
         100},
        // Two of four characters is below the bar, though four of six bytes would not be.
        {"counts characters, not bytes", ItemType::Issue, "PRO-1", "éé", {}, {}, "éézz", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the previous case's item would stay searchable and could add a second hit.
        clear_items();
        // Labels are filled in for epics and bugs too, so the rows that expect them to be ignored
        // test the search and not a gap in the data.
        const auto fill = [&](auto& item) {
            item.id = c.id;
            item.title = c.title;
            item.description = c.description;
            item.labels = c.labels;
        };
        switch (c.kind) {
            case ItemType::Epic:
                fill(d.app.epics.emplace_back());
                break;
            case ItemType::Issue:
                fill(d.app.issues.emplace_back());
                break;
            case ItemType::Bug:
                fill(d.app.bugs.emplace_back());
                break;
        }
        using Hits = std::vector<std::pair<std::string, std::uint32_t>>;
        // A score of 0 expects an empty list: an item that matches nowhere is left out, not listed
        // with a zero.
        EXPECT_EQ(found(c.query), (c.score ? Hits{{c.id, c.score}} : Hits{}));
    }
}

// The list is built to exceed the limit by three: 1 exact title, 2 epics, 15 issues and 2 bugs
// make the twenty expected entries, and three loose matches at 100 points fall off the end.
// Comparing the whole list checks the score order, the order among ties and the cut together.
TEST_F(PaletteTest, ResultsAreTheBestTwentyAndEqualScoresKeepEpicsIssuesBugsOrder) {
    // Enough ties that an unstable sort would mix them; each list in an order no sort gives.
    std::vector<std::pair<std::string, std::uint32_t>> expected{{"BUG-7", 800}};
    for (const char* id : {"EPIC-9", "EPIC-2"}) {
        add<Epic>(id, "Login page");
        expected.emplace_back(id, 400);
    }
    // Matches nothing, so it must not take up a place between the epics and the issues.
    add<Epic>("EPIC-5", "Unrelated");
    // Found first but scored lowest: past the twenty the palette can reach.
    for (const char* id : {"PRO-1", "PRO-2", "PRO-3"}) add<Issue>(id, "log in");
    // Counting from 16 down to 2 gives the 15 issues that bring the expected list to twenty.
    for (int i = 16; i >= 2; --i) {
        // Multiplying by 7 modulo 23 scatters the numbers without repeats: 16, 15 and 14 give
        // PRO-120, PRO-113 and PRO-106. The remainder is not 0 for these values, and adding 100
        // keeps the ids apart from PRO-1 to PRO-3.
        const std::string id = "PRO-" + std::to_string(100 + i * 7 % 23);
        add<Issue>(id, "Login page");
        expected.emplace_back(id, 400);
    }
    for (const char* id : {"BUG-3", "BUG-1"}) {
        add<Bug>(id, "Login page");
        expected.emplace_back(id, 400);
    }
    // Added last but scored 800 for an equal title, so it has to move ahead of the 400-point
    // entries found before it.
    add<Bug>("BUG-7", "Login");
    EXPECT_EQ(found("login"), expected);
    EXPECT_EQ(d.app.search_query, "login");
}

TEST_F(PaletteTest, BlankQueriesFindNothingAndOfferNoRecentItems) {
    // The title contains a space, so a query of one space would find this item if blank queries
    // were searched like others.
    add<Issue>("PRO-1", "a b");
    choose("PRO-1");
    // The empty query runs first and its Enter closes the palette. The whitespace queries leave it
    // open, and the next pass resets it by opening it again.
    for (const std::string query : {"", " ", "   ", "\t \n"}) {
        SCOPED_TRACE(testing::PrintToString(query));
        d.run(msg::OpenCommandPalette{});
        d.run(msg::SearchQueryChanged{query});
        EXPECT_TRUE(d.app.palette_results.empty());
        // The highlight has nowhere to go in either case: the empty query offers a single recent
        // item, and a whitespace query offers nothing.
        d.run(msg::SelectNextResult{});
        EXPECT_EQ(d.app.palette_selection, 0u);
        d.run(msg::EnterPressed{});
        // Only the empty query offers the recent item, which Enter chooses.
        EXPECT_EQ(d.app.palette_open, !query.empty());
    }
}

TEST_F(PaletteTest, OpeningResetsQuerySelectionAndResults) {
    add<Issue>("PRO-1", "Login");
    add<Issue>("PRO-2", "Login");
    d.run(msg::SearchQueryChanged{"login"});  // typed into the header search
    d.run(msg::SelectNextResult{});
    // The highlight must be off the first row beforehand, or the reset checked below would prove
    // nothing.
    ASSERT_EQ(d.app.palette_selection, 1u);
    d.run(msg::OpenCommandPalette{});
    EXPECT_TRUE(d.app.palette_open);
    EXPECT_EQ(d.app.search_query, "");
    EXPECT_EQ(d.app.palette_selection, 0u);
    EXPECT_TRUE(d.app.palette_results.empty());

    d.run(msg::SearchQueryChanged{"login"});
    d.run(msg::SelectNextResult{});
    // The shorter query still finds both issues, so row 1 would remain valid. The highlight
    // returns to 0 because the query changed, not because the list shrank.
    d.run(msg::SearchQueryChanged{"logi"});
    EXPECT_EQ(d.app.palette_selection, 0u) << "a new query starts at the top";
}

// The last reachable row depends on what is offered: results stop at twenty, so index 19, and
// recent items at five, so index 4, even when more are held.
TEST_F(PaletteTest, HighlightStopsAtTheEndsOfWhatIsOffered) {
    for (int i = 1; i <= 25; ++i) add<Issue>("PRO-" + std::to_string(i), "Login");
    // Seven choices leave seven recent items, two more than the palette offers for an empty query.
    for (int i = 1; i <= 7; ++i) choose("PRO-" + std::to_string(i));
    const struct {
        const char* name;
        std::string query;
        std::size_t last;
    } cases[] = {
        {"25 results, 20 reachable", "login", 19},
        {"7 recent items, 5 offered", "", 4},
        {"one result", "pro-25", 0},
        {"no result", "nothing", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.run(msg::OpenCommandPalette{});
        d.run(msg::SearchQueryChanged{c.query});
        // Moving up from the first row must stay there instead of wrapping round to the last.
        d.run(msg::SelectPreviousResult{});
        EXPECT_EQ(d.app.palette_selection, 0u);
        // Thirty steps outrun the longest list and also tell stopping from wrapping: with 20 rows
        // a wrapping highlight would end on 30 - 20 = 10, not 19.
        for (int i = 0; i < 30; ++i) d.run(msg::SelectNextResult{});
        EXPECT_EQ(d.app.palette_selection, c.last);
        for (int i = 0; i < 30; ++i) d.run(msg::SelectPreviousResult{});
        EXPECT_EQ(d.app.palette_selection, 0u);
    }

    d.app.recent_items.clear();
    // Opening also clears the query, so the palette falls back to the recent list, which is now
    // empty.
    d.run(msg::OpenCommandPalette{});
    d.run(msg::SelectNextResult{});
    EXPECT_EQ(d.app.palette_selection, 0u) << "nothing recent, nothing to move over";
}

// One item of each kind goes through the same click, because the kind decides which folder the
// editor's file path points to.
TEST_F(PaletteTest, ChoosingRecordsPrintsClosesAndOpensTheItemInTheEditor) {
    add<Epic>("EPIC-1", "Epic");
    add<Issue>("PRO-1", "Issue");
    add<Bug>("BUG-1", "Bug");
    const struct {
        std::string id;
        const char* folder;
    } cases[] = {{"EPIC-1", "epics"}, {"PRO-1", "issues"}, {"BUG-1", "bugs"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        d.run(msg::OpenCommandPalette{});
        // Sets the time that the new recent entry has to carry as its chosen_at.
        d.at(1'700'000'100);
        EXPECT_EQ(choose(c.id), "Search selected item: " + c.id + "\n");
        EXPECT_FALSE(d.app.palette_open);
        EXPECT_EQ(d.app.editing_item_id, c.id);
        EXPECT_EQ(d.app.editor_file_path, file(c.folder, c.id));
        // Stops the test before the first entry is read from an empty list.
        ASSERT_FALSE(d.app.recent_items.empty());
        EXPECT_EQ(work_item_id(d.app.recent_items[0].item), c.id);
        EXPECT_EQ(d.app.recent_items[0].chosen_at, d.clock.now());
    }
    // The newest choice comes first, so the list is the reverse of the order of the cases.
    EXPECT_EQ(recent_ids(), (std::vector<std::string>{"BUG-1", "PRO-1", "EPIC-1"}));
}

TEST_F(PaletteTest, RecentItemsHoldOneEntryPerItemAndTheTenNewest) {
    for (int i = 1; i <= 11; ++i) add<Issue>("PRO-" + std::to_string(i), "Title");
    choose("PRO-1");
    choose("PRO-2");
    // Moves the clock on, so an old entry merely shifted to the front would show the wrong time.
    d.at(1'700'000'500);
    choose("PRO-1");
    EXPECT_EQ(recent_ids(), (std::vector<std::string>{"PRO-1", "PRO-2"}));
    EXPECT_EQ(d.app.recent_items[0].chosen_at, d.clock.now()) << "a fresh copy at the front";

    // Nine more choices on top of PRO-1 and PRO-2 make eleven distinct items for ten places.
    // Choosing PRO-1 again had put it ahead of PRO-2, so PRO-2 is the oldest and drops out.
    for (int i = 3; i <= 11; ++i) choose("PRO-" + std::to_string(i));
    ASSERT_EQ(d.app.recent_items.size(), 10u);
    EXPECT_EQ(recent_ids().front(), "PRO-11");
    EXPECT_EQ(recent_ids().back(), "PRO-1") << "the eleventh pushed PRO-2 out";
}

// With an empty query Enter takes its entry from the recent list, and with a query from the
// results. Both use the same highlight index.
TEST_F(PaletteTest, EnterChoosesTheHighlightedEntryOfTheQueryOrOfTheRecentList) {
    add<Issue>("PRO-1", "Alpha");
    add<Issue>("PRO-2", "Beta");
    add<Issue>("PRO-3", "Gamma");
    for (const char* id : {"PRO-1", "PRO-2", "PRO-3"}) choose(id);

    d.run(msg::OpenCommandPalette{});
    d.run(msg::SelectNextResult{});
    d.run(msg::SelectNextResult{});
    // The list reads PRO-3, PRO-2, PRO-1, so two steps already reach PRO-1 and this third one must
    // stay on it.
    d.run(msg::SelectNextResult{});
    // Captured by hand because choose() sends a click, while this checks that Enter prints the
    // same line.
    testing::internal::CaptureStdout();
    d.run(msg::EnterPressed{});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Search selected item: PRO-1\n");
    EXPECT_EQ(recent_ids(), (std::vector<std::string>{"PRO-1", "PRO-3", "PRO-2"}));
    EXPECT_FALSE(d.app.palette_open);
    EXPECT_EQ(d.app.editing_item_id, "PRO-1");

    d.run(msg::OpenCommandPalette{});
    d.run(msg::SearchQueryChanged{"beta"});
    d.run(msg::EnterPressed{});
    EXPECT_EQ(d.app.editing_item_id, "PRO-2") << "the best result, though no view lists it";

    d.run(msg::EnterPressed{});
    EXPECT_EQ(recent_ids().front(), "PRO-2") << "a closed palette takes no Enter";
    // The query still fills the results while the palette is closed, so PRO-3 is there to be
    // taken. Enter must leave the editor on PRO-2.
    d.run(msg::SearchQueryChanged{"gamma"});
    d.run(msg::EnterPressed{});
    EXPECT_EQ(d.app.editing_item_id, "PRO-2");
}

// The wizard takes both keys ahead of the palette, even when the palette is open and holds a
// result that Enter could choose.
TEST_F(PaletteTest, EscapeAndEnterGoToTheWizardWhileItShows) {
    add<Issue>("PRO-1", "Login");
    const auto open_with_query = [&] {
        d.run(msg::OpenCommandPalette{});
        d.run(msg::SearchQueryChanged{"login"});
    };
    const struct {
        const char* name;
        Message key;
        std::uint8_t step;
        std::optional<std::uint8_t> step_after;  // none: the wizard ended
    } cases[] = {
        {"Enter goes to the next step", msg::EnterPressed{}, 4, 5},
        {"Enter on the last step finishes", msg::EnterPressed{}, 5, std::nullopt},
        {"Escape skips", msg::EscapePressed{}, 2, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh onboarding data clears the wizard_completed flag that the previous case may have
        // set.
        d.app.onboarding = OnboardingData{};
        d.app.onboarding_wizard = WizardState{.step = c.step};
        open_with_query();
        d.run(c.key);
        EXPECT_EQ(
            d.app.onboarding_wizard ? std::optional(d.app.onboarding_wizard->step) : std::nullopt,
            c.step_after);
        // Skipping with Escape marks the wizard as completed just as finishing the last step does.
        // Moving from step 4 to 5 does not.
        EXPECT_EQ(d.app.onboarding.wizard_completed, !c.step_after);
        // The key is used up by the wizard: the palette stays open and nothing is chosen or
        // opened.
        EXPECT_TRUE(d.app.palette_open);
        EXPECT_TRUE(d.app.recent_items.empty());
        EXPECT_EQ(d.app.editing_item_id, std::nullopt);
    }

    // The palette is still open from the last case, so with the wizard gone this Escape reaches
    // it.
    d.app.onboarding_wizard.reset();
    d.run(msg::EscapePressed{});
    EXPECT_FALSE(d.app.palette_open);
    EXPECT_EQ(d.app.search_query, "login") << "closing keeps the query and results";
    EXPECT_EQ(d.app.palette_results.size(), 1u);

    open_with_query();
    d.run(msg::EnterPressed{});
    EXPECT_FALSE(d.app.palette_open);
    EXPECT_EQ(recent_ids(), std::vector<std::string>{"PRO-1"});
}

// A recent entry can outlive its item. Choosing it still prints the id and closes the palette, but
// opens nothing and leaves the recent list in its old order.
TEST_F(PaletteTest, ChoosingAnItemGoneSinceClosesAndChangesNothingElse) {
    add<Issue>("PRO-1", "Alpha");
    add<Issue>("PRO-2", "Beta");
    choose("PRO-1");
    choose("PRO-2");
    // Choosing PRO-2 had opened it in the editor. Clearing that makes an unwanted opening visible
    // at the end.
    d.app.editing_item_id.reset();
    d.app.issues.pop_back();  // PRO-2, deleted since it was chosen

    // With no query the highlight rests on the newest recent entry, the deleted PRO-2.
    d.run(msg::OpenCommandPalette{});
    testing::internal::CaptureStdout();
    d.run(msg::EnterPressed{});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Search selected item: PRO-2\n");
    EXPECT_FALSE(d.app.palette_open);
    EXPECT_EQ(recent_ids(), (std::vector<std::string>{"PRO-2", "PRO-1"}));
    EXPECT_EQ(d.app.editing_item_id, std::nullopt);
}

TEST_F(PaletteTest, TabAndShiftTabMoveTheKeyboardFocus) {
    const struct {
        Message message;
        runtime::WidgetOp::Kind kind;
    } cases[] = {{msg::FocusNext{}, runtime::WidgetOp::Kind::FocusNext},
                 {msg::FocusPrevious{}, runtime::WidgetOp::Kind::FocusPrevious}};
    for (const auto& c : cases) {
        // Calls the update function directly instead of the driver, because the thing to check is
        // the task it returns.
        const Task task = app_update(d.app, c.message, d.clock);
        const auto* op = task.as<runtime::WidgetOp>();
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->kind, c.kind);
    }
}

// The palette as a user drives it through what the window shows: the field has the keys when it
// opens, lists what the query finds with the selection marked, and Enter and Escape in the field
// open the marked entry and close the palette.
TEST_F(PaletteTest, TheFieldListsTheFoundItemsAndOpensTheMarkedOne) {
    add<Issue>("PRO-1", "Login page");
    add<Issue>("PRO-2", "Login form");
    add<Bug>("BUG-1", "Crash");
    // Builds the view afresh from the current state, so a tree taken before a message does not
    // show that message's effect.
    const auto shown = [&] { return Tree(app_view(d.app, Date{2026, 12, 17}, d.clock.now())); };
    const auto field = [](const Tree& tree) {
        return input_with_placeholder(tree, "Type a command or search...");
    };
    // The IDs of the listed entries, and the one drawn marked.
    const auto listed = [](const Tree& tree) {
        std::pair<std::vector<std::string>, std::string> out;
        // A palette entry is recognised by its shape: a button with three texts, the kind first
        // and the id second. Other buttons in the window are passed over.
        for (const ui::Node* n : tree.of_kind(ui::Kind::Button)) {
            const auto texts = tree.texts_under(n);
            const bool entry = texts.size() == 3 &&
                               (texts[0] == "Epic" || texts[0] == "Issue" || texts[0] == "Bug");
            if (!entry) continue;
            out.first.push_back(texts[1]);
            const ui::Theme& light = ui::Theme::light();
            // Styles are functions, so two of them are compared by the background they give for
            // the same theme and status.
            const auto fill = [&](const ui::ButtonStyleFn& style) {
                return style(light, ui::ButtonStatus::Active).background;
            };
            if (fill(n->get<ui::ButtonProps>().style) ==
                fill(ui::theme::palette_selected_row_button_style))
                out.second = texts[1];
        }
        return out;
    };
    // Sends the message that the view attached to the field, which ties the handler in the view to
    // the update it triggers. The handler is a pointer to member, so one helper serves both
    // on_submit and on_escape. The ASSERT macros return from the lambda alone, so a failure there
    // does not end the test.
    const auto submit = [&](const Tree& tree, auto handler) {
        const ui::Node* n = field(tree);
        ASSERT_NE(n, nullptr);
        const ui::AnyMessage& m = n->get<ui::TextInputProps>().*handler;
        ASSERT_TRUE(m.has_value());
        d.run(*m.get<Message>());
    };

    d.run(msg::OpenCommandPalette{});
    // Guards the call to back() below, which is undefined on an empty list.
    ASSERT_FALSE(d.runner.effects().empty());
    EXPECT_EQ(std::get<runtime::WidgetOp>(d.runner.effects().back()),
              (runtime::WidgetOp{runtime::WidgetOp::Kind::Focus, std::string(ids::palette_query)}));
    const Tree open = shown();
    const ui::Node* opened = field(open);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->id, ids::palette_query);

    // Both login titles contain the query and score 400, so they keep the order in which they were
    // added, with the first one marked. The crash bug does not match.
    d.run(*typed(field(shown()), "login"));
    EXPECT_FALSE(shown().has_text("Suggestions"));
    EXPECT_EQ(listed(shown()),
              std::make_pair(std::vector<std::string>{"PRO-1", "PRO-2"}, std::string("PRO-1")));
    d.run(msg::SelectNextResult{});
    EXPECT_EQ(listed(shown()).second, "PRO-2");
    submit(shown(), &ui::TextInputProps::on_submit);
    EXPECT_FALSE(d.app.palette_open);
    EXPECT_EQ(d.app.editing_item_id, "PRO-2");

    d.run(msg::OpenCommandPalette{});
    d.run(*typed(field(shown()), "nothing like it"));
    EXPECT_TRUE(shown().has_text("No matching items"));
    EXPECT_TRUE(listed(shown()).first.empty());
    // Typing an empty text brings back the recent list, which holds just PRO-2 from the Enter
    // above.
    d.run(*typed(field(shown()), ""));
    EXPECT_EQ(listed(shown()),
              std::make_pair(std::vector<std::string>{"PRO-2"}, std::string("PRO-2")))
        << "with no query the recent entries carry the mark";
    submit(shown(), &ui::TextInputProps::on_escape);
    EXPECT_FALSE(d.app.palette_open);
}

// Escape closes an open header menu, so the next click reaches what it aims at instead of the
// menu's backdrop; over an open palette it closes the palette first.
TEST_F(PaletteTest, EscapeClosesAnOpenHeaderMenu) {
    // An open menu shows in the view as a button that sends CloseMenus when pressed. Looking for
    // it checks the window itself and not just the flag.
    const auto backdrop = [&] {
        const Tree tree(app_view(d.app, Date{2026, 12, 17}, d.clock.now()));
        for (const ui::Node* n : tree.of_kind(ui::Kind::Button))
            if (pressed(n) == std::optional<Message>(msg::CloseMenus{})) return true;
        return false;
    };
    const struct {
        const char* name;
        bool App::*menu;
        Message open;
    } cases[] = {
        {"new", &App::new_menu_open, msg::ToggleNewMenu{}},
        {"sort", &App::sort_menu_open, msg::ToggleSortMenu{}},
        {"project", &App::project_menu_open, msg::ToggleProjectMenu{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The message toggles, so it opens the menu only from the closed state in which each pass
        // leaves it.
        d.run(c.open);
        ASSERT_TRUE(d.app.*c.menu);
        EXPECT_TRUE(backdrop());
        d.run(msg::EscapePressed{});
        EXPECT_FALSE(d.app.*c.menu);
        EXPECT_FALSE(backdrop());
    }
    d.run(msg::ToggleNewMenu{});
    // Opening the palette does not close the menu, so two layers are open and two Escapes are
    // needed, the palette's first.
    d.run(msg::OpenCommandPalette{});
    d.run(msg::EscapePressed{});
    EXPECT_FALSE(d.app.palette_open);
    EXPECT_TRUE(d.app.new_menu_open) << "one Escape, one layer";
    d.run(msg::EscapePressed{});
    EXPECT_FALSE(d.app.new_menu_open);
}

}  // namespace
}  // namespace varnolith::test
