/*
 * Checks the Relationships section of the item editor: the two dependency lists with their pick
 * lists, the external links, and the form that adds a link. Each test opens the section in the
 * fixture's app, since a closed section renders no content to look at. It then sets relationships,
 * links or form fields and renders that section alone. Removals are checked by collecting the
 * messages the tree can send and sorting them out by type.
 */
#include "views/item_editor/relationships_section.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message/item_editor.hpp"
#include "app/message/window.hpp"
#include "editor_fixture.hpp"
#include "views/header/header_queries.hpp"

namespace varnolith::test {
namespace {

App open_relationships() {
    App app = editor_app();
    app.editor_relationships_open = true;
    return app;
}

Tree section(const App& app, const std::string& id) {
    return Tree(relationships_section(app, found(app, id)));
}

TEST(RelationshipsSection, CandidatesAreSortedWithoutTheItemAndEachListLeavesOutItsOwn) {
    App app = open_relationships();
    // PQ-9 blocks PQ-2 and is blocked by BUG-3 and EPIC-1. Each pick list leaves out PQ-9 itself
    // and the entries of its own list, but not those of the other: BUG-3 can still be added under
    // "Blocks". EPIC-1 is missing there as well, because epics are not offered as candidates.
    app.issues[1].relationships.blocks = {"PQ-2"};
    app.issues[1].relationships.blocked_by = {"BUG-3", "EPIC-1"};
    Tree tree = section(app, "PQ-9");
    const ui::Node* blocks = pick_list_titled(tree, "Blocks");
    const ui::Node* blocked_by = pick_list_titled(tree, "Blocked By");
    EXPECT_EQ(options_of(blocks), (std::vector<std::string>{"+ Add", "BUG-1: First bug",
                                                            "BUG-3: Third bug", "PQ-10: Tenth"}));
    // IDs sort by their number and not as plain text, which would put PQ-10 ahead of PQ-2.
    EXPECT_EQ(options_of(blocked_by), (std::vector<std::string>{"+ Add", "BUG-1: First bug",
                                                                "PQ-2: Second", "PQ-10: Tenth"}));
    EXPECT_EQ(selected_of(blocks), "+ Add");
    // Entries name the other item; an epic's ID stands bare.
    EXPECT_TRUE(tree.has_text("PQ-2: Second"));
    EXPECT_TRUE(tree.has_text("BUG-3: Third bug"));
    EXPECT_TRUE(tree.has_text("EPIC-1"));

    // "+ Add" is a prompt and not a candidate, yet it can be picked like any entry. It sends a
    // Noop so that picking it changes nothing.
    const auto noop = test::picked(blocks, 0);
    ASSERT_TRUE(noop.has_value());
    EXPECT_TRUE(noop->get_if<msg::Noop>());
    // With "+ Add" at 0 and BUG-1 at 1, position 2 is PQ-2. The message needs both IDs: the edited
    // item and the one that blocks it.
    const auto add = test::picked(blocked_by, 2);
    ASSERT_TRUE(add && add->get_if<msg::AddBlockedByDependency>());
    EXPECT_EQ(add->get_if<msg::AddBlockedByDependency>()->item_id, "PQ-9");
    EXPECT_EQ(add->get_if<msg::AddBlockedByDependency>()->other_id, "PQ-2");
    const auto add_blocks = test::picked(blocks, 1);
    ASSERT_TRUE(add_blocks && add_blocks->get_if<msg::AddBlocksDependency>());
    EXPECT_EQ(add_blocks->get_if<msg::AddBlocksDependency>()->other_id, "BUG-1");

    // Each entry has its own remove control. The two lists send different message types, so an
    // entry wired to the wrong list would turn up in the wrong vector here.
    const std::vector<Message> sent = sent_messages(tree);
    std::vector<std::string> removed_blocks, removed_blocked_by;
    for (const Message& m : sent) {
        if (auto* r = m.get_if<msg::RemoveBlocksDependency>())
            removed_blocks.push_back(r->other_id);
        if (auto* r = m.get_if<msg::RemoveBlockedByDependency>())
            removed_blocked_by.push_back(r->other_id);
    }
    EXPECT_EQ(removed_blocks, (std::vector<std::string>{"PQ-2"}));
    EXPECT_EQ(removed_blocked_by, (std::vector<std::string>{"BUG-3", "EPIC-1"}));
}

TEST(RelationshipsSection, EmptyListsReadNoneAndNoCandidateMeansNoPickList) {
    App app = open_relationships();
    // PQ-9 is now the only issue and there are no bugs. The epic is still in the project, but as
    // it is no candidate both pick lists vanish instead of offering "+ Add" alone.
    app.issues = {editor_item<Issue>("PQ-9", "Only")};
    app.bugs.clear();
    Tree tree = section(app, "PQ-9");
    std::size_t nones = 0;
    // Adds 1 for each text that equals "None"; one is expected for each dependency list.
    for (const std::string& t : tree.texts()) nones += t == "None";
    EXPECT_EQ(nones, 2u);
    EXPECT_EQ(pick_list_titled(tree, "Blocks"), nullptr);
    EXPECT_EQ(pick_list_titled(tree, "Blocked By"), nullptr);
    EXPECT_TRUE(tree.has_text("No links"));
}

TEST(RelationshipsSection, LinkTextsShowTheTitleOrTheUrlCutAfterThirtyBytes) {
    const std::string bytes30 = "https://example.com/abcdefghij";
    ASSERT_EQ(bytes30.size(), 30u);
    // A URL of 30 bytes is shown whole; at 31 the first 30 are kept and "..." follows. In the
    // third case 29 plain bytes are followed by a two-byte character, 31 in total, and a cut at 30
    // would split that character, so the text falls back to 29 bytes. A title replaces the URL,
    // whatever the URL's length.
    const struct {
        const char* name;
        ExternalLink link;
        std::string type;
        std::string text;
    } cases[] = {
        {"bytes_30", {LinkType::Other, bytes30, std::nullopt}, "[Link]", bytes30},
        {"bytes_31", {LinkType::PullRequest, bytes30 + "k", std::nullopt}, "[PR]", bytes30 + "..."},
        {"cut_inside_a_character",
         {LinkType::Documentation, bytes30.substr(0, 29) + "\xC3\xA9", std::nullopt},
         "[Docs]",
         bytes30.substr(0, 29) + "..."},
        {"titled", {LinkType::Design, bytes30 + "long", "Mockups"}, "[Design]", "Mockups"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = open_relationships();
        // The same link is added twice to show that removal goes by position: equal links could
        // not be told apart by their content, yet they must send 0 and 1.
        app.issues[1].external_links = {c.link, c.link};
        Tree tree = section(app, "PQ-9");
        EXPECT_TRUE(tree.has_text(c.type));
        EXPECT_TRUE(tree.has_text(c.text));
        EXPECT_FALSE(tree.has_text("No links"));
        std::vector<std::size_t> removed;
        for (const Message& m : sent_messages(tree))
            if (auto* r = m.get_if<msg::RemoveExternalLink>()) removed.push_back(r->position);
        EXPECT_EQ(removed, (std::vector<std::size_t>{0, 1}));
    }
}

// White space alone, tabs and newlines included, leaves the button without a message. White space
// around a real URL does not matter.
TEST(RelationshipsSection, AddIsEnabledOnlyForAUrlBeyondWhiteSpace) {
    const struct {
        const char* name;
        std::string url;
        bool enabled;
    } cases[] = {
        {"empty", "", false},
        {"spaces", "   ", false},
        {"tab_and_newline", "\t\n", false},
        {"url", " https://x.example ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = open_relationships();
        app.editor_link_url = c.url;
        Tree tree = section(app, "BUG-1");
        const auto add = pressed(tree, "Add");
        EXPECT_EQ(add.has_value(), c.enabled);
        if (add) {
            ASSERT_TRUE(add->get_if<msg::AddExternalLink>());
            EXPECT_EQ(add->get_if<msg::AddExternalLink>()->item_id, "BUG-1");
        }
    }
}

TEST(RelationshipsSection, LinkFormOffersTheTypesInItsOwnOrder) {
    App app = open_relationships();
    app.editor_link_type = LinkType::Design;
    Tree tree = section(app, "PQ-9");
    // The section holds several pick lists, so this one is recognised by its first option,
    // "Other"; the dependency lists begin with "+ Add". If none matched, the null pointer would
    // give empty options and fail the comparison below.
    const ui::Node* types = nullptr;
    for (const ui::Node* p : tree.of_kind(ui::Kind::PickList))
        if (options_of(p).front() == "Other") types = p;
    EXPECT_EQ(options_of(types),
              (std::vector<std::string>{"Other", "Pull Request", "Design", "Documentation"}));
    EXPECT_EQ(selected_of(types), "Design");
    // Position 1 is "Pull Request", and the message carries the enum value and not the label.
    const auto chose = test::picked(types, 1);
    ASSERT_TRUE(chose && chose->get_if<msg::LinkTypeSelected>());
    EXPECT_EQ(chose->get_if<msg::LinkTypeSelected>()->link_type, LinkType::PullRequest);
    const auto inputs = tree.of_kind(ui::Kind::TextInput);
    // The URL comes before the title, and the checks below rely on that order. The count guards
    // both indexes.
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0]->get<ui::TextInputProps>().placeholder, "URL...");
    EXPECT_EQ(inputs[1]->get<ui::TextInputProps>().placeholder, "Title (optional)...");
    EXPECT_TRUE(typed(inputs[0], "u")->get_if<msg::LinkUrlChanged>());
    EXPECT_TRUE(typed(inputs[1], "t")->get_if<msg::LinkTitleChanged>());
}

}  // namespace
}  // namespace varnolith::test
