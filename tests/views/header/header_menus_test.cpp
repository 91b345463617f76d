/*
 * Opens the header's drop-down menus by raising flags on an App from header_app, then inspects the
 * layer header_menus returns. That layer is a stack: a full-size area that catches clicks, with
 * the positioned panel above it. open_menu wraps the layer in a Tree for text and message queries,
 * and placed picks out the nodes that decide where the panel stands. The last tests call
 * completion_filter_menu, group_by_menu and completion_row_style directly, without an App.
 */
#include "views/header/header_menus.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message/channels.hpp"
#include "app/message/create_item.hpp"
#include "app/message/project_opening.hpp"
#include "app/message/view_filters.hpp"
#include "style_text.hpp"
#include "views/header/header_fixture.hpp"
#include "views/header/header_queries.hpp"

namespace varnolith::test {
namespace {

// The menu's panel: the stack's second layer is a column of the top space and a row holding
// the panel.
struct Placed {
    // These pointers refer to nodes inside the layer and own nothing, so the Tree it came from
    // must outlive them.
    const ui::Node* top_space;
    const ui::Node* row;
    const ui::Node* panel;
    const ui::Node* column;
};

// Relies on fixed child positions. Using at() makes a changed layout throw instead of reading past
// the end of a child list.
Placed placed(const ui::Node& layer) {
    const ui::Node& positioned = *layer.children.at(1);
    const ui::Node* row = positioned.children.at(1).get();
    const ui::Node* panel = row->children.at(1).get();  // after the left space or the filling one
    const ui::Node* column = panel->children.at(0).get();
    // A menu whose rows can scroll has one more node between panel and column. Stepping through it
    // lets the width and spacing checks treat such menus like the others.
    if (column->kind == ui::Kind::Scrollable) column = column->children.at(0).get();
    return {positioned.children.at(0).get(), row, panel, column};
}

// Uses EXPECT because a gtest ASSERT cannot return from a function with a result. If no menu is
// open, the failure is recorded and the caller gets a tree of an empty element.
Tree open_menu(const App& app) {
    auto layer = header_menus(app);
    EXPECT_TRUE(layer.has_value());
    return Tree(layer ? *layer : ui::Element<Message>());
}

TEST(HeaderMenus, NothingWhileEveryMenuIsClosed) {
    EXPECT_FALSE(header_menus(header_app()).has_value());
}

TEST(HeaderMenus, EachMenuStandsAtItsOffset) {
    const struct {
        const char* name;
        // A pointer to member lets the table name the flag that opens each menu. The flags are
        // separate fields of App, so one loop can serve them all.
        bool App::*flag;
        ActiveView view;
        float top;
        // Tells which side the offset is measured from. The completion menu has two cases because
        // its distance from the right depends on the view: 140 on List, 16 on Board.
        bool from_left;
        float offset, width, spacing, padding;
    } cases[] = {
        {"project", &App::project_menu_open, ActiveView::List, 52, true, 16, 200, 2, 4},
        {"channel", &App::channel_menu_open, ActiveView::List, 52, true, 180, 180, 2, 4},
        {"new_item", &App::new_menu_open, ActiveView::List, 52, false, 16, 140, 2, 4},
        {"filter", &App::filter_menu_open, ActiveView::List, 96, true, 316, 160, 2, 8},
        {"sort", &App::sort_menu_open, ActiveView::List, 96, true, 420, 140, 2, 8},
        {"completion_on_list", &App::completion_menu_open, ActiveView::List, 96, false, 140, 160, 4,
         8},
        {"completion_elsewhere", &App::completion_menu_open, ActiveView::Board, 96, false, 16, 160,
         4, 8},
        {"group_by", &App::group_by_menu_open, ActiveView::List, 96, false, 16, 120, 2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = header_app();
        app.active_view = c.view;
        app.*c.flag = true;
        Tree tree = open_menu(app);
        const Placed p = placed(tree.root());
        EXPECT_EQ(p.top_space->height, ui::Fixed(c.top));
        // A menu placed from the left has a fixed space and then the panel, two children. One
        // placed from the right has a filling space, the panel and a fixed space, three children.
        // The panel is at index 1 either way, which placed depends on.
        if (c.from_left) {
            ASSERT_EQ(p.row->children.size(), 2u);
            EXPECT_EQ(p.row->children[0]->width, ui::Fixed(c.offset));
        } else {
            ASSERT_EQ(p.row->children.size(), 3u);
            EXPECT_EQ(p.row->children[0]->width, ui::Fill);
            EXPECT_EQ(p.row->children[2]->width, ui::Fixed(c.offset));
        }
        EXPECT_EQ(p.column->width, ui::Fixed(c.width));
        EXPECT_EQ(p.column->spacing, c.spacing);
        EXPECT_EQ(p.panel->padding, ui::Padding(c.padding));
        // Under the menu, a click anywhere closes it and does nothing else.
        const ui::Node& catcher = *tree.root().children.at(0);
        EXPECT_EQ(pressed(&catcher), Message{msg::CloseMenus{}});
        EXPECT_EQ(catcher.width, ui::Fill);
        EXPECT_EQ(catcher.height, ui::Fill);
    }
}

TEST(HeaderMenus, OnlyTheFirstOpenMenuIsDrawn) {
    App app = header_app();
    // Both flags are set, sort first, and the new-item menu is the one drawn. "Epic" is one of its
    // rows and "SORT BY" is the heading of the sort menu, so the two texts tell them apart.
    app.sort_menu_open = true;
    app.new_menu_open = true;
    Tree tree = open_menu(app);
    EXPECT_TRUE(tree.has_text("Epic"));
    EXPECT_FALSE(tree.has_text("SORT BY"));
}

TEST(HeaderMenus, ProjectMenuListsKnownProjects) {
    App app = header_app();
    app.project_menu_open = true;
    {
        // The inner scope ends this trace and drops this tree before the project list changes. The
        // two creation rows are present even with no project to list.
        SCOPED_TRACE("no_known_project");
        Tree tree = open_menu(app);
        EXPECT_EQ(tree.texts(),
                  (std::vector<std::string>{"+", "New Project", "+", "Open Project"}));
        EXPECT_EQ(pressed(tree, "New Project"), Message{msg::ShowNewProjectDialog{}});
        EXPECT_EQ(pressed(tree, "Open Project"), Message{msg::OpenExistingProject{}});
    }
    SCOPED_TRACE("two_known_projects");
    app.projects = {{"/a", "Apollo"}, {"/b", "Borealis"}};
    app.current_project_index = 1;
    Tree tree = open_menu(app);
    EXPECT_EQ(tree.texts(), (std::vector<std::string>{"Apollo", "Borealis", "+", "New Project", "+",
                                                      "Open Project"}));
    // The message carries a position in app.projects, not a path or a name, so the rows must keep
    // the order of that list.
    for (std::size_t i = 0; i < app.projects.size(); ++i) {
        const auto sent = pressed(tree, app.projects[i].name);
        // Stops the test before the next line would dereference a missing message or one of
        // another type.
        ASSERT_TRUE(sent && sent->get_if<msg::OpenRecentProject>());
        EXPECT_EQ(sent->get_if<msg::OpenRecentProject>()->index, i);
    }
    // Compares rows at rest. Index 1 is current, so Borealis has the highlight and Apollo must
    // look different.
    const auto look = [&](const char* text) {
        return describe(tree.button_with_text(text)->get<ui::ButtonProps>().style(
            ui::Theme::light(), ui::ButtonStatus::Active));
    };
    EXPECT_EQ(look("Borealis"), "fill #3874E3 text #111827 r4");
    EXPECT_NE(look("Apollo"), look("Borealis"));
}

TEST(HeaderMenus, ChannelMenuCountsOpenItems) {
    App app = header_app();
    app.channel_menu_open = true;
    app.selected_channel_id = "web";
    // For "default", A-1 and A-6 are open and A-2 is done, which gives "(2)". For "web", closed,
    // verified, archived and completed all count as finished, so the count is zero and no number
    // is drawn. A-5 has no channel and is counted in neither row.
    app.issues = {item_in<Issue>("A-1", "todo", "default"),
                  item_in<Issue>("A-2", "done", "default"), item_in<Issue>("A-3", "closed", "web"),
                  item_in<Issue>("A-4", "verified", "web"),
                  item_in<Issue>("A-5", "in-progress", std::nullopt)};
    app.bugs = {item_in<Bug>("A-6", "Done", "default"),  // not the completed spelling
                item_in<Bug>("A-7", "archived", "web")};
    Epic finished = fixture_epic("A-8", "Finished");
    finished.workflow.status = "completed";
    finished.relationships.channel_id = "web";
    app.epics = {finished};
    Tree tree = open_menu(app);
    EXPECT_EQ(tree.texts(), (std::vector<std::string>{"All Channels", "Default", "(2)", "Web Team",
                                                      "Manage Channels"}));
    const struct {
        const char* row;
        std::optional<std::string> channel;
    } cases[] = {{"All Channels", std::nullopt},
                 {"Default", std::string("default")},
                 {"Web Team", std::string("web")}};
    const std::string selected = "fill #3874E3 text #111827 r4";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const ui::Node* row = tree.button_with_text(c.row);
        const auto sent = pressed(row);
        ASSERT_TRUE(sent && sent->get_if<msg::SelectChannel>());
        EXPECT_EQ(sent->get_if<msg::SelectChannel>()->channel_id, c.channel);
        // Compares two truth values, so a highlight on a wrong row fails just as a missing one
        // does. "All Channels" has no channel id and therefore differs from the selected "web".
        EXPECT_EQ(describe(row->get<ui::ButtonProps>().style(ui::Theme::light(),
                                                             ui::ButtonStatus::Active)) == selected,
                  c.channel == app.selected_channel_id);
    }
    EXPECT_EQ(pressed(tree, "Manage Channels"), Message{msg::OpenManageChannels{}});
}

TEST(HeaderMenus, NewItemMenuUsesTheItemWord) {
    const struct {
        ItemTerminology terminology;
        const char* word;
    } cases[] = {{ItemTerminology::Issue, "Issue"},
                 {ItemTerminology::WorkItem, "Work Item"},
                 {ItemTerminology::Task, "Task"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        App app = header_app();
        app.new_menu_open = true;
        app.item_terminology = c.terminology;
        Tree tree = open_menu(app);
        // The terminology changes the middle label alone. The message for that row stays
        // ItemType::Issue whichever word is shown.
        EXPECT_EQ(tree.texts(), (std::vector<std::string>{"Epic", c.word, "Bug"}));
        EXPECT_EQ(pressed(tree, "Epic"), Message{msg::ShowCreateItemModal{ItemType::Epic}});
        EXPECT_EQ(pressed(tree, c.word), Message{msg::ShowCreateItemModal{ItemType::Issue}});
        EXPECT_EQ(pressed(tree, "Bug"), Message{msg::ShowCreateItemModal{ItemType::Bug}});
    }
}

TEST(HeaderMenus, FilterMenuSectionsAndMarks) {
    App app = header_app();
    app.filter_menu_open = true;
    // With no labels the LABELS heading is still drawn, while the sprint and epic headings
    // disappear when their lists are empty.
    app.labels.clear();
    app.type_filters = {ItemType::Bug};
    {
        SCOPED_TRACE("no_labels_sprints_or_epics");
        Tree tree = open_menu(app);
        // The mark or the four spaces that replace it belong to the row's text, so looking up a
        // button needs the full string including its prefix.
        EXPECT_EQ(tree.texts(),
                  (std::vector<std::string>{"TYPES", "    Epic", "    Task", "✓ Bug", "LABELS"}));
        // A row toggles: a marked one sends the remove message and an unmarked one the add message
        // for the same value.
        EXPECT_EQ(pressed(tree, "✓ Bug"), Message{msg::RemoveTypeFilter{ItemType::Bug}});
        EXPECT_EQ(pressed(tree, "    Epic"), Message{msg::AddTypeFilter{ItemType::Epic}});
    }
    SCOPED_TRACE("every_section");
    // Starting over from the fixture brings the labels back and clears the type filter, so "Bug"
    // is unmarked in the list below.
    app = header_app();
    app.filter_menu_open = true;
    app.sprints = {{"s1", "Sprint 1", std::nullopt, std::nullopt, true}};
    app.epics = {fixture_epic("A-1", "Search")};
    app.label_filters = {"docs"};
    app.sprint_filters = {"s1"};
    Tree tree = open_menu(app);
    EXPECT_EQ(tree.texts(), (std::vector<std::string>{"TYPES", "    Epic", "    Task", "    Bug",
                                                      "LABELS", "    ui", "✓ docs", "SPRINTS",
                                                      "✓ Sprint 1", "EPICS", "    Search"}));
    // Sprint and epic rows show a title but send an id: "Sprint 1" sends "s1" and "Search" sends
    // "A-1".
    const struct {
        const char* row;
        Message expected;
    } cases[] = {
        {"    ui", msg::AddLabelFilter{"ui"}},
        {"✓ docs", msg::RemoveLabelFilter{"docs"}},
        {"✓ Sprint 1", msg::RemoveSprintFilter{"s1"}},
        {"    Search", msg::AddEpicFilter{"A-1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(pressed(tree, c.row), c.expected);
    }
    // Its rows scroll when they are taller than the room below the menu.
    EXPECT_EQ(tree.of_kind(ui::Kind::Scrollable).size(), 1u);
}

TEST(HeaderMenus, SortMenuMarksCriteria) {
    App app = header_app();
    app.sort_menu_open = true;
    // A chosen field keeps its place in the list; Priority stays second and gains the mark. The
    // direction does not appear in the text, and the remove message names the field alone.
    app.sort_criteria = {{SortField::Priority, SortDirection::Descending}};
    Tree tree = open_menu(app);
    EXPECT_EQ(tree.texts(),
              (std::vector<std::string>{"SORT BY", "    ID", "✓ Priority", "    Status",
                                        "    Effort", "    Assignee", "    Created", "    Title",
                                        "    Severity", "    Due Date"}));
    EXPECT_EQ(pressed(tree, "✓ Priority"), Message{msg::RemoveSortCriterion{SortField::Priority}});
    EXPECT_EQ(pressed(tree, "    Severity"), Message{msg::AddSortCriterion{SortField::Severity}});
}

TEST(HeaderMenus, CompletionAndGroupByChoices) {
    {
        SCOPED_TRACE("completion");
        // Completed is the current choice here, and its row still sends its own value when
        // pressed, like the other two.
        Tree tree(completion_filter_menu(CompletionFilter::Completed, TextSize::Medium));
        EXPECT_EQ(tree.texts(),
                  (std::vector<std::string>{"Completion", "Outstanding", "Completed", "All"}));
        const struct {
            const char* row;
            CompletionFilter filter;
        } rows[] = {{"Outstanding", CompletionFilter::Outstanding},
                    {"Completed", CompletionFilter::Completed},
                    {"All", CompletionFilter::All}};
        for (const auto& r : rows) {
            SCOPED_TRACE(r.row);
            EXPECT_EQ(pressed(tree, r.row), Message{msg::SetCompletionFilter{r.filter}});
        }
    }
    SCOPED_TRACE("group_by");
    // None is the current grouping and also a row of its own, which is how grouping is switched
    // off.
    Tree tree(group_by_menu(GroupBy::None, TextSize::Medium));
    EXPECT_EQ(tree.texts(),
              (std::vector<std::string>{"Epic", "Status", "Priority", "Sprint", "None"}));
    const struct {
        const char* row;
        GroupBy group;
    } rows[] = {{"Epic", GroupBy::Epic},
                {"Status", GroupBy::Status},
                {"Priority", GroupBy::Priority},
                {"Sprint", GroupBy::Sprint},
                {"None", GroupBy::None}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(pressed(tree, r.row), Message{msg::SetGroupBy{r.group}});
    }
}

// completion_row_style takes the selected state and returns a style function of theme and status.
// A selected row ignores hovering, and another row borrows the same look while it is pressed.
TEST(CompletionRowStyle, HighlightWhileCurrentElseMenuRowLook) {
    const struct {
        const char* name;
        bool selected;
        ui::ButtonStatus status;
        const char* look;
    } cases[] = {
        {"current_at_rest", true, ui::ButtonStatus::Active, "fill #3874E3 text #111827 r4"},
        {"current_hovered", true, ui::ButtonStatus::Hovered, "fill #3874E3 text #111827 r4"},
        {"other_at_rest", false, ui::ButtonStatus::Active, "text #111827 r4"},
        {"other_hovered", false, ui::ButtonStatus::Hovered, "fill #F2F4F6 text #111827 r4"},
        {"other_pressed", false, ui::ButtonStatus::Pressed, "fill #3874E3 text #111827 r4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(completion_row_style(c.selected)(ui::Theme::light(), c.status)), c.look);
    }
}

}  // namespace
}  // namespace varnolith::test
