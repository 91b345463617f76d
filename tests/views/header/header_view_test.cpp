/*
 * Renders header_view from an App made by header_app and checks the result through Tree queries:
 * labels, messages, button styles, layout and text sizes. The second argument of header_view
 * chooses the narrow layout; the tests pass false except where that layout is the subject.
 * left_cluster and button_look give the tests a common way to reach the left-hand controls and to
 * turn a button's resting style into comparable text.
 */
#include "views/header/header_view.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message/channels.hpp"
#include "app/message/dashboard.hpp"
#include "app/message/invalid_files.hpp"
#include "app/message/palette.hpp"
#include "app/message/view_filters.hpp"
#include "element_query.hpp"
#include "style_text.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/theme.hpp"
#include "views/header/header_fixture.hpp"

namespace varnolith::test {
namespace {

// The row of dashboard button, project button, channel selector and badge slot.
const ui::Node& left_cluster(const Tree& tree) {
    // Finds the row through its project button, which carries the project name set by header_app;
    // a test that renames the project cannot use this helper. The search then looks for the node
    // that has this button as a direct child.
    const ui::Node* project = tree.button_with_text("Apollo");
    for (const ui::Node* n : tree.nodes())
        for (const ui::NodePtr& c : n->children)
            if (c.get() == project) return *n;
    // ADD_FAILURE records the failure without leaving the function, so the root is returned to
    // give the caller a valid reference. Either way the reference points into the tree and must
    // not outlive it.
    ADD_FAILURE() << "no project button";
    return tree.root();
}

std::string button_look(const ui::Node* button, ui::ThemeKind theme) {
    return describe(
        button->get<ui::ButtonProps>().style(ui::Theme::of(theme), ui::ButtonStatus::Active));
}

TEST(HeaderView, ChannelLabelNamesTheSelectedChannel) {
    const struct {
        const char* name;
        std::optional<std::string> selected;
        const char* label;
    } cases[] = {{"none_selected", std::nullopt, "All"},
                 {"known", std::string("web"), "Web Team"},
                 {"matches_no_channel", std::string("gone"), "Unknown"},
                 {"matches_bytewise_only", std::string("Web"), "Unknown"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = header_app();
        app.selected_channel_id = c.selected;
        Tree tree(header_view(app, false));
        // The button is found by its fixed caption, and then all its texts are compared, so the
        // name in the middle can vary from case to case.
        EXPECT_EQ(tree.texts_under(tree.button_with_text("Channel:")),
                  (std::vector<std::string>{"Channel:", c.label, "▾"}));
    }
}

TEST(HeaderView, ControlsSendTheirMessages) {
    App app = header_app();
    // The badge exists only while there are invalid files, so one is added to make "1 invalid"
    // pressable. Its content does not matter here, just the count.
    app.invalid_files.resize(1);
    Tree tree(header_view(app, false));
    // Tab captions do not all match the view names: "Flow" selects Flows and "Agents" selects
    // Terminals. Split screen is left off here, as the Agents tab is missing there.
    const struct {
        const char* text;
        Message expected;
    } cases[] = {
        {"Apollo", msg::ToggleProjectMenu{}},
        {"Channel:", msg::OpenChannelMenu{}},
        {"1 invalid", msg::ShowInvalidFiles{}},
        {"Ctrl+K", msg::OpenCommandPalette{}},
        {"New", msg::ToggleNewMenu{}},
        {"List", msg::SelectViewTab{ActiveView::List}},
        {"Board", msg::SelectViewTab{ActiveView::Board}},
        {"Flow", msg::SelectViewTab{ActiveView::Flows}},
        {"Knowledge", msg::SelectViewTab{ActiveView::Knowledge}},
        {"Notes", msg::SelectViewTab{ActiveView::Notes}},
        {"Files", msg::SelectViewTab{ActiveView::Files}},
        {"Agent Tasks", msg::SelectViewTab{ActiveView::AgentTasks}},
        {"Agents", msg::SelectViewTab{ActiveView::Terminals}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(pressed(tree, c.text), c.expected);
    }
}

TEST(HeaderView, InvalidFilesBadgeOrItsEmptySlot) {
    App app = header_app();
    {
        SCOPED_TRACE("no_invalid_files");
        Tree tree(header_view(app, false));
        const ui::Node& cluster = left_cluster(tree);
        // The row has four children with or without a badge. When there is nothing to report, a
        // space of width 0 takes the last place, so the number of children stays the same.
        ASSERT_EQ(cluster.children.size(), 4u);
        EXPECT_EQ(cluster.spacing, 8);
        EXPECT_EQ(cluster.children[3]->kind, ui::Kind::Space);
        EXPECT_EQ(cluster.children[3]->width, ui::Fixed(0));
        EXPECT_FALSE(tree.has_text("⚠"));
    }
    {
        SCOPED_TRACE("three_invalid_files");
        app.invalid_files.resize(3);
        Tree tree(header_view(app, false));
        const ui::Node& cluster = left_cluster(tree);
        ASSERT_EQ(cluster.children.size(), 4u);
        EXPECT_EQ(tree.texts_under(cluster.children[3].get()),
                  (std::vector<std::string>{"⚠", "3 invalid"}));
        const ui::Node* badge = tree.button_with_text("3 invalid");
        // The same tree serves both themes because the colours are worked out when the style
        // function is called, not when the view is built.
        EXPECT_EQ(button_look(badge, light), "fill #DEB0AF text #000000 r4");
        EXPECT_EQ(button_look(badge, dark), "fill #9C3836 text #FFFFFF r4");
    }
}

TEST(InvalidBadgeButtonStyle, SameLookInEveryStatus) {
    // Calls the style function directly, since button_look covers the resting status alone. The
    // badge gives no hover, press or disabled feedback.
    for (ui::ButtonStatus status : {ui::ButtonStatus::Active, ui::ButtonStatus::Hovered,
                                    ui::ButtonStatus::Pressed, ui::ButtonStatus::Disabled}) {
        SCOPED_TRACE(static_cast<int>(status));
        EXPECT_EQ(describe(invalid_badge_button_style(ui::Theme::light(), status)),
                  "fill #DEB0AF text #000000 r4");
        EXPECT_EQ(describe(invalid_badge_button_style(ui::Theme::dark(), status)),
                  "fill #9C3836 text #FFFFFF r4");
    }
}

TEST(HeaderView, TabsFollowTheCurrentViewAndSplitScreen) {
    // "Agents" is left out of this list because it depends on split screen; the loop below adds it
    // where it is expected.
    const std::vector<std::string> all_tabs{"List",  "Board", "Flow",       "Knowledge",
                                            "Notes", "Files", "Agent Tasks"};
    const struct {
        const char* name;
        bool split;
        // With one pane the highlight follows active. In split screen it follows second: Terminals
        // in the first pane and Board in the second highlight Board.
        ActiveView active, second;
        const char* highlighted;
        bool agents_tab;
    } cases[] = {
        {"single_pane_follows_active", false, ActiveView::Notes, ActiveView::Board, "Notes", true},
        {"single_pane_terminals", false, ActiveView::Terminals, ActiveView::List, "Agents", true},
        {"split_follows_second_pane", true, ActiveView::Terminals, ActiveView::Board, "Board",
         false},
        {"dashboard_highlights_none", false, ActiveView::Dashboard, ActiveView::List, nullptr,
         true},
    };
    // Takes the selected look from the theme's own tab style instead of fixed colours, so a change
    // of palette does not break this test.
    const std::string selected =
        describe(ui::theme::view_tab_style(true)(ui::Theme::light(), ui::ButtonStatus::Active));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = header_app();
        app.split_screen_enabled = c.split;
        app.active_view = c.active;
        app.split_view = c.second;
        Tree tree(header_view(app, false));
        EXPECT_EQ(tree.has_text("Agents"), c.agents_tab);
        // The third group holds "Agent Tasks" alone in split screen.
        const ui::Node* agent_tasks = tree.button_with_text("Agent Tasks");
        const ui::Node* group = nullptr;
        // Looks for the row that begins with the "Agent Tasks" button, whose child count then
        // shows whether "Agents" stands beside it.
        for (const ui::Node* n : tree.nodes())
            if (n->kind == ui::Kind::Row && !n->children.empty() &&
                n->children[0].get() == agent_tasks)
                group = n;
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->children.size(), c.agents_tab ? 2u : 1u);
        std::vector<std::string> tabs = all_tabs;
        if (c.agents_tab) tabs.push_back("Agents");
        for (const std::string& tab : tabs) {
            SCOPED_TRACE(tab);
            // The null check must come first: comparing a std::string with a null character
            // pointer is undefined, and the dashboard case has no highlighted tab.
            const bool is_selected = c.highlighted && tab == c.highlighted;
            // Checks the tabs that should be plain as well as the highlighted one, so two
            // highlighted tabs would fail.
            EXPECT_EQ(button_look(tree.button_with_text(tab), light) == selected, is_selected);
        }
    }
}

TEST(HeaderView, NarrowTakesTwoLinesWithTheTabsBelow) {
    // The root view passes narrow below 1000 of workspace: 1900 in split screen is 950.
    App app = header_app();
    for (bool narrow : {false, true}) {
        SCOPED_TRACE(narrow ? "narrow" : "wide");
        Tree tree(header_view(app, narrow));
        const ui::Node& content = *tree.root().children.at(0);
        // The wide header is a single row, so the checks on two lines below do not apply to it.
        if (!narrow) {
            EXPECT_EQ(content.kind, ui::Kind::Row);
            EXPECT_EQ(content.padding, ui::Padding(12, 16));
            continue;
        }
        ASSERT_EQ(content.kind, ui::Kind::Column);
        ASSERT_EQ(content.children.size(), 2u);
        EXPECT_EQ(content.spacing, 8);
        // Texts come in tree order, so the first and last ones show where the split falls: the
        // upper line ends with the "New" button and the lower one holds the tabs from "List" to
        // "Agents".
        const std::vector<std::string> first = tree.texts_under(content.children[0].get());
        const std::vector<std::string> second = tree.texts_under(content.children[1].get());
        EXPECT_EQ(first.back(), "New");
        EXPECT_EQ(second.front(), "List");
        EXPECT_EQ(second.back(), "Agents");
    }
}

TEST(HeaderView, DashboardIconTogglesTheDashboard) {
    const struct {
        const char* name;
        ActiveView view;
        bool split;
        Message expected;
        const char* icon;
    } cases[] = {
        {"shown", ActiveView::Dashboard, false, msg::CloseDashboard{}, "#FFFFFF"},
        {"hidden", ActiveView::List, false, msg::OpenDashboard{}, "#6B7280"},
        {"shown_in_split", ActiveView::Dashboard, true, msg::CloseDashboard{}, "#FFFFFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = header_app();
        app.active_view = c.view;
        app.split_screen_enabled = c.split;
        app.split_view = ActiveView::List;
        Tree tree(header_view(app, false));
        const ui::Node* dashboard = left_cluster(tree).children.at(0).get();
        ASSERT_EQ(dashboard->kind, ui::Kind::Button);
        EXPECT_EQ(pressed(dashboard), c.expected);
        const ui::Node& icon = *dashboard->children.at(0);
        ASSERT_EQ(icon.kind, ui::Kind::Svg);
        // The icon's colour comes from its own style function and is optional, so it is
        // dereferenced before it is turned into text. White marks the shown dashboard, grey the
        // hidden one.
        EXPECT_EQ(colour_text(*icon.get<ui::SvgProps>().style(ui::Theme::light()).color), c.icon);
    }
}

TEST(HeaderView, TextsScaleWithTheTextSize) {
    App app = header_app();
    app.text_size = TextSize::ExtraLarge;
    Tree tree(header_view(app, false));
    // The sizes differ by role at the same setting: the project name and the plus sign get 18,
    // tabs and the shortcut 16, the arrow 13. One sample of each is enough to notice a text that
    // ignores the setting.
    const struct {
        const char* text;
        float size;
    } cases[] = {{"Apollo", 18}, {"List", 16}, {"▾", 13}, {"Ctrl+K", 16}, {"+", 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tree.find_text(c.text)->get<ui::TextProps>().size, c.size);
    }
}

}  // namespace
}  // namespace varnolith::test
