/*
 * Checks how the workspace divides its room: the narrow threshold, the main area between header
 * and status bar, the two panes of the split screen, and where the item editor and the settings
 * go. Most tests draw workspace_view or app_view from a fixture App and compare the result with
 * views built separately from the same state. The helpers find the divider and the row it stands
 * in, so a pane can be examined alone. Date and time are passed in as fixed values.
 */
#include "views/shell/workspace_view.hpp"

#include <gtest/gtest.h>

#include "app/message/item_editor.hpp"
#include "app/state/widget_ids.hpp"
#include "views/header/header_view.hpp"
#include "views/item_editor/offcanvas.hpp"
#include "views/settings/global_settings_view.hpp"
#include "views/shell/app_view.hpp"
#include "views/shell/narrow_layout.hpp"
#include "views/shell/view_fixtures.hpp"
#include "views/terminals/terminals_panel.hpp"

namespace varnolith {
namespace {

TEST(NarrowWorkspace, BelowOneThousandOfTheWorkspaceWidth) {
    // In split screen the workspace has half the window: 1999 gives 999.5, which is below 1000 and
    // narrow, while 2000 gives exactly 1000 and is not. The limit itself is therefore not narrow.
    const struct {
        const char* name;
        float window_width;
        bool split;
        bool narrow;
    } cases[] = {
        {"split_1999_is_narrow", 1999, true, true},
        {"split_2000_is_not", 2000, true, false},
        {"whole_999_is_narrow", 999, false, true},
        {"whole_1000_is_not", 1000, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_narrow_workspace(c.window_width, c.split), c.narrow);
    }
}

TEST(WorkspaceView, MainAreaShowsTheActiveViewBetweenHeaderAndStatusBar) {
    // One App serves all the rounds, as active_view is the only field that changes.
    App app = test::app_with_project();
    for (ActiveView view : {ActiveView::List, ActiveView::Board, ActiveView::Terminals,
                            ActiveView::Notes, ActiveView::Dashboard}) {
        SCOPED_TRACE(int(view));
        app.active_view = view;
        const test::Tree tree(app_view(app, test::today, test::now));
        // The expected view is built from the same state, so the test fixes which view is shown
        // but not what that view draws.
        EXPECT_TRUE(test::shows(tree, main_view(app, view, test::today, test::now)));
        EXPECT_TRUE(test::shows(tree, header_view(app, false)));
        EXPECT_TRUE(tree.has_text("Request a Feature"));
    }
}

// The upright rules: the divider between the panes is one, while views may draw level ones.
std::size_t upright_rules(const test::Tree& tree) {
    std::size_t n = 0;
    for (const ui::Node* rule : tree.of_kind(ui::Kind::Rule))
        if (!rule->get<ui::RuleProps>().horizontal) ++n;
    return n;
}

// The row of the two panes: the one the divider stands in.
const ui::Node& split_row(const test::Tree& tree) {
    // Returns the first row with a rule as a direct child. Without one the root comes back, so a
    // caller must check the children before indexing them.
    for (const ui::Node* n : tree.of_kind(ui::Kind::Row))
        for (const auto& child : n->children)
            if (child->kind == ui::Kind::Rule) return *n;
    return tree.root();
}

// Which view fills the left pane of a split screen, and whether the editor panel lies over the
// workspace; `left` is built from the same state.
TEST(WorkspaceView, SplitScreenPanesAndTheEditorPanel) {
    // `split_view` picks the left pane in split screen and active_view the whole area otherwise.
    // As active_view is List in all the rows, a Board on the left proves that split_view was used.
    // Terminals as split_view gives the list, because the terminals panel is already on screen in
    // split mode. An id that matches no item, ACME-404, leaves the view as if the editor were
    // closed.
    const struct {
        const char* name;
        bool split;
        ActiveView split_view;
        const char* editing;  // null: nothing open in the editor
        bool editor_in_left_pane;
        bool editor_layer;
        ActiveView left;
    } cases[] = {
        {"board_beside_terminals", true, ActiveView::Board, nullptr, false, false,
         ActiveView::Board},
        {"terminals_choice_shows_the_list", true, ActiveView::Terminals, nullptr, false, false,
         ActiveView::List},
        {"editor_replaces_the_left_pane", true, ActiveView::Board, "ACME-1", true, false,
         ActiveView::Board},
        {"unknown_item_keeps_the_left_view", true, ActiveView::Flows, "ACME-404", false, false,
         ActiveView::Flows},
        {"editor_over_the_whole_workspace", false, ActiveView::Board, "ACME-1", false, true,
         ActiveView::List},
        {"unknown_item_draws_no_panel", false, ActiveView::Board, "ACME-404", false, false,
         ActiveView::List},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = test::app_with_project();
        app.active_view = ActiveView::List;
        app.split_screen_enabled = c.split;
        app.split_view = c.split_view;
        // With null the field keeps its default, which is the state with no item open.
        if (c.editing) app.editing_item_id = c.editing;
        const auto workspace = workspace_view(app, test::today, test::now);
        const test::Tree tree(workspace);

        EXPECT_EQ(upright_rules(tree), c.split ? 1u : 0u);
        if (c.split) {
            EXPECT_TRUE(test::shows(tree, terminals_panel(app)));
            const ui::Node& row = split_row(tree);
            // Pane, divider, pane. The equal portions checked next give both panes the same width.
            ASSERT_EQ(row.children.size(), 3u);
            EXPECT_EQ(row.children[0]->width, ui::FillPortion(1));
            EXPECT_EQ(row.children[2]->width, ui::FillPortion(1));
            // A tree of the left pane alone, so that texts in the other pane cannot satisfy the
            // checks.
            const test::Tree left(ui::Element<Message>(row.children[0]));
            // The fixture holds ACME-1, so the lookup succeeds in every case, also where the
            // edited id is unknown. There the panel for ACME-1 must be missing from the pane.
            const auto item = find_work_item(app, "ACME-1");
            EXPECT_EQ(test::shows(left, offcanvas_view(app, *item, app.split_screen_enabled)),
                      c.editor_in_left_pane);
            // When the editor has taken the pane, the view chosen by split_view is not expected in
            // it.
            if (!c.editor_in_left_pane) {
                EXPECT_TRUE(test::shows(left, main_view(app, c.left, test::today, test::now)));
            }
        } else {
            EXPECT_TRUE(test::shows(tree, main_view(app, c.left, test::today, test::now)));
        }
        // The editor's slot is there either way, empty when the editor is not over the page.
        ASSERT_EQ(workspace.node().kind, ui::Kind::Stack);
        // The editor's slot is the last child of the stack, over the workspace. In split screen it
        // is empty even while an item is edited, because the panel is then inside the left pane.
        const ui::Node& editor_slot = *workspace.node().children.back();
        EXPECT_EQ(editor_slot.key, "editor");
        EXPECT_EQ(editor_slot.kind != ui::Kind::Space, c.editor_layer);
    }
}

TEST(WorkspaceView, SettingsTakeTheMainAreaAlsoInSplitScreen) {
    App app = test::app_with_project();
    app.split_screen_enabled = true;
    // Set together with split screen, so the test shows that settings win: both panes go, and with
    // them the terminals panel and the divider.
    app.settings_open = true;
    const test::Tree tree(app_view(app, test::today, test::now));
    EXPECT_TRUE(test::shows(tree, global_settings_view(app)));
    EXPECT_FALSE(test::shows(tree, terminals_panel(app)));
    EXPECT_TRUE(tree.of_kind(ui::Kind::Rule).empty());
}

// The editor closes from its dimmed backdrop over the workspace; in the split pane there is none.
TEST(WorkspaceView, TheEditorHasABackdropOnlyOverTheWorkspace) {
    for (bool split : {false, true}) {
        SCOPED_TRACE(split);
        App app = test::app_with_project();
        app.split_screen_enabled = split;
        app.editing_item_id = "ACME-1";
        const test::Tree tree(app_view(app, test::today, test::now));
        // Proves that the editor is drawn in both modes, so finding no backdrop in split screen
        // does not come from a missing editor.
        EXPECT_NE(tree.with_id(ids::offcanvas_content), nullptr);
        std::size_t backdrops = 0;
        // The order of the conditions matters: pressed(b) may be empty and is tested before its
        // message is read.
        for (const ui::Node* b : tree.of_kind(ui::Kind::Button))
            if (tree.texts_under(b) == std::vector<std::string>{""} && test::pressed(b) &&
                test::pressed(b)->get_if<msg::CloseItemEditor>())
                ++backdrops;
        EXPECT_EQ(backdrops, split ? 0u : 1u);
    }
}

// The time of the pass reaches the dashboard, in either pane: its refresh time is counted from it.
TEST(WorkspaceView, TheDashboardCountsItsRefreshTimeFromThePass) {
    for (bool split : {false, true}) {
        SCOPED_TRACE(split);
        App app = test::app_with_project();
        app.split_screen_enabled = split;
        // Both fields are set because split screen reads split_view and the whole workspace
        // active_view; the same state then shows the dashboard in either mode.
        app.active_view = app.split_view = ActiveView::Dashboard;
        // 2 * 3600 is 7200 seconds before the fixed `now`, which has to read as "2 hr ago".
        // Counting from the machine's clock instead would make the text depend on the day the test
        // runs.
        app.dashboard_refreshed_at = Timestamp{test::now.seconds - 2 * 3600, 0};
        EXPECT_TRUE(test::Tree(app_view(app, test::today, test::now)).has_text("2 hr ago"));
    }
}

}  // namespace
}  // namespace varnolith
