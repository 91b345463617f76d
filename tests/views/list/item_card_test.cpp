/*
 * Turns small hand-made issues and epics into cards and checks the texts, messages and line
 * structure of what is drawn. In each table a case sets some fields, passes through card_item and
 * item_card, and is judged on the resulting Tree. The cases share one CardContext fixture, and the
 * ids and aliases on the items are looked up in its records, so changing a name, alias or date
 * there changes the texts expected here.
 */
#include "views/list/item_card.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "app/message/item_status.hpp"
#include "app/message/view_filters.hpp"
#include "element_query.hpp"
#include "list_fixtures.hpp"

namespace varnolith::test {
namespace {

CardContext card_context_fixture() {
    CardContext c;
    // The two names are edge cases for the avatar. "émile martin" starts with a character that
    // takes two bytes in UTF-8, so cutting by bytes would give "É" and not the expected "ÉM". "z"
    // has one character to give, so its avatar is "Z".
    c.assignees = {make_assignee("u1", "émile martin", "em"), make_assignee("u2", "z", "zz")};
    c.assignees.push_back(make_assignee("u3", "Robot", "bot"));
    // Taken from the name, the avatar would be "RO"; the stored text has to win.
    c.assignees.back().avatar = "AI";
    c.labels = {make_label("l1", "UI")};
    c.sprints = {make_sprint("s1", "Sprint 1")};
    c.channels = {make_channel("c1", "Backend")};
    // A fixed day keeps the relative due dates stable: an item due on 2 March 2027 reads
    // "Tomorrow".
    c.today = Date{2027, 3, 1};
    return c;
}

TEST(ItemCard, ShowsEachFieldOnlyWhereItHasOne) {
    // The issue is gone once this lambda returns, so the cases rely on the CardItem not referring
    // back to it.
    const auto issue = [](const std::function<void(Issue&)>& set) {
        Issue i = make_issue("PQ-1", "Title");
        set(i);
        return card_item(i);
    };
    const struct {
        const char* name;
        CardItem item;
        // An empty {} keeps the defaults, which show the cells; a case names only what it switches
        // off.
        RowColumns columns;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    } cases[] = {
        {"progress_needs_in_progress_even_without_labels",
         issue([](Issue& i) {
             // The card reads the underscore spelling as in progress, while the list's grouping by
             // status gives the same text an "Unknown status" section.
             i.workflow.status = "in_progress";
             i.workflow.current_progress = "wiring";
         }),
         {},
         {"In Progress", "→ wiring", "Task"},
         {}},
        {"other_status_shown_rewritten_without_progress",
         issue([](Issue& i) {
             // The underscore becomes a hyphen, and the progress text stays hidden because it
             // belongs to items in progress.
             i.workflow.status = "in_review";
             i.workflow.current_progress = "wiring";
         }),
         {},
         {"in-review"},
         {"→ wiring"}},
        {"assignee_found_by_alias_not_id",
         issue([](Issue& i) { i.people.assignee_id = "u1"; }),
         {},
         {},
         {"Assigned to: émile martin"}},
        {"avatar_is_two_characters_upper_cased",
         issue([](Issue& i) { i.people.assignee_id = "em"; }),
         {},
         {"ÉM", "Assigned to: émile martin"},
         {}},
        {"one_character_name", issue([](Issue& i) { i.people.assignee_id = "zz"; }), {}, {"Z"}, {}},
        {"avatar_text_wins", issue([](Issue& i) { i.people.assignee_id = "bot"; }), {}, {"AI"}, {}},
        {"blocked_sprint_channel_due_effort",
         issue([](Issue& i) {
             // No item PQ-9 exists in the fixture, so a non-empty list is enough to show
             // "Blocked".
             i.relationships.blocked_by = {"PQ-9"};
             i.relationships.sprint_id = "s1";
             i.relationships.channel_id = "c1";
             i.scheduling.due_date = Date{2027, 3, 2};
             i.scheduling.estimated_effort = EstimatedEffort::Large;
             i.workflow.priority = Priority::High;
         }),
         {},
         {"Blocked", "Sprint 1", "Backend", "Tomorrow", "Large", "High"},
         {}},
        {"switched_off_cells",
         issue([](Issue& i) {
             // These values would show if their columns were on, so their absence tests the
             // switches. "Task" needs no value: the first case shows it without one.
             i.relationships.sprint_id = "s1";
             i.workflow.priority = Priority::High;
             i.scheduling.estimated_effort = EstimatedEffort::Large;
             i.scheduling.due_date = Date{2027, 3, 2};
         }),
         {.priority = false, .kind = false, .due_date = false, .effort = false, .sprint = false},
         {"[PQ-1]", "Title"},
         {"High", "Task", "Tomorrow", "Large", "Sprint 1"}},
        {"epic_has_only_its_own_cells",
         card_item(make_epic("EPIC-1", "Big")),
         {},
         {"Epic", "Active"},
         {"Blocked"}},
    };
    const CardContext context = card_context_fixture();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Tree tree(item_card(c.item, context, c.columns, true));
        for (const auto& t : c.shown) EXPECT_TRUE(tree.has_text(t)) << t;
        for (const auto& t : c.hidden) EXPECT_FALSE(tree.has_text(t)) << t;
    }
}

TEST(ItemCard, ThePressTogglesTheRowAndTheHandleDrags) {
    const CardContext context = card_context_fixture();
    const Tree tree(item_card(card_item(make_issue("PQ-4", "Title")), context, {}, true));
    EXPECT_EQ(pressed(tree, "Title"), Message{msg::ToggleItemRowMenu{"PQ-4"}});
    const auto handles = tree.of_kind(ui::Kind::MouseArea);
    // Stops the test here when the count differs, because handles[0] is read below.
    ASSERT_EQ(handles.size(), 1u);
    // A drag from the list names only the item; the source stays empty and its index 0.
    const msg::DragStart drag{.item_id = "PQ-4", .source = "", .source_index = 0};
    EXPECT_EQ(pressed(handles[0]), Message{drag});
    EXPECT_EQ(*handles[0]->get<ui::MouseAreaProps>().on_release.get<Message>(),
              Message{msg::DragDrop{}});
    // The last argument decides whether the card gets a handle, and without one there is no mouse
    // area at all.
    const Tree plain(item_card(card_item(make_issue("PQ-4", "Title")), context, {}, false));
    EXPECT_TRUE(plain.of_kind(ui::Kind::MouseArea).empty());
}

// The lines of a card: the first, the second when it has one, the metadata line when narrow.
std::vector<std::size_t> line_sizes(const Tree& tree) {
    const ui::Node& button = tree.root();
    // The root is the card's button and its first child holds the lines. Only direct children are
    // counted below, so a nested row counts as one.
    const ui::Node& lines = *button.children.at(0);
    std::vector<std::size_t> sizes;
    for (const auto& line : lines.children) sizes.push_back(line->children.size());
    return sizes;
}

TEST(ItemCard, TheSecondLineAndTheNarrowMetadataLine) {
    Issue labelled = make_issue("PQ-1");
    labelled.labels = {"l1", "ghost"};
    Issue unknown_labels = make_issue("PQ-2");
    // Neither id has a record in the fixture, so no second line may appear, not even an empty one.
    unknown_labels.labels = {"ghost", "other"};
    const struct {
        const char* name;
        Issue issue;
        bool narrow;
        RowColumns columns;
        // Children per line from the top: {5, 3, 8} is a narrow card with five on the first line,
        // three on the label line and eight on the metadata line.
        std::vector<std::size_t> lines;
    } cases[] = {
        {"plain_wide", make_issue("PQ-3"), false, {}, {7}},
        {"labels_wide", labelled, false, {}, {7, 3}},
        {"labels_switched_off", labelled, false, {.labels = false}, {7}},
        {"labels_without_records", unknown_labels, false, {}, {7}},
        {"plain_narrow", make_issue("PQ-3"), true, {}, {5, 8}},
        {"labels_narrow", labelled, true, {}, {5, 3, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CardContext context = card_context_fixture();
        context.narrow = c.narrow;
        const Tree tree(item_card(card_item(c.issue), context, c.columns, true));
        EXPECT_EQ(line_sizes(tree), c.lines);
    }
}

}  // namespace
}  // namespace varnolith::test
