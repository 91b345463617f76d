/*
 * Renders the whole board, or a single column, from the small fixture board and checks texts,
 * messages and looks. Mouse areas carry the drag messages: a card starts a drag, a column and its
 * drop zones report what the pointer enters, and a release drops. The drag state in App then
 * decides whether zones exist and which column, zone or card is highlighted. Styles are functions,
 * so the tests call them with the light theme and compare the descriptions of the results. A fixed
 * date keeps due dates steady.
 */
#include "views/board/board_view.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/message/create_item.hpp"
#include "app/message/item_editor.hpp"
#include "board_fixture.hpp"
#include "style_text.hpp"
#include "ui/theme/container_styles.hpp"
#include "views/board/board_cards.hpp"

namespace varnolith::test {
namespace {

// The id must be in the app's global list, as the search result is used without a check for the
// end. The reference points into app, which must outlive it.
const Status& default_status(const App& app, std::string_view id) {
    const auto& all = app.global_statuses.statuses;
    return *std::find_if(all.begin(), all.end(), [&](const Status& s) { return s.id == id; });
}

// Leaves out the last argument of board_column, so the column accepts drops; the unlisted-status
// test passes false instead.
Tree column_tree(const App& app, std::string_view status) {
    return Tree(
        board_column(app, default_status(app, status), app.text_size, app.drag, board_today));
}

// The node must be a container, because its properties are read as such.
std::string container_look(const ui::Node* container) {
    return describe(container->get<ui::ContainerProps>().style(ui::Theme::light()));
}
std::string look_of(ui::ContainerStyleFn style) { return describe(style(ui::Theme::light())); }

bool contains(const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Having any item at all decides between the hint and the columns. An epic counts as an item yet
// appears in no column, so the board shows its six default columns, all empty.
TEST(BoardView, WithoutAnyItemTheEmptyStateWithItsHint) {
    const Tree empty(board_view(App{}, board_today));
    EXPECT_TRUE(empty.has_text("Drag tasks between columns to update their status"));

    App epics_only;
    epics_only.epics = {make_epic("EPIC-1")};
    const Tree columns(board_view(epics_only, board_today));
    EXPECT_FALSE(columns.has_text("Drag tasks between columns to update their status"));
    const auto texts = columns.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "No items"), 6);
}

TEST(BoardView, ColumnsInStatusOrderWithTheirCounts) {
    const Tree tree(board_view(board_app(), board_today));
    const auto texts = tree.texts();
    std::vector<std::string> headers;
    for (const std::string name :
         {"Backlog", "To Do", "In Progress", "Blocked", "Review", "Done"}) {
        const auto at = std::find(texts.begin(), texts.end(), name);
        // Asserted because the next line reads the element at and after this position.
        ASSERT_NE(at, texts.end()) << name;
        headers.push_back(name + " " + *(at + 1));  // the count follows the name
    }
    EXPECT_EQ(headers,
              (Ids{"Backlog 0", "To Do 3", "In Progress 2", "Blocked 0", "Review 0", "Done 0"}));
    // The completion filter empties the done column, whose one item is not counted.
    EXPECT_TRUE(contains(column_tree(board_app(), "done").texts(), "No items"));
}

// A card whose status the list lacks shows in a column named after it, which takes no drops: its
// cards can only be dragged out, to a status that exists.
TEST(BoardView, AnUnlistedStatusHasAColumnWithoutDropTargets) {
    App app = board_app();
    app.issues[2].workflow.status = "in_progres";
    // A drag must be under way, for without one no column has drop zones and their absence would
    // prove nothing.
    app.drag = DragState{.item_id = "PQ-1", .source = "todo", .source_index = 2, .target = {}};
    const Tree board(board_view(app, board_today));
    const auto texts = board.texts();
    const auto at = std::find(texts.begin(), texts.end(), "Unknown status: in_progres");
    ASSERT_NE(at, texts.end());
    EXPECT_EQ(*(at + 1), "1");
    EXPECT_TRUE(board.has_text("[PQ-3]"));

    // The first status comes from the app and holds PQ-3; the second is made by hand and matches
    // no card, since an empty column lays out its zone differently.
    for (const Status& status : {unlisted_board_statuses(app).at(0),
                                 Status{"gone", "Unknown status: gone", false, true, 0}}) {
        SCOPED_TRACE(status.id);  // with a card and without one
        // The final false is what turns the drop targets off.
        const Tree column(board_column(app, status, app.text_size, app.drag, board_today, false));
        EXPECT_TRUE(areas_entering<msg::DragOverColumn>(column).empty());
        EXPECT_TRUE(areas_entering<msg::DragOverItem>(column).empty());
    }
}

TEST(BoardView, ControlsSendTheirMessages) {
    const App app = board_app();
    const Tree todo = column_tree(app, "todo");
    EXPECT_EQ(pressed(todo, "+"), Message{msg::ShowCreateItemModal{ItemType::Issue}});
    App one_card = board_app();
    // Without BUG-1 only PQ-3 is left in the column, so "View" can mean just one button.
    one_card.bugs.clear();
    EXPECT_EQ(pressed(column_tree(one_card, "in-progress").button_with_text("View")),
              (Message{msg::OpenItem{"PQ-3", false}}));

    // The card at index 2 of its column: its press starts the drag, its release drops.
    const ui::Node* card = todo.button_with_text("[PQ-1]");
    // The index is the place in the sorted column, after BUG-2 and PQ-2, not the place in
    // app.issues.
    EXPECT_EQ(pressed(card), (Message{msg::DragStart{"PQ-1", "todo", 2}}));
    EXPECT_EQ(sent(card, &ui::MouseAreaProps::on_release), Message{msg::DragDrop{}});

    const ui::Node* column = areas_entering<msg::DragOverColumn>(todo).at(0);
    EXPECT_EQ(sent(column, &ui::MouseAreaProps::on_enter), Message{msg::DragOverColumn{"todo"}});
    EXPECT_EQ(sent(column, &ui::MouseAreaProps::on_exit), Message{msg::DragLeave{}});
    EXPECT_EQ(sent(column, &ui::MouseAreaProps::on_release), Message{msg::DragDrop{}});
    // Only cards start a drag; a press on the column itself sends nothing.
    EXPECT_EQ(sent(column, &ui::MouseAreaProps::on_press), std::nullopt);
}

TEST(BoardView, DropZonesOnlyWhileAnItemIsDragged) {
    App app = board_app();
    const Tree still(board_view(app, board_today));
    EXPECT_TRUE(drop_zones(still).empty());

    app.drag = dragging("PQ-1");
    const Tree dragged(board_view(app, board_today));
    // A column of n cards has n + 1 zones, one before each card and one at the end. The dragged
    // card still counts, so "To Do" keeps zones 0 to 3, and an empty column has zone 0.
    EXPECT_EQ(drop_zones(dragged),
              (Ids{"backlog:0", "todo:0", "todo:1", "todo:2", "todo:3", "in-progress:0",
                   "in-progress:1", "in-progress:2", "blocked:0", "review:0", "done:0"}));
    // In an empty column the zone takes the place of the text during a drag.
    EXPECT_FALSE(dragged.has_text("No items"));
    // An empty column's one zone lies in an area 60 high, the rest of it the column's target.
    const Tree backlog = column_tree(app, "backlog");
    const auto containers = backlog.of_kind(ui::Kind::Container);
    EXPECT_TRUE(std::any_of(containers.begin(), containers.end(),
                            [](const ui::Node* n) { return n->height == ui::Length::fixed(60); }));
}

TEST(BoardView, TheTargetHighlightsItsColumnAndGrowsItsZone) {
    const struct {
        const char* name;
        DropTarget target;
        std::vector<std::string> highlighted;
        // Written as "status:index"; the empty text matches no zone.
        std::string active_zone;
    } cases[] = {
        {"zone", drop_target::Item{"todo", 1}, {"todo"}, "todo:1"},
        {"column", drop_target::Column{"in-progress"}, {"in-progress"}, ""},
        {"other_view", drop_target::ListGroup{"todo", GroupDropField::Status}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = board_app();
        app.drag = dragging("PQ-1", c.target);
        // "backlog" is never the target, so it shows that the highlight stays where it belongs.
        for (const char* status : {"todo", "in-progress", "backlog"}) {
            SCOPED_TRACE(status);
            const Tree tree = column_tree(app, status);
            const bool lit = contains(c.highlighted, status);
            EXPECT_EQ(container_look(&tree.root()), look_of(ui::theme::board_column_style(lit)));
            for (const ui::Node* zone : areas_entering<msg::DragOverItem>(tree)) {
                const auto* over =
                    sent(zone, &ui::MouseAreaProps::on_enter)->get_if<msg::DragOverItem>();
                const bool active =
                    over->status + ":" + std::to_string(over->position) == c.active_zone;
                // The zone is the area that senses the pointer; the bar inside it is what is
                // drawn, 8 high when active and 4 otherwise.
                const ui::Node* bar = zone->children.at(0).get();
                EXPECT_EQ(bar->height, ui::Length::fixed(active ? 8 : 4));
                EXPECT_EQ(container_look(bar), look_of(ui::theme::drop_line_style(active)));
            }
        }
    }
}

TEST(BoardView, OnlyTheDraggedCardTakesTheDraggedLook) {
    App app = board_app();
    // The drag state's source index is 0, where BUG-2 stands, so the test also shows that the look
    // follows the item's id and not the index.
    app.drag = dragging("PQ-2");
    const Tree tree = column_tree(app, "todo");
    for (const char* id : {"[PQ-2]", "[PQ-1]", "[BUG-2]"}) {
        SCOPED_TRACE(id);
        const ui::Node* wrapper = tree.button_with_text(id)->children.at(0).get();
        EXPECT_EQ(container_look(wrapper),
                  look_of(ui::theme::drop_target_style(std::string(id) == "[PQ-2]")));
    }
}

TEST(BoardView, ACardShowsItsFields) {
    App app = board_app();
    Issue& login = app.issues[0];
    login.workflow.priority = Priority::High;
    login.scheduling.estimated_effort = EstimatedEffort::Large;
    login.scheduling.due_date = Date{2027, 3, 2};
    // Of the four ids, l1 and l2 appear by name and "gone", which has no label, appears nowhere.
    // "other" is counted in "+1" and then given by its id.
    login.labels = {"l1", "gone", "l2", "other"};
    const Tree tree = column_tree(app, "todo");
    const auto card = tree.texts_under(tree.button_with_text("[PQ-1]"));
    EXPECT_EQ(card, (Ids{"●", "Task", "[PQ-1]", "Login form", "", "UI", "API", "+1", "other",
                         "Tomorrow", "Large", "High", "Priority: High", "View"}));
    // A bug has no effort, an item without priority no chip.
    const auto bug = tree.texts_under(tree.button_with_text("[BUG-2]"));
    EXPECT_EQ(bug, (Ids{"●", "Bug", "[BUG-2]", "Typo", "", "", "View"}));

    // PQ-3 is in progress, the one state in which the progress text is shown.
    app.issues[2].workflow.current_progress = "half way";
    EXPECT_TRUE(column_tree(app, "in-progress").has_text("→ half way"));
}

// The issue's "emile" is looked up among the aliases, not the ids or names. Without an avatar the
// first two characters of the name are upper-cased, so "émile zola" gives "ÉM" and not "ÉZ"; a set
// avatar is shown as it is.
TEST(BoardView, TheAvatarOfTheAssigneeFoundByAlias) {
    const struct {
        const char* name;
        std::string assignee_name;
        std::optional<std::string> avatar;
        std::string alias;
        std::optional<std::string> shown;
    } cases[] = {
        {"initials_upper_cased", "émile zola", std::nullopt, "emile", "ÉM"},
        {"one_character_name", "x", std::nullopt, "emile", "X"},
        {"avatar_unchanged", "Émile", std::string("🦊a"), "emile", "🦊a"},
        {"no_such_alias", "Émile", std::nullopt, "someone", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = board_app();
        app.assignees = {make_assignee("u1", c.assignee_name, c.alias)};
        app.assignees[0].avatar = c.avatar;
        app.issues[0].people.assignee_id = "emile";
        const Tree tree = column_tree(app, "todo");
        const auto card = tree.texts_under(tree.button_with_text("[PQ-1]"));
        // Needed because the next check counts two back from the end.
        ASSERT_GE(card.size(), 2u);
        if (c.shown) {
            // An assigned card ends with the avatar text and then the full name.
            EXPECT_EQ(card[card.size() - 2], *c.shown);
            EXPECT_EQ(card.back(), "Assigned to: " + c.assignee_name);
        } else {
            // With no matching alias the card ends at its button, with neither an avatar nor a
            // name.
            EXPECT_EQ(card.back(), "View");
        }
    }
}

}  // namespace
}  // namespace varnolith::test
