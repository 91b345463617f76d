/*
 * Builds the channel management page from the header fixture's state and inspects its element
 * tree: texts, the messages buttons would send, and resolved styles. Each test adjusts the
 * channels or the project before building the tree, since a built tree does not follow later
 * changes. Most checks first locate one channel's card and then look only beneath it, because
 * labels such as "Edit" repeat in every row.
 */
#include "views/channels/manage_channels_view.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message/channels.hpp"
#include "style_text.hpp"
#include "views/header/header_fixture.hpp"
#include "views/header/header_queries.hpp"

namespace varnolith::test {
namespace {

// The card whose texts start with the channel's name.
const ui::Node* card_of(const Tree& tree, const std::string& name) {
    // Containers nested in a card can begin with the same text, so the padding of 16 singles out
    // the card itself. The last match wins, and null means that the channel has no card.
    const ui::Node* found = nullptr;
    for (const ui::Node* n : tree.of_kind(ui::Kind::Container)) {
        const auto texts = tree.texts_under(n);
        if (!texts.empty() && texts[0] == name && n->padding == ui::Padding(16)) found = n;
    }
    return found;
}

TEST(ManageChannelsView, EmptyProjectShowsTitleButtonAndTwoLines) {
    App app = header_app();
    app.channels.clear();
    Tree tree(manage_channels_view(app));
    EXPECT_EQ(tree.texts(), (std::vector<std::string>{
                                "Manage Channels", "+ Create Channel", "No channels configured",
                                "Create a channel to organise your work items."}));
    const auto create = pressed(tree, "+ Create Channel");
    ASSERT_TRUE(create && create->get_if<msg::OpenChannelEditor>());
    // An absent id asks for a new channel; the Edit buttons send the same message with the id of
    // their row.
    EXPECT_EQ(create->get_if<msg::OpenChannelEditor>()->channel_id, std::nullopt);
}

// A row is marked only if there is a project and its default id equals the channel's id. An id
// such as "gone" marks no row, and without a project nothing is marked.
TEST(ManageChannelsView, DefaultChannelRowHasABadgeAndNoDelete) {
    const struct {
        const char* name;
        bool has_project;
        std::optional<std::string> default_id;
        bool default_row;  // the "default" channel's row is marked
    } cases[] = {
        {"default_set", true, std::string("default"), true},
        {"default_names_no_channel", true, std::string("gone"), false},
        {"no_default", true, std::nullopt, false},
        {"no_project", false, std::string("default"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = header_app();
        // The setting is written before the project may be reset, because afterwards there would
        // be no project to write to.
        app.project->settings.default_channel_id = c.default_id;
        if (!c.has_project) app.project.reset();
        Tree tree(manage_channels_view(app));
        const ui::Node* card = card_of(tree, "Default");
        ASSERT_NE(card, nullptr);
        const std::vector<std::string> texts = tree.texts_under(card);
        // This is the alias in brackets, not the badge. The fixture's channel has no description,
        // so the third text is already the badge or the "Set Default" button.
        EXPECT_EQ(texts[1], "(default)");
        EXPECT_EQ(texts[2], c.default_row ? "Default" : "Set Default");
        // The badge is text in a container; every other row's controls are buttons.
        std::vector<Message> sent;
        for (const ui::Node* n : tree.descendants(card))
            if (auto m = pressed(n)) sent.push_back(*m);
        // The expected order is that of the controls in the row: set default, edit, delete. On the
        // default row only edit sends anything, so the default channel can be neither set again
        // nor deleted from here.
        std::vector<Message> expected;
        if (!c.default_row) expected.push_back(msg::SetDefaultChannel{std::string("default")});
        expected.push_back(msg::OpenChannelEditor{std::string("default")});
        if (!c.default_row) expected.push_back(msg::DeleteChannelRequested{"default"});
        EXPECT_EQ(sent, expected);
        EXPECT_TRUE(tree.has_text("Delete"));  // drawn, inert on the default row
    }
}

// A channel without a description has no text in its place, so the controls follow the alias
// directly.
TEST(ManageChannelsView, RowsShowNameAliasAndDescription) {
    App app = header_app();
    Tree tree(manage_channels_view(app));
    const struct {
        const char* name;
        std::vector<std::string> texts;
    } cases[] = {
        {"Default", {"Default", "(default)", "Set Default", "Edit", "Delete"}},
        {"Web Team", {"Web Team", "(web-team)", "Front end", "Set Default", "Edit", "Delete"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tree.texts_under(card_of(tree, c.name)), c.texts);
    }
}

// Leading hash signs are skipped, be there none, one or two, and six hex digits must follow.
// Otherwise the dot uses #61B0F0, which differs slightly from the valid #61AFEF, so the cases can
// tell a parsed colour from the fallback.
TEST(ManageChannelsView, DotReadsTheColourOrFallsBack) {
    const struct {
        const char* name;
        const char* colour;
        const char* fill;
    } cases[] = {
        {"hash", "#61AFEF", "#61AFEF"},        {"no_hash", "61AFEF", "#61AFEF"},
        {"two_hashes", "##61AFEF", "#61AFEF"}, {"five_digits", "#61AFE", "#61B0F0"},
        {"not_hex", "#GG0000", "#61B0F0"},     {"empty", "", "#61B0F0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = header_app();
        // A single channel leaves a single dot, so the search by size below cannot pick another
        // row's.
        app.channels.resize(1);
        app.channels[0].colour = c.colour;
        Tree tree(manage_channels_view(app));
        const ui::Node* dot = nullptr;
        for (const ui::Node* n : tree.of_kind(ui::Kind::Container))
            if (n->width == ui::Fixed(12) && n->height == ui::Fixed(12)) dot = n;
        ASSERT_NE(dot, nullptr);
        // A radius of 6 is half the width of 12, which makes the square container a round dot.
        EXPECT_EQ(describe(dot->get<ui::ContainerProps>().style(ui::Theme::light())),
                  std::string("fill ") + c.fill + " r6");
    }
}

}  // namespace
}  // namespace varnolith::test
