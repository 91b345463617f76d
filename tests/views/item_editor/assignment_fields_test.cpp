/*
 * Builds the block of assignment fields for one item of the editor fixture and checks which fields
 * appear, what their pick lists offer and have selected, and what a choice sends. Tests change the
 * App first and then build the block, which looks the item up by id and gets the people, labels,
 * sprints, epics and channels from the same App. Pick lists are found by the title of their field.
 * Choices are made by index, so the order of options is part of what is tested.
 */
#include "views/item_editor/assignment_fields.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message/item_fields.hpp"
#include "app/message/window.hpp"
#include "editor_fixture.hpp"
#include "views/header/header_queries.hpp"

namespace varnolith::test {
namespace {

// Some callers pass a temporary App that is gone once this returns, so the finished tree must not
// depend on references into it.
Tree block(const App& app, const std::string& id) {
    return Tree(assignment_fields(found(app, id), id, app.assignees, app.labels, app.sprints,
                                  app.epics, app.channels, app.text_size));
}

const std::vector<std::string> field_titles = {"Assignee", "Reporter", "Sprint",
                                               "Epic",     "Channel",  "Labels"};

// Keeps the titles in the order of the tree and drops all other texts, so a comparison checks both
// presence and order. The order inside field_titles has no effect.
std::vector<std::string> fields_shown(const Tree& tree) {
    std::vector<std::string> shown;
    for (const std::string& t : tree.texts())
        if (std::find(field_titles.begin(), field_titles.end(), t) != field_titles.end())
            shown.push_back(t);
    return shown;
}

// An issue has all six fields, a bug lacks Epic, and an epic lacks both Sprint and Epic. Channel
// goes away when there is just one channel, since there is nothing to choose.
TEST(AssignmentFields, FieldsByKindAndChannelCount) {
    App one_channel = editor_app();
    one_channel.channels.resize(1);
    const App two = editor_app();
    const struct {
        const char* name;
        const App& app;
        const char* id;
        std::vector<std::string> fields;
    } cases[] = {
        {"epic", two, "EPIC-1", {"Assignee", "Reporter", "Channel", "Labels"}},
        {"issue", two, "PQ-9", {"Assignee", "Reporter", "Sprint", "Epic", "Channel", "Labels"}},
        {"bug", two, "BUG-1", {"Assignee", "Reporter", "Sprint", "Channel", "Labels"}},
        {"one_channel", one_channel, "PQ-9", {"Assignee", "Reporter", "Sprint", "Epic", "Labels"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fields_shown(block(c.app, c.id)), c.fields);
    }
    // An epic has nobody to assign; a bug keeps Sprint in the left half.
    Tree epic = block(two, "EPIC-1");
    EXPECT_TRUE(epic.has_text("N/A"));
    // The "Assignee" title is still shown for an epic, so the missing pick list is what proves
    // that nobody can be chosen.
    EXPECT_EQ(pick_list_titled(epic, "Assignee"), nullptr);
    EXPECT_NE(pick_list_titled(epic, "Reporter"), nullptr);
    Tree bug = block(two, "BUG-1");
    // The root's second child is the row that holds Sprint and, for an issue, Epic. A bug gets a
    // space of equal portion in Epic's place, without which Sprint would stretch over the full
    // width.
    const ui::Node& planning = *bug.root().children[1];
    ASSERT_EQ(planning.children.size(), 2u);
    EXPECT_EQ(planning.children[0]->width, ui::FillPortion(1));
    EXPECT_EQ(planning.children[1]->kind, ui::Kind::Space);
    EXPECT_EQ(planning.children[1]->width, ui::FillPortion(1));
}

TEST(AssignmentFields, PeoplePlanningAndChannelChoices) {
    // The stored value and the offered options are separate matters. A value that is not offered
    // is still shown as selected, by name if its record exists and otherwise as the raw id. The
    // channel is the exception: an unknown one selects nothing.
    const struct {
        const char* name;
        // The lambdas capture nothing, so they convert to this plain function pointer.
        void (*set)(Issue&);
        const char* field;
        std::vector<std::string> options;
        std::optional<std::string> selected;
    } cases[] = {
        {"unassigned", [](Issue&) {}, "Assignee", {"Unassigned", "Dana", "Codex"}, "Unassigned"},
        {"inactive_assignee_by_name",
         [](Issue& i) { i.people.assignee_id = "old"; },
         "Assignee",
         {"Unassigned", "Dana", "Codex"},
         "Old Hand"},
        {"unknown_alias_as_itself",
         [](Issue& i) { i.people.reporter_id = "ghost"; },
         "Reporter",
         {"Unassigned", "Dana", "Codex"},
         "ghost"},
        {"inactive_sprint_by_name",
         [](Issue& i) { i.relationships.sprint_id = "s0"; },
         "Sprint",
         {"No Sprint", "Sprint 1"},
         "Sprint 0"},
        {"no_epic", [](Issue&) {}, "Epic", {"No Epic", "Checkout"}, "No Epic"},
        {"unknown_epic_as_itself",
         [](Issue& i) { i.relationships.epic_id = "EPIC-9"; },
         "Epic",
         {"No Epic", "Checkout"},
         "EPIC-9"},
        {"channel", [](Issue&) {}, "Channel", {"Web", "API"}, "Web"},
        {"unknown_channel_selects_nothing",
         [](Issue& i) { i.relationships.channel_id = "gone"; },
         "Channel",
         {"Web", "API"},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = editor_app();
        // issues[1] has to be the issue "PQ-9" that the block is built for, or the change would
        // have no effect on the tree.
        c.set(app.issues[1]);
        Tree tree = block(app, "PQ-9");
        const ui::Node* pick = pick_list_titled(tree, c.field);
        EXPECT_EQ(options_of(pick), c.options);
        EXPECT_EQ(selected_of(pick), c.selected);
    }
}

// Lists show names but send ids. Index 0 of Assignee is "Unassigned" and sends no id at all; index
// 2 of Reporter is "Codex" and sends "codex". Channel has no empty entry, so its index 1 is
// already the second channel, "api".
TEST(AssignmentFields, ChoicesSendTheStoredValues) {
    Tree tree = block(editor_app(), "PQ-9");
    const auto unassign = test::picked(pick_list_titled(tree, "Assignee"), 0);
    // The optional and the kind of message are both asserted, because the lines after this
    // dereference them.
    ASSERT_TRUE(unassign && unassign->get_if<msg::ChangeItemAssignee>());
    EXPECT_EQ(unassign->get_if<msg::ChangeItemAssignee>()->item_id, "PQ-9");
    EXPECT_EQ(unassign->get_if<msg::ChangeItemAssignee>()->assignee_id, std::nullopt);
    const auto reporter = test::picked(pick_list_titled(tree, "Reporter"), 2);
    ASSERT_TRUE(reporter && reporter->get_if<msg::ChangeItemReporter>());
    EXPECT_EQ(reporter->get_if<msg::ChangeItemReporter>()->reporter_id, "codex");
    const auto sprint = test::picked(pick_list_titled(tree, "Sprint"), 1);
    ASSERT_TRUE(sprint && sprint->get_if<msg::ChangeItemSprint>());
    EXPECT_EQ(sprint->get_if<msg::ChangeItemSprint>()->sprint_id, "s1");
    const auto epic = test::picked(pick_list_titled(tree, "Epic"), 1);
    ASSERT_TRUE(epic && epic->get_if<msg::ChangeItemEpic>());
    EXPECT_EQ(epic->get_if<msg::ChangeItemEpic>()->epic_id, "EPIC-1");
    const auto channel = test::picked(pick_list_titled(tree, "Channel"), 1);
    ASSERT_TRUE(channel && channel->get_if<msg::MoveItemToChannel>());
    EXPECT_EQ(channel->get_if<msg::MoveItemToChannel>()->channel_id, "api");
}

// Labels on the item become chips and the remaining ones go into the add list, so a label is never
// in both. The id "missing" has no record and gives neither chip nor option.
TEST(AssignmentFields, LabelChipsThenTheAddListOfTheOthers) {
    const struct {
        const char* name;
        std::vector<std::string> on_item;
        bool project_labels;
        std::vector<std::string> texts;  // under "Labels"
        std::vector<std::string> add_options;
    } cases[] = {
        {"none_on_item", {}, true, {}, {"+ Add", "Label ui", "Label api"}},
        {"one_chip", {"api", "missing"}, true, {"Label api", "\u00D7"}, {"+ Add", "Label ui"}},
        {"all_chosen", {"ui", "api"}, true, {"Label ui", "\u00D7", "Label api", "\u00D7"}, {}},
        {"no_labels_anywhere", {}, false, {"No labels available"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = editor_app();
        if (!c.project_labels) app.labels.clear();
        app.issues[1].labels = c.on_item;
        Tree tree = block(app, "PQ-9");
        const ui::Node* labels = nullptr;
        // The Labels column is recognised by its first child being the title; that title is then
        // erased so that just the chips remain to compare.
        for (const ui::Node* n : tree.of_kind(ui::Kind::Column))
            if (!n->children.empty() && Tree::text_of(*n->children[0]) == "Labels") labels = n;
        ASSERT_NE(labels, nullptr);
        std::vector<std::string> texts = tree.texts_under(labels);
        texts.erase(texts.begin());
        EXPECT_EQ(texts, c.texts);
        // No options are expected in two cases: when all labels are on the item already, and when
        // the project has none.
        EXPECT_EQ(options_of(pick_list_titled(tree, "Labels")), c.add_options);
    }
    App app = editor_app();
    app.issues[1].labels = {"api"};
    Tree tree = block(app, "PQ-9");
    const auto removed = pressed(tree, "Label api");
    ASSERT_TRUE(removed && removed->get_if<msg::RemoveItemLabel>());
    EXPECT_EQ(removed->get_if<msg::RemoveItemLabel>()->label_id, "api");
    const ui::Node* add = pick_list_titled(tree, "Labels");
    // "+ Add" is a prompt that stays selected, and choosing it sends Ignored so that nothing
    // changes. Real labels therefore start at index 1, which is "ui" here because "api" is on the
    // item.
    EXPECT_EQ(selected_of(add), "+ Add");
    EXPECT_TRUE(test::picked(add, 0)->get_if<msg::Ignored>());
    const auto added = test::picked(add, 1);
    ASSERT_TRUE(added && added->get_if<msg::AddItemLabel>());
    EXPECT_EQ(added->get_if<msg::AddItemLabel>()->label_id, "ui");
}

}  // namespace
}  // namespace varnolith::test
