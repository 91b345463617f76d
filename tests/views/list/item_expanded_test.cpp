/*
 * Draws the panel that opens under a list item and checks its fields, the choices in its pick
 * lists and the messages its controls send. A test takes the App from editor_app, may change an
 * item in it, and calls panel, which finds the item by id; field_row and pick_of then reach a
 * control through its title. Items are changed by position but opened by id, so the fixture must
 * keep PQ-9 at issues[1] and BUG-1 at bugs[1]. The last test puts the panel back into list rows
 * and compares their heights.
 */
#include "views/list/item_expanded.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/message/item_editor.hpp"
#include "app/message/item_fields.hpp"
#include "app/message/item_status.hpp"
#include "app/message/terminals.hpp"
#include "app/message/window.hpp"
#include "item_editor/editor_fixture.hpp"
#include "views/list/list_rows.hpp"
#include "views/list/list_view.hpp"

namespace varnolith::test {
namespace {

// One lookup by id serves the three kinds: EPIC-1, PQ-9 and BUG-1 are opened the same way.
Tree panel(const App& app, const std::string& id, bool narrow = false) {
    return Tree(item_expanded(found(app, id), app.assignees, app.labels, app.sprints, app.epics,
                              app.text_size, narrow));
}

// Only texts listed here are seen by titles_shown, so a new field needs its title added before the
// test of fields can notice it. The order here has no effect.
const std::vector<std::string> titles = {"Status",   "Sprint",   "Epic",
                                         "Priority", "Assignee", "Labels"};

// Keeps the order of the tree and any repeats, so a misplaced or doubled title fails the
// comparison.
std::vector<std::string> titles_shown(const Tree& tree) {
    std::vector<std::string> shown;
    for (const std::string& t : tree.texts())
        if (std::find(titles.begin(), titles.end(), t) != titles.end()) shown.push_back(t);
    return shown;
}

// A field is a row whose first child is its title; its control follows.
const ui::Node* field_row(const Tree& tree, std::string_view title) {
    // Rows without children are skipped before children[0] is read. If several rows begin with the
    // same title, the first one found is used. The returned node belongs to the tree and must not
    // outlive it.
    for (const ui::Node* n : tree.of_kind(ui::Kind::Row))
        if (!n->children.empty() && Tree::text_of(*n->children[0]) == std::string(title)) return n;
    return nullptr;
}
// Gives nullptr both when the title is missing and when its row has no pick list. The epic's
// "Assignee" row is the second case: it has a title and "N/A" but nothing to pick.
const ui::Node* pick_of(const Tree& tree, std::string_view title) {
    const ui::Node* row = field_row(tree, title);
    if (!row) return nullptr;
    for (const ui::Node* d : tree.descendants(row))
        if (d->kind == ui::Kind::PickList) return d;
    return nullptr;
}

// Messages are compared by their fields: not every one of these defines ==.
auto fields(const msg::ChangeItemPriority& m) { return std::tie(m.item_id, m.priority); }
// std::tie keeps references to the message's members, so the tuple may be used only while the
// message lives; same_message compares it at once. A further message type compared this way needs
// an overload here and a place in the call's type list.
auto fields(const msg::ChangeItemAssignee& m) { return std::tie(m.item_id, m.assignee_id); }
auto fields(const msg::ChangeItemSprint& m) { return std::tie(m.item_id, m.sprint_id); }
auto fields(const msg::ChangeItemEpic& m) { return std::tie(m.item_id, m.epic_id); }
auto fields(const msg::ChangeItemStatus& m) { return std::tie(m.item_id, m.status); }
auto fields(const msg::AddItemLabel& m) { return std::tie(m.item_id, m.label_id); }
auto fields(const msg::RemoveItemLabel& m) { return std::tie(m.item_id, m.label_id); }

// Compares two messages that may be absent. Plain == is tried first, then each type in Ms by its
// fields. For two ChangeItemSprint{"PQ-9", "s1"} the other types give null pointers and count as
// false, while ChangeItemSprint finds both sides and equal tuples, so the result is true.
template <class... Ms>
bool same_message(const std::optional<Message>& a, const std::optional<Message>& b) {
    // Two absent messages are the same; a control that sent nothing never matches an expected
    // message.
    if (!a || !b) return a.has_value() == b.has_value();
    if (*a == *b) return true;
    const auto same_as = [&]<class M>() {
        const M* x = a->get_if<M>();
        const M* y = b->get_if<M>();
        return x && y && fields(*x) == fields(*y);
    };
    // The fold stops at the first type that matches, and with no types given it is false.
    return (same_as.template operator()<Ms>() || ...);
}

// A missing text gets the position just past the end, texts.size(), so it counts as coming after
// every text that is present.
std::size_t position(const std::vector<std::string>& texts, std::string_view text) {
    return std::size_t(std::find(texts.begin(), texts.end(), text) - texts.begin());
}

// An epic has neither a Sprint nor an Epic field and a bug has no Epic field. The narrow panel
// leaves both out, even for an issue, which has them when wide.
TEST(ItemExpanded, FieldsByKindAndWidth) {
    const App app = editor_app();
    const struct {
        const char* name;
        const char* id;
        bool narrow;
        std::vector<std::string> fields;
        // The epic keeps its "Assignee" title but shows "N/A" where the others have a pick list,
        // so the text and the missing list are checked together.
        bool assignee_na;
    } cases[] = {
        {"epic_wide", "EPIC-1", false, {"Status", "Priority", "Assignee", "Labels"}, true},
        {"issue_wide",
         "PQ-9",
         false,
         {"Status", "Priority", "Assignee", "Sprint", "Epic", "Labels"},
         false},
        {"bug_wide", "BUG-1", false, {"Status", "Priority", "Assignee", "Sprint", "Labels"}, false},
        {"issue_narrow", "PQ-9", true, {"Status", "Priority", "Assignee", "Labels"}, false},
        {"epic_narrow", "EPIC-1", true, {"Status", "Priority", "Assignee", "Labels"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree = panel(app, c.id, c.narrow);
        EXPECT_EQ(titles_shown(tree), c.fields);
        EXPECT_EQ(tree.has_text("N/A"), c.assignee_na);
        EXPECT_EQ(pick_of(tree, "Assignee") == nullptr, c.assignee_na);
        // Narrow: the buttons sit above the fields; wide: after them on the same line.
        const std::vector<std::string> texts = tree.texts();
        EXPECT_EQ(position(texts, "\u2192 Agent") < position(texts, "Status"), c.narrow);
        // This also fails when both buttons are missing: each position would then be texts.size(),
        // and they would not differ by one.
        EXPECT_EQ(position(texts, "View"), position(texts, "\u2192 Agent") + 1);
    }
}

// The selected text need not be among the options. A stored value that is no longer offered, such
// as the status "blocked", the epic "EPIC-9" or the inactive assignee "old", must still be shown,
// or the item would look as if it had none.
TEST(ItemExpanded, PickListsShowTheStoredValues) {
    const struct {
        const char* name;
        // A plain function pointer is enough because these lambdas capture nothing; one with a
        // capture would not compile here.
        void (*set)(Issue&);
        const char* field;
        std::vector<std::string> options;
        std::optional<std::string> selected;
    } cases[] = {
        {"builtin_status",
         [](Issue& i) { i.workflow.status = "in-progress"; },
         "Status",
         {"Backlog", "To Do", "In Progress", "Review", "Done"},
         "In Progress"},
        {"unknown_status_as_itself",
         [](Issue& i) { i.workflow.status = "blocked"; },
         "Status",
         {"Backlog", "To Do", "In Progress", "Review", "Done"},
         "blocked"},
        {"no_priority",
         [](Issue&) {},
         "Priority",
         {"No Priority", "Low", "Medium", "High", "Critical"},
         "No Priority"},
        {"high_priority",
         [](Issue& i) { i.workflow.priority = Priority::High; },
         "Priority",
         {"No Priority", "Low", "Medium", "High", "Critical"},
         "High"},
        {"inactive_assignee_named_not_offered",
         [](Issue& i) { i.people.assignee_id = "old"; },
         "Assignee",
         {"Unassigned", "Dana", "Codex"},
         "Old Hand"},
        {"unassigned", [](Issue&) {}, "Assignee", {"Unassigned", "Dana", "Codex"}, "Unassigned"},
        {"sprint_by_name",
         [](Issue& i) { i.relationships.sprint_id = "s1"; },
         "Sprint",
         {"No Sprint", "Sprint 1"},
         "Sprint 1"},
        {"unknown_epic_as_itself",
         [](Issue& i) { i.relationships.epic_id = "EPIC-9"; },
         "Epic",
         {"No Epic", "Checkout"},
         "EPIC-9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new App for each case, because set writes into it and the value would carry over to
        // the next.
        App app = editor_app();
        c.set(app.issues[1]);
        Tree tree = panel(app, "PQ-9");
        const ui::Node* pick = pick_of(tree, c.field);
        EXPECT_EQ(options_of(pick), c.options);
        EXPECT_EQ(selected_of(pick), c.selected);
    }
    // An epic's own priority.
    App app = editor_app();
    app.epics[0].workflow.priority = Priority::Critical;
    // The temporary Tree lives until the end of this full expression, so selected_of may still
    // read the node. Keeping the pointer for a later statement would leave it dangling.
    EXPECT_EQ(selected_of(pick_of(panel(app, "EPIC-1"), "Priority")), "Critical");
}

TEST(ItemExpanded, ControlsSendTheirMessages) {
    App app = editor_app();
    // With "api" on the item there is a label to remove, and the add list shrinks to "+ Add" and
    // "Label ui", which is why index 1 below adds "ui".
    app.issues[1].labels = {"api"};
    Tree tree = panel(app, "PQ-9");
    // The second argument of picked counts the options from 0. Status 2 is "In Progress" and sends
    // the id "in-progress", not the shown name. Index 0 of Priority, Assignee and Epic is the
    // entry for no value and sends nullopt, while index 0 of Labels is only the "+ Add" text and
    // sends Ignored.
    const struct {
        const char* name;
        std::optional<Message> sent;
        std::optional<Message> expected;
    } cases[] = {
        {"status", picked(pick_of(tree, "Status"), 2),
         msg::ChangeItemStatus{"PQ-9", "in-progress"}},
        {"priority", picked(pick_of(tree, "Priority"), 4),
         msg::ChangeItemPriority{"PQ-9", Priority::Critical}},
        {"no_priority", picked(pick_of(tree, "Priority"), 0),
         msg::ChangeItemPriority{"PQ-9", std::nullopt}},
        {"assignee", picked(pick_of(tree, "Assignee"), 2),
         msg::ChangeItemAssignee{"PQ-9", "codex"}},
        {"unassign", picked(pick_of(tree, "Assignee"), 0),
         msg::ChangeItemAssignee{"PQ-9", std::nullopt}},
        {"sprint", picked(pick_of(tree, "Sprint"), 1), msg::ChangeItemSprint{"PQ-9", "s1"}},
        {"no_epic", picked(pick_of(tree, "Epic"), 0), msg::ChangeItemEpic{"PQ-9", std::nullopt}},
        {"add_label", picked(pick_of(tree, "Labels"), 1), msg::AddItemLabel{"PQ-9", "ui"}},
        {"add_placeholder", picked(pick_of(tree, "Labels"), 0), msg::Ignored{}},
        {"remove_label", pressed(tree, "Label api"), msg::RemoveItemLabel{"PQ-9", "api"}},
        {"view", pressed(tree, "View"), msg::OpenItem{.item_id = "PQ-9"}},
        {"agent", pressed(tree, "\u2192 Agent"), msg::SendToAgentRequested{"PQ-9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The extra parentheses keep the macro from taking the commas between the template
        // arguments as separators of its own arguments.
        EXPECT_TRUE((same_message<msg::ChangeItemPriority, msg::ChangeItemAssignee,
                                  msg::ChangeItemSprint, msg::ChangeItemEpic, msg::ChangeItemStatus,
                                  msg::AddItemLabel, msg::RemoveItemLabel>(c.sent, c.expected)));
    }
}

TEST(ItemExpanded, LabelsRowAndDescription) {
    const struct {
        const char* name;
        std::vector<std::string> on_item;
        bool project_labels;
        // No description and an empty one read the same, "No description". In "One\r\nTwo\n" the
        // pair \r\n is a single break that leaves no \r behind, and the final \n adds an empty
        // last line.
        std::optional<std::string> description;
        // A label without a record gives neither a text nor a remove button. The others keep the
        // item's order, not the project's, each followed by its "×".
        std::vector<std::string> label_texts;  // after the title "Labels"
        // Labels already on the item are not offered again, and when none is left even "+ Add" is
        // gone.
        std::vector<std::string> add_options;
        std::vector<std::string> description_lines;
    } cases[] = {
        {"nothing_on_item",
         {},
         true,
         std::nullopt,
         {},
         {"+ Add", "Label ui", "Label api"},
         {"No description"}},
        {"unknown_label_hidden",
         {"api", "gone"},
         true,
         "",
         {"Label api", "\u00D7"},
         {"+ Add", "Label ui"},
         {"No description"}},
        {"all_chosen",
         {"ui", "api"},
         true,
         "Fix it",
         {"Label ui", "\u00D7", "Label api", "\u00D7"},
         {},
         {"Fix it"}},
        {"no_labels_anywhere", {}, false, "One\r\nTwo\n", {}, {}, {"One", "Two", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = editor_app();
        if (!c.project_labels) app.labels.clear();
        app.bugs[1].labels = c.on_item;
        app.bugs[1].description = c.description;
        Tree tree = panel(app, "BUG-1");
        const ui::Node* row = field_row(tree, "Labels");
        ASSERT_NE(row, nullptr);
        std::vector<std::string> under = tree.texts_under(row);
        // field_row chose this row by the text of its first child, so there is a first text to
        // remove.
        under.erase(under.begin());
        std::vector<std::string> label_texts;
        // Entries of the add list do not reach these texts: "nothing_on_item" offers two labels
        // there and still expects none here.
        for (const std::string& t : under)
            if (t == "\u00D7" || t.starts_with("Label ")) label_texts.push_back(t);
        EXPECT_EQ(label_texts, c.label_texts);
        EXPECT_EQ(options_of(pick_of(tree, "Labels")), c.add_options);
        const std::vector<std::string> texts = tree.texts();
        // The description closes the panel, so it is compared with as many texts from the end as
        // it has lines: three for "One\r\nTwo\n".
        const std::vector<std::string> tail(
            texts.end() - std::ptrdiff_t(c.description_lines.size()), texts.end());
        EXPECT_EQ(tail, c.description_lines);
        EXPECT_FALSE(tree.has_text("No labels available"));
    }
}

TEST(ItemExpanded, ListShowsItUnderTheCardWhoseMenuIsOpen) {
    App app = editor_app();
    app.window_width = 1400;
    app.group_by = GroupBy::None;
    // With this bug the id PQ-9 belongs to two items. The open row has to match by kind as well,
    // or the panel would appear under both cards.
    app.bugs.push_back(editor_item<Bug>("PQ-9", "Bug sharing an ID"));
    const CardContext context{
        .assignees = app.assignees, .labels = app.labels, .sprints = app.sprints};
    const ExpandedRow open{found(app, "PQ-9"), app.epics};
    const struct {
        const char* name;
        CardItem card;
        // Null means that no menu is open in the list.
        const ExpandedRow* expanded;
        bool shown;
    } cases[] = {
        {"that_item", card_item(app.issues[1]), &open, true},
        {"other_item", card_item(app.issues[0]), &open, false},
        {"same_id_other_kind", card_item(app.bugs.back()), &open, false},
        {"menu_closed", card_item(app.issues[1]), nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = list_row(c.card, context, {}, true, c.expanded);
        // A row is the card alone or the card followed by its panel.
        ASSERT_EQ(row.size(), c.shown ? 2u : 1u);
        // The card, the row and its height must be asked for with the same columns and handle, or
        // the sums below would compare different cards. They are compared exactly, so the row's
        // height has to be the card's plus the panel's with nothing added between.
        const float card = item_card_height(c.card, context, {}, true);
        const float height = list_row_height(c.card, context, {}, true, c.expanded);
        if (c.shown)
            EXPECT_EQ(height, card + item_expanded_height(open.item, app.labels, context.text_size,
                                                          context.narrow));
        else
            EXPECT_EQ(height, card);
    }
    // Through the list view, the state's open row shows its panel and no other does.
    app.expanded_row_item_id = "PQ-9";
    // The "→ Agent" button is part of the panel and not of a card, so its text tells whether a
    // panel is open.
    Tree list(list_view(app, Date{2026, 2, 16}));
    EXPECT_TRUE(list.has_text("\u2192 Agent"));
    // An id that names no item opens nothing.
    app.expanded_row_item_id = "PQ-404";
    EXPECT_FALSE(Tree(list_view(app, Date{2026, 2, 16})).has_text("\u2192 Agent"));
}

}  // namespace
}  // namespace varnolith::test
