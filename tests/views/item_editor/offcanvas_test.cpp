/*
 * Checks the whole item editor panel: which sections an epic, an issue and a bug get, what the
 * triage pick lists offer, how sections collapse, and what the buttons and inputs send. Most tests
 * change a fresh editor_app, render it through editor_tree and query the tree by text. Items are
 * chosen by ID at render time, while their fields are set by position in the app's lists. The last
 * test compares the two forms of the panel, over the workspace and inside a split pane.
 */
#include "views/item_editor/offcanvas.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message/archiving.hpp"
#include "app/message/item_editor.hpp"
#include "app/message/item_fields.hpp"
#include "app/message/item_status.hpp"
#include "app/message/terminals.hpp"
#include "app/state/widget_ids.hpp"
#include "editor_fixture.hpp"
#include "views/header/header_queries.hpp"

namespace varnolith::test {
namespace {

// Passes false for the split pane, so these trees hold the form with the backdrop behind the
// panel.
Tree editor_tree(const App& app, const std::string& id) {
    return Tree(offcanvas_view(app, found(app, id), false), {1200, 3000});
}

const std::vector<std::string> section_titles = {
    "Relationships", "Supporting Information",  "AI Agent Support",
    "Environment",   "Completion Requirements", "Effort"};

// The result follows the order of section_titles, not the order on screen, so comparing it proves
// which sections are present but not where they stand.
std::vector<std::string> sections_shown(const Tree& tree) {
    std::vector<std::string> shown;
    for (const std::string& title : section_titles)
        if (tree.has_text(title)) shown.push_back(title);
    return shown;
}

TEST(ItemEditorPanel, SectionsFollowTheKindOfItem) {
    App app = editor_app();
    app.editor_relationships_open = true;
    app.editor_ai_agent_open = true;
    App linked = editor_app();
    // One link is enough to give an epic its Relationships section; the same epic without links
    // has none of the listed sections.
    linked.epics[0].external_links.push_back({LinkType::Design, "https://x.example", "Mock"});
    linked.editor_relationships_open = true;
    const struct {
        const char* name;
        // The cases refer to the two apps instead of copying them, so both must stay alive and
        // unchanged while the table is in use.
        const App& app;
        const char* id;
        std::vector<std::string> shown;
    } cases[] = {
        {"epic_without_links", app, "EPIC-1", {}},
        {"epic_with_a_link", linked, "EPIC-1", {"Relationships"}},
        {"issue",
         app,
         "PQ-9",
         {"Relationships", "Supporting Information", "AI Agent Support", "Completion Requirements",
          "Effort"}},
        {"bug",
         app,
         "BUG-1",
         {"Relationships", "Supporting Information", "AI Agent Support", "Environment"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree = editor_tree(c.app, c.id);
        EXPECT_EQ(sections_shown(tree), c.shown);
        EXPECT_TRUE(tree.has_text("Status & Triage"));
        EXPECT_TRUE(tree.has_text("Assignment"));
    }
    // An epic's relationships are its links alone.
    Tree epic = editor_tree(linked, "EPIC-1");
    EXPECT_TRUE(epic.has_text("[Design]"));
    EXPECT_FALSE(epic.has_text("Blocks"));
}

// The match is exact: "done" brings up the pick list and "Done" does not. An epic gets none even
// when its status is "done".
TEST(ItemEditorPanel, ResolutionOnlyForTheFiveCompletedWords) {
    const struct {
        const char* name;
        const char* id;
        const char* status;
        bool resolution;
    } cases[] = {
        {"issue_done", "PQ-9", "done", true},        {"issue_capital_done", "PQ-9", "Done", false},
        {"bug_closed", "BUG-1", "closed", true},     {"issue_completed", "PQ-9", "completed", true},
        {"bug_verified", "BUG-1", "verified", true}, {"issue_archived", "PQ-9", "archived", true},
        {"issue_review", "PQ-9", "review", false},   {"epic_done", "EPIC-1", "done", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = editor_app();
        // All three items take the status, and the case's ID then decides which of them is
        // rendered. That keeps the table free of a column for the item kind.
        app.issues[1].workflow.status = c.status;
        app.bugs[1].workflow.status = c.status;
        app.epics[0].workflow.status = c.status;
        Tree tree = editor_tree(app, c.id);
        const ui::Node* pick = pick_list_titled(tree, "Resolution");
        ASSERT_EQ(pick != nullptr, c.resolution);
        if (!pick) continue;
        // "No Resolution" is an entry of its own at position 0, and it is the selected one while
        // the item has no resolution set.
        EXPECT_EQ(options_of(pick),
                  (std::vector<std::string>{"No Resolution", "Fixed", "Won't Fix", "Duplicate",
                                            "Cannot Reproduce", "By Design", "Obsolete"}));
        EXPECT_EQ(selected_of(pick), "No Resolution");
        // Positions count from 0, so 2 is "Won't Fix", after "No Resolution" and "Fixed".
        const auto sent = test::picked(pick, 2);
        ASSERT_TRUE(sent && sent->get_if<msg::ChangeItemResolution>());
        EXPECT_EQ(sent->get_if<msg::ChangeItemResolution>()->resolution, Resolution::WontFix);
    }
}

TEST(ItemEditorPanel, TriagePickListsOfferTheBuiltInChoices) {
    App app = editor_app();
    // "blocked" is not among the built-in statuses. The pick list must still show it as selected,
    // as the raw status text, without adding it to the options.
    app.issues[1].workflow.status = "blocked";
    app.issues[1].workflow.priority = Priority::High;
    Tree tree = editor_tree(app, "PQ-9");
    const struct {
        const char* title;
        std::vector<std::string> options;
        std::string selected;
    } cases[] = {
        {"Status", {"Backlog", "To Do", "In Progress", "Review", "Done"}, "blocked"},
        {"Priority", {"No Priority", "Low", "Medium", "High", "Critical"}, "High"},
        {"Effort", {"No Effort", "Small", "Medium", "Large"}, "No Effort"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const ui::Node* pick = pick_list_titled(tree, c.title);
        // If the list is not found, options_of gives an empty vector and selected_of gives none,
        // so both comparisons fail with the case's title in the trace.
        EXPECT_EQ(options_of(pick), c.options);
        EXPECT_EQ(selected_of(pick), c.selected);
    }
    // Position 2 is "In Progress". The message carries the stored form "in-progress", not the
    // label the user sees.
    const auto status = test::picked(pick_list_titled(tree, "Status"), 2);
    ASSERT_TRUE(status && status->get_if<msg::ChangeItemStatus>());
    EXPECT_EQ(status->get_if<msg::ChangeItemStatus>()->item_id, "PQ-9");
    EXPECT_EQ(status->get_if<msg::ChangeItemStatus>()->status, "in-progress");
    // Position 0 is "No Priority", which is sent as an empty optional and not as a priority value
    // of its own.
    const auto priority = test::picked(pick_list_titled(tree, "Priority"), 0);
    ASSERT_TRUE(priority && priority->get_if<msg::ChangeItemPriority>());
    EXPECT_EQ(priority->get_if<msg::ChangeItemPriority>()->priority, std::nullopt);
    // Position 3 is "Large", since "No Effort" takes position 0.
    const auto effort = test::picked(pick_list_titled(tree, "Effort"), 3);
    ASSERT_TRUE(effort && effort->get_if<msg::ChangeItemEffort>());
    EXPECT_EQ(effort->get_if<msg::ChangeItemEffort>()->effort, EstimatedEffort::Large);
}

TEST(ItemEditorPanel, CollapseMarkersFollowTheFlagsAndHeadersToggleThem) {
    const struct {
        const char* name;
        bool relationships, supporting, agent;
        std::vector<std::string> markers;  // in section order
        bool blocks_shown, attachments_shown, prompt_shown;
    } cases[] = {
        {"at_start_up", false, true, false, {"\u25B6", "\u25BC", "\u25B6"}, false, true, false},
        {"all_open", true, true, true, {"\u25BC", "\u25BC", "\u25BC"}, true, true, true},
        {"all_closed", false, false, false, {"\u25B6", "\u25B6", "\u25B6"}, false, false, false},
    };
    // The right-pointing triangle marks a closed section and the down-pointing one an open
    // section. With only the supporting section open, the markers read closed, open, closed. One
    // text from inside each section shows that the content follows the same flag as the marker.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = editor_app();
        app.editor_relationships_open = c.relationships;
        app.editor_supporting_info_open = c.supporting;
        app.editor_ai_agent_open = c.agent;
        Tree tree = editor_tree(app, "PQ-9");
        std::vector<std::string> markers;
        // Texts come in tree order, so the collected markers line up with the sections from top to
        // bottom. Headers that cannot collapse add no marker and do not shift the list.
        for (const std::string& t : tree.texts())
            if (t == "\u25B6" || t == "\u25BC") markers.push_back(t);
        EXPECT_EQ(markers, c.markers);
        EXPECT_EQ(tree.has_text("Blocks"), c.blocks_shown);
        EXPECT_EQ(tree.has_text("Attachments"), c.attachments_shown);
        EXPECT_EQ(tree.has_text("Prompt Context"), c.prompt_shown);
    }
    Tree tree = editor_tree(editor_app(), "PQ-9");
    EXPECT_TRUE(pressed(tree, "Relationships")->get_if<msg::ToggleRelationshipsSection>());
    EXPECT_TRUE(
        pressed(tree, "Supporting Information")->get_if<msg::ToggleSupportingInfoSection>());
    EXPECT_TRUE(pressed(tree, "AI Agent Support")->get_if<msg::ToggleAiAgentSection>());
    // The fixed headers are no buttons.
    EXPECT_EQ(tree.button_with_text("Status & Triage"), nullptr);
    EXPECT_EQ(tree.button_with_text("Assignment"), nullptr);
}

TEST(ItemEditorPanel, SaveAndFooterButtonsAreAlwaysEnabled) {
    App app = editor_app();
    app.editor_title = "Typed title";
    // The agent section has to be open for its Save button to exist. The supporting section is
    // left as a fresh App has it, which is open, and supplies the Saves for environment and
    // details.
    app.editor_relationships_open = true;
    app.editor_ai_agent_open = true;
    Tree tree = editor_tree(app, "BUG-1");
    // The buttons are told apart by position, since they all read "Save". A new Save button higher
    // up in the panel would shift the indexes used below. The count also depends on the item being
    // a bug, as the Environment block is part of a bug's editor and not of an issue's.
    const std::vector<const ui::Node*> saves = buttons_reading(tree, "Save");
    ASSERT_EQ(saves.size(), 5u);  // title, description, environment, details, agent support
    for (const ui::Node* save : saves) EXPECT_TRUE(pressed(save).has_value());

    const auto title = pressed(saves[0]);
    ASSERT_TRUE(title->get_if<msg::SaveEditorTitle>());
    EXPECT_EQ(title->get_if<msg::SaveEditorTitle>()->item_id, "BUG-1");
    EXPECT_EQ(title->get_if<msg::SaveEditorTitle>()->title, "Typed title");
    // An empty description saves as none, which clears it.
    const auto description = pressed(saves[1]);
    ASSERT_TRUE(description->get_if<msg::SaveEditorDescription>());
    EXPECT_EQ(description->get_if<msg::SaveEditorDescription>()->description, std::nullopt);

    EXPECT_TRUE(pressed(tree, "Archive")->get_if<msg::ArchiveItemRequested>());
    EXPECT_TRUE(pressed(tree, "Mark Complete")->get_if<msg::MarkCompleteRequested>());
    EXPECT_TRUE(pressed(tree, "Close")->get_if<msg::CloseItemEditor>());
    EXPECT_TRUE(pressed(tree, "\u00D7")->get_if<msg::CloseItemEditor>());
    // Comparing with a whole message checks its type and its item ID at once, and a button that
    // sends nothing compares unequal.
    EXPECT_EQ(pressed(tree, "\u2192 Agent"), Message{msg::SendToAgentRequested{"BUG-1"}});
}

TEST(ItemEditorPanel, DescriptionSaveSendsTheEditorsText) {
    App app = editor_app();
    app.editor_description_editor = ui::EditorContent("Steps\nmore");
    Tree tree = editor_tree(app, "PQ-9");
    const auto save = pressed(buttons_reading(tree, "Save")[1]);
    ASSERT_TRUE(save->get_if<msg::SaveEditorDescription>());
    // The text leaves the editor with a newline at its end: "Steps\nmore" is saved as
    // "Steps\nmore\n". Code that compares saved descriptions with typed text has to allow for it.
    EXPECT_EQ(save->get_if<msg::SaveEditorDescription>()->description, "Steps\nmore\n");
}

TEST(ItemEditorPanel, HeaderBadgeBodyIdAndTitleInput) {
    App app = editor_app();
    // The terminology is set to Task to show that the badge does not follow it: it still reads
    // "Issue".
    app.item_terminology = ItemTerminology::Task;
    app.editor_title = "Ninth";
    // Renders the editor without the surrounding panel, so the badge and the ID are the first two
    // texts of the tree.
    Tree tree(item_editor(app, found(app, "PQ-9")));
    const std::vector<std::string> texts = tree.texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Issue");
    EXPECT_EQ(texts[1], "PQ-9");
    ASSERT_NE(tree.with_id(ids::offcanvas_content), nullptr);
    EXPECT_EQ(tree.with_id(ids::offcanvas_content)->kind, ui::Kind::Scrollable);
    const auto inputs = tree.of_kind(ui::Kind::TextInput);
    ASSERT_FALSE(inputs.empty());
    EXPECT_EQ(inputs[0]->get<ui::TextInputProps>().placeholder, "Enter title...");
    const auto typed_title = typed(inputs[0], "New");
    ASSERT_TRUE(typed_title && typed_title->get_if<msg::EditorTitleChanged>());
    EXPECT_EQ(typed_title->get_if<msg::EditorTitleChanged>()->text, "New");
}

TEST(ItemEditorPanel, OverTheWorkspaceWithABackdropButFillingTheSplitPaneWithout) {
    const App app = editor_app();
    const WorkItem item = found(app, "PQ-9");

    Tree over(offcanvas_view(app, item, false));
    ASSERT_EQ(over.root().kind, ui::Kind::Stack);
    // The first layer is the backdrop, a button that closes the editor; the second layer holds the
    // panel as its first child.
    const ui::Node& backdrop = *over.root().children[0];
    EXPECT_EQ(backdrop.kind, ui::Kind::Button);
    EXPECT_TRUE(pressed(&backdrop)->get_if<msg::CloseItemEditor>());
    const ui::Node& panel = *over.root().children[1]->children[0];
    // Over the workspace the panel has a fixed width; in the split pane it fills what the pane
    // gives it.
    EXPECT_EQ(panel.width, ui::Fixed(540));

    Tree split(offcanvas_view(app, item, true));
    EXPECT_EQ(split.root().kind, ui::Kind::Container);
    EXPECT_EQ(split.root().width, ui::Fill);
    // Only the header's "×" and the footer's "Close" close it.
    std::size_t closers = 0;
    // The comparison yields true or false, which adds 1 or 0. A backdrop left in the split pane
    // would send a third closing message and make the count 3.
    for (const Message& m : sent_messages(split))
        closers += m.get_if<msg::CloseItemEditor>() != nullptr;
    EXPECT_EQ(closers, 2u);
}

}  // namespace
}  // namespace varnolith::test
