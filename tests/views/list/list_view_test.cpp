/*
 * Builds small App states by hand, renders list_view on them and checks the texts shown and the
 * messages that presses and pointer events would send. Most tests start from view_app, change one
 * or two settings such as grouping, filter or width, and wrap the result in a Tree for querying.
 * No message is ever applied to the App: a test compares the message a control carries, and the
 * next state is set up directly instead. Expected counts and headers therefore depend on the exact
 * records in view_app, so a change there can shift several tests at once.
 */
#include "views/list/list_view.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/message/item_editor.hpp"
#include "app/message/item_status.hpp"
#include "app/message/project_settings.hpp"
#include "app/message/view_filters.hpp"
#include "element_query.hpp"
#include "list_fixtures.hpp"
#include "style_text.hpp"
#include "ui/theme/button_styles.hpp"

namespace varnolith::test {
namespace {

// Passed to every list_view call so that results do not depend on the real clock. It falls after
// the end of sprint Old (1 February) and before the start of Zeta (5 March).
constexpr Date view_today{2027, 3, 1};

// An epic with two issues, one loose issue, a bug, two sprints; every group open.
App view_app() {
    // Each record is placed to land in a different group: PQ-1 and PQ-2 belong to the epic, PQ-3
    // and BUG-1 to none, and only PQ-1 and PQ-3 have a sprint.
    App app;
    app.labels = {make_label("l1", "UI"), make_label("l2", "API"), make_label("l3", "Perf")};
    Sprint zeta = make_sprint("s1", "Zeta");
    zeta.start_date = Date{2027, 3, 5};
    zeta.end_date = Date{2027, 3, 19};
    Sprint old = make_sprint("s2", "Old", false);
    // Old gets an end but no start, so the header test can check a half-open range, shown as "- 01
    // Feb".
    old.end_date = Date{2027, 2, 1};
    app.sprints = {zeta, old};
    app.epics = {make_epic("EPIC-1", "Auth", "in_review")};
    app.epics[0].workflow.priority = Priority::High;
    // "gone" matches no label in the app. Of the three known ones the header shows UI and folds
    // API and Perf into "+2"; counting the unknown id would give "+3".
    app.epics[0].labels = {"l1", "gone", "l2", "l3"};
    app.issues = {make_issue("PQ-1", "Login form", "todo"), make_issue("PQ-2", "Tokens", "review"),
                  make_issue("PQ-3", "Loose end", "backlog")};
    app.issues[0].relationships.epic_id = "EPIC-1";
    app.issues[1].relationships.epic_id = "EPIC-1";
    app.issues[0].relationships.sprint_id = "s1";
    app.issues[2].relationships.sprint_id = "s2";
    app.issues[0].workflow.priority = Priority::Critical;
    app.bugs = {make_bug("BUG-1", "Crash", "confirmed")};
    // Epic groups start closed, so both are opened here: EPIC-1 and the "No Epic" group. Status
    // and sprint groups show their rows without an entry in this set.
    app.expanded_list_groups = {"EPIC-1", ""};
    return app;
}

// Looks up each text separately, so order and repeats in the list are not checked, and an empty
// list passes.
bool has_all(const Tree& tree, const std::vector<std::string>& texts) {
    return std::all_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return tree.has_text(t); });
}

// The search text and the Completed filter would both exclude items, yet with nothing stored the
// advice to adjust filters must not appear.
TEST(ListView, AProjectWithoutItemsShowsTheEmptyStateWhateverTheFilters) {
    App app;
    app.search_query = "anything";
    app.completion_filter = CompletionFilter::Completed;
    const Tree tree(list_view(app, view_today));
    EXPECT_TRUE(tree.has_text("Click column headers to sort your tasks"));
    EXPECT_FALSE(tree.has_text("Try adjusting your filters"));
}

// The query matches no title in view_app, so the completion filter only chooses the wording.
// Comparing the full text list also proves that no group header or column caption is left over.
TEST(ListView, NothingMatchingNamesTheCompletionFilter) {
    const struct {
        CompletionFilter filter;
        const char* title;
    } cases[] = {
        {CompletionFilter::Outstanding, "No outstanding items"},
        {CompletionFilter::Completed, "No completed items"},
        {CompletionFilter::All, "No items found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        App app = view_app();
        app.search_query = "no title holds this";
        app.completion_filter = c.filter;
        const Tree tree(list_view(app, view_today));
        EXPECT_EQ(tree.texts(), (std::vector<std::string>{c.title, "Try adjusting your filters"}));
    }
}

TEST(ListView, EachGroupingsHeaders) {
    const struct {
        const char* name;
        GroupBy group_by;
        std::vector<std::string> headers;
        std::vector<std::string> absent;
    } cases[] = {
        {"epic",
         GroupBy::Epic,
         {"▼", "Auth", "(2)", "—", "in_review", "High", "UI", "+2", "View", "No Epic", "(2)"},
         {"API", "Perf"}},
        {"status",
         GroupBy::Status,
         {"Backlog", "(1)", "To Do", "(2)", "Review", "(1)"},
         {"Auth", "In Progress", "Done"}},
        {"priority", GroupBy::Priority, {"Critical", "(1)", "High", "No Priority", "(3)"}, {"Low"}},
        {"sprint",
         GroupBy::Sprint,
         {"Zeta", "Active", "05 Mar - 19 Mar", "Old", "Inactive", "- 01 Feb", "No Sprint", "(3)"},
         {}},
        {"none", GroupBy::None, {"[EPIC-1]", "[BUG-1]"}, {"No Epic", "No Sprint", "Channel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = view_app();
        app.group_by = c.group_by;
        const Tree tree(list_view(app, view_today));
        EXPECT_TRUE(has_all(tree, c.headers));
        for (const auto& text : c.absent) EXPECT_FALSE(tree.has_text(text)) << text;
    }
}

TEST(ListView, EpicHeadersToggleTheirGroupAndOpenTheEpic) {
    App app = view_app();
    // Leaves only the "No Epic" group open, so one render shows both a closed group (PQ-1 hidden)
    // and an open one (PQ-3 visible).
    app.expanded_list_groups = {""};
    const Tree tree(list_view(app, view_today));
    EXPECT_TRUE(tree.has_text("▶"));
    EXPECT_FALSE(tree.has_text("[PQ-1]"));  // closed: its rows are not shown
    EXPECT_TRUE(tree.has_text("[PQ-3]"));
    EXPECT_EQ(pressed(tree, "Auth"), Message{msg::ToggleListGroupCollapsed{"EPIC-1"}});
    EXPECT_EQ(pressed(tree, "View"), Message{msg::OpenItem{.item_id = "EPIC-1"}});
    EXPECT_EQ(pressed(tree, "No Epic"), Message{msg::ToggleListGroupCollapsed{""}});
}

// An issue whose epic, sprint or status names nothing known still shows, under a header that
// names what it gave; that header takes no drops, which would spread the unknown id.
TEST(ListView, AnItemNamingUnknownRecordsShowsUnderAHeaderOfItsOwn) {
    const struct {
        GroupBy group_by;
        const char* header;
    } cases[] = {
        {GroupBy::Epic, "Unknown epic: EPIC-404"},
        {GroupBy::Status, "Unknown status: in_progres"},
        {GroupBy::Sprint, "Unknown sprint: s-404"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        App app = view_app();
        // All three references are unknown at once, but each grouping looks only at its own, so
        // one issue serves every case.
        Issue lost = make_issue("PQ-9", "Lost", "in_progres");
        lost.relationships.epic_id = "EPIC-404";
        lost.relationships.sprint_id = "s-404";
        app.issues.push_back(lost);
        // Needed for the epic case alone: without it the header would show but the row of PQ-9
        // would stay hidden.
        app.expanded_list_groups.insert("EPIC-404");
        app.group_by = c.group_by;
        const Tree tree(list_view(app, view_today));
        EXPECT_TRUE(tree.has_text(c.header));
        EXPECT_TRUE(tree.has_text("[PQ-9]"));
        // Drop targets are mouse areas, so the header's text must not occur beneath any of them.
        for (const ui::Node* n : tree.of_kind(ui::Kind::MouseArea)) {
            const auto inside = tree.texts_under(n);
            EXPECT_EQ(std::find(inside.begin(), inside.end(), c.header), inside.end());
        }
    }
    // The same unknown epic without an entry in the expanded set: the header still toggles its
    // group, and the message carries the unknown id as the key.
    App app = view_app();
    app.issues[2].relationships.epic_id = "EPIC-404";
    const Tree tree(list_view(app, view_today));
    EXPECT_FALSE(tree.has_text("[PQ-3]"));  // closed, as every epic group starts
    EXPECT_EQ(pressed(tree, "Unknown epic: EPIC-404"),
              Message{msg::ToggleListGroupCollapsed{"EPIC-404"}});
}

TEST(ListView, StatusAndPrioritySectionsAreDropAreas) {
    const struct {
        GroupBy group_by;
        msg::DragOverListGroup first;
    } cases[] = {
        {GroupBy::Status, {"backlog", GroupDropField::Status}},
        {GroupBy::Priority, {"critical", GroupDropField::Priority}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first.key);
        App app = view_app();
        app.group_by = c.group_by;
        const Tree tree(list_view(app, view_today));
        const ui::Node* area = nullptr;
        // Keeps the first area that reacts to the pointer entering, which belongs to the first
        // section: backlog by status, critical by priority.
        for (const ui::Node* n : tree.of_kind(ui::Kind::MouseArea))
            if (n->get<ui::MouseAreaProps>().on_enter.has_value() && !area) area = n;
        ASSERT_NE(area, nullptr);
        const auto& props = area->get<ui::MouseAreaProps>();
        // Entering names the section and the field a drop would change; leaving and releasing
        // carry no section, so the drop target has to be remembered from the enter message.
        EXPECT_EQ(*props.on_enter.get<Message>(), Message{c.first});
        EXPECT_EQ(*props.on_exit.get<Message>(), Message{msg::DragLeave{}});
        EXPECT_EQ(*props.on_release.get<Message>(), Message{msg::DragDrop{}});
        // One area holds the section's header and all its rows.
        const auto inside = tree.texts_under(area);
        EXPECT_EQ(inside.front(), c.group_by == GroupBy::Status ? "" : "●");
    }
}

// Split screen halves the width available to the list: 1600 gives 800 and loses the captions, 1900
// gives 950 and keeps them. With 899 also too narrow, the limit lies above 899 and at or below
// 950. Rows stay in every case.
TEST(ListView, NarrowListsDropTheColumnCaptions) {
    const struct {
        const char* name;
        float width;
        bool split;
        bool captions;
    } cases[] = {
        {"wide", 1200, false, true},
        {"split_1600_is_800", 1600, true, false},
        {"split_1900_is_950", 1900, true, true},
        {"just_narrow", 899, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = view_app();
        app.window_width = c.width;
        app.split_screen_enabled = c.split;
        const Tree tree(list_view(app, view_today));
        EXPECT_EQ(tree.has_text("Priority"), c.captions);
        EXPECT_EQ(tree.has_text("Channel"), c.captions);
        EXPECT_TRUE(tree.has_text("[PQ-1]"));
    }
}

TEST(ListView, OnlyTheDraggedCardTakesTheDraggedLook) {
    App app = view_app();
    app.drag = DragState{.item_id = "PQ-1", .source = "", .source_index = 0, .target = {}};
    const Tree tree(list_view(app, view_today));
    // A button's style is a function of theme and status, so it is called with fixed arguments and
    // turned into text that can be compared with the expected theme function's result.
    const auto look = [&](const char* id) {
        const ui::Node* card = tree.button_with_text(id);
        return describe(
            card->get<ui::ButtonProps>().style(ui::Theme::light(), ui::ButtonStatus::Active));
    };
    EXPECT_EQ(look("[PQ-1]"), describe(ui::theme::dragged_card_button_style(
                                  ui::Theme::light(), ui::ButtonStatus::Active)));
    EXPECT_EQ(look("[PQ-2]"), describe(ui::theme::item_card_button_style(
                                  ui::Theme::light(), ui::ButtonStatus::Active)));
}

}  // namespace
}  // namespace varnolith::test
