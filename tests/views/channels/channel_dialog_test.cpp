/*
 * Builds the channel dialog from an application state and reads the resulting element tree as
 * data, without drawing anything. Each test starts from the shared header fixture, opens the form
 * for a new or an existing channel, changes form fields and only then builds the tree, because the
 * tree reflects the state at that moment. Texts and styles are read from the nodes, and simulated
 * presses and typing return the message a control would send. Those messages are compared but not
 * applied, so the form stays as the test set it.
 */
#include "views/channels/channel_dialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message/channels.hpp"
#include "storage/channel_form.hpp"
#include "style_text.hpp"
#include "ui/contrast.hpp"
#include "ui/theme/container_styles.hpp"
#include "views/header/header_fixture.hpp"
#include "views/header/header_queries.hpp"

namespace varnolith::test {
namespace {

// The preview is derived from the name, so it has to be refreshed after the name is set; otherwise
// the dialog would be built with a preview that belongs to the earlier name.
App creating(const std::string& name) {
    App app = header_app();
    open_new_channel_form(app.channel_form);
    app.channel_form.name = name;
    refresh_channel_id_preview(app.channel_form);
    return app;
}

// An id that matches no channel leaves the form closed, and the dialog would then be an empty
// Space.
App editing(const std::string& id) {
    App app = header_app();
    for (const Channel& c : app.channels)
        if (c.id == id) open_edit_channel_form(app.channel_form, c);
    return app;
}

// The swatch buttons, in palette order.
std::vector<const ui::Node*> swatches(const Tree& tree) {
    // Swatches are recognised by the message they send and not by their look, so the selection
    // tests can check the look separately. A button that sends nothing is skipped.
    std::vector<const ui::Node*> out;
    for (const ui::Node* n : tree.of_kind(ui::Kind::Button))
        if (auto m = pressed(n); m && m->get_if<msg::ChannelColourSelected>()) out.push_back(n);
    return out;
}

TEST(ChannelDialog, NothingWhileTheFormIsClosed) {
    Tree tree(channel_dialog(header_app()));
    EXPECT_TRUE(tree.texts().empty());
    EXPECT_EQ(tree.root().kind, ui::Kind::Space);
}

// A new channel's alias follows the name, so "Web Team" becomes "web-team". A name of punctuation
// leaves nothing to build an alias from and shows the same hint as an empty one. An existing
// channel keeps its alias: renaming it to "Frontend" still shows "web-team".
TEST(ChannelDialog, TitleAndFolderNamePreview) {
    App renamed = editing("web");
    renamed.channel_form.name = "Frontend";
    refresh_channel_id_preview(renamed.channel_form);
    const struct {
        const char* name;
        App app;
        const char* title;
        const char* alias_line;
    } cases[] = {
        {"two_words", creating("Web Team"), "Create Channel", "Will be: web-team"},
        {"punctuation_only", creating("!!! --"), "Create Channel", "Will be generated from name"},
        {"empty", creating(""), "Create Channel", "Will be generated from name"},
        {"editing", editing("web"), "Edit Channel", "web-team (cannot be changed)"},
        {"editing_renamed", std::move(renamed), "Edit Channel", "web-team (cannot be changed)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree(channel_dialog(c.app));
        const std::vector<std::string> texts = tree.texts();
        // Stops the test before the four fixed positions below are read from a shorter list.
        ASSERT_GE(texts.size(), 4u);
        EXPECT_EQ(texts[0], c.title);
        EXPECT_EQ(texts[1], "Name");
        EXPECT_EQ(texts[2], "Alias (folder name)");
        EXPECT_EQ(texts[3], c.alias_line);
    }
}

// Saving needs a name that yields a usable alias, an alias no other channel has, and a colour that
// is not blank. "Web-Team" reduces to the existing "web-team" and is refused, while editing that
// same channel is allowed, so a channel does not collide with itself.
TEST(ChannelDialog, SaveIsEnabledOnlyForAValidForm) {
    App no_colour = creating("Ops");
    no_colour.channel_form.colour = "  ";
    App blank_edit = editing("web");
    blank_edit.channel_form.name = " ";
    const struct {
        const char* name;
        App app;
        bool enabled;
    } cases[] = {
        {"blank_name", creating("   "), false},
        {"spaces_around_letters", creating("  Ops "), true},
        {"punctuation_only", creating("!!!"), false},
        {"slug_of_an_existing_channel", creating("Web-Team"), false},
        {"blank_colour", std::move(no_colour), false},
        {"editing", editing("web"), true},
        {"editing_blank_name", std::move(blank_edit), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree(channel_dialog(c.app));
        // A disabled button gives no message, so an empty result means that Save is off. Cancel
        // has to work in every case, valid or not.
        const std::optional<Message> save = pressed(tree, "Save");
        EXPECT_EQ(save.has_value(), c.enabled);
        if (save) {
            EXPECT_EQ(*save, Message{msg::SaveChannel{}});
        }
        EXPECT_EQ(pressed(tree, "Cancel"), Message{msg::CloseChannelEditor{}});
    }
}

// The form colour is compared with the palette as plain text, so "#c678dd" selects nothing
// although it is the same colour as the fifth entry. In that case, and for a colour outside the
// palette, no swatch has a border.
TEST(ChannelDialog, SwatchOfTheFormColourIsSelected) {
    const struct {
        const char* name;
        const char* colour;
        int selected;  // index in the palette, -1 for none
    } cases[] = {{"first", "#61AFEF", 0},
                 {"fifth", "#C678DD", 4},
                 {"lower_case_is_not_the_same_text", "#c678dd", -1},
                 {"outside_the_palette", "#123456", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = creating("Ops");
        app.channel_form.colour = c.colour;
        Tree tree(channel_dialog(app));
        const auto buttons = swatches(tree);
        ASSERT_EQ(buttons.size(), channel_palette.size());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(pressed(buttons[i]),
                      Message{msg::ChannelColourSelected{std::string(channel_palette[i])}});
            const ui::Node& swatch = *buttons[i]->children.at(0);
            EXPECT_EQ(swatch.width, ui::Fixed(24));
            const std::string look =
                describe(swatch.get<ui::ContainerProps>().style(ui::Theme::dark()));
            const std::string fill = "fill " + std::string(channel_palette[i]);
            // The index is cast to int so that it compares correctly with -1, which no index
            // equals.
            EXPECT_EQ(look, static_cast<int>(i) == c.selected ? fill + " border #FFFFFF/2 r4"
                                                              : fill + " r4");
        }
    }
}

// The ring around a chosen swatch is useful only if it shows against the card behind it. Both
// colours are therefore read under the same theme, and a contrast of at least 3 is required in
// light and dark alike.
TEST(ChannelDialog, TheChosenSwatchIsMarkedVisiblyOnTheCard) {
    App app = creating("Ops");
    app.channel_form.colour = std::string(channel_palette[0]);
    Tree tree(channel_dialog(app));
    const ui::Node& chosen = *swatches(tree).at(0)->children.at(0);
    for (const ui::Theme* theme : {&ui::Theme::light(), &ui::Theme::dark()}) {
        SCOPED_TRACE(theme->is_dark() ? "dark" : "light");
        const ui::Color card = *ui::theme::form_modal_style(*theme).background;
        const ui::Border ring = chosen.get<ui::ContainerProps>().style(*theme).border;
        EXPECT_GE(ring.width, 2);
        EXPECT_GE(contrast(ring.color, card), 3.0f);
    }
}

TEST(ChannelDialog, DeleteOnlyWhileEditingAndItAsksFirst) {
    {
        SCOPED_TRACE("editing");
        Tree tree(channel_dialog(editing("web")));
        // The button sends a request that names the channel, not an order to delete it.
        EXPECT_EQ(pressed(tree, "Delete Channel"), Message{msg::DeleteChannelRequested{"web"}});
    }
    SCOPED_TRACE("creating");
    Tree tree(channel_dialog(creating("Ops")));
    EXPECT_FALSE(tree.has_text("Delete Channel"));
    // The button row is recognised by its texts: exactly two, starting with "Cancel". A row that
    // also held the delete button would have three texts and not match.
    const ui::Node* row = nullptr;
    for (const ui::Node* n : tree.of_kind(ui::Kind::Row))
        if (!n->children.empty() && tree.texts_under(n).size() == 2 &&
            tree.texts_under(n)[0] == "Cancel")
            row = n;
    ASSERT_NE(row, nullptr);
    // While creating, a Space of zero width is the first child where the delete button would be,
    // so the row keeps a child there without taking up any room.
    EXPECT_EQ(row->children[0]->kind, ui::Kind::Space);
    EXPECT_EQ(row->children[0]->width, ui::Fixed(0));
}

// Each input sends its complete new text and not just the change. Clearing the description must
// send an empty string, since dropping the message would leave the old text in the form. The name
// is expected as the first input and the description as the second.
TEST(ChannelDialog, InputsSendTheWholeText) {
    App app = editing("web");
    Tree tree(channel_dialog(app));
    const auto inputs = tree.of_kind(ui::Kind::TextInput);
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0]->get<ui::TextInputProps>().placeholder, "Channel name...");
    EXPECT_EQ(inputs[0]->get<ui::TextInputProps>().value, "Web Team");
    EXPECT_EQ(inputs[1]->get<ui::TextInputProps>().placeholder, "Description...");
    EXPECT_EQ(inputs[1]->get<ui::TextInputProps>().value, "Front end");
    const auto name = typed(inputs[0], "Web");
    ASSERT_TRUE(name && name->get_if<msg::ChannelNameChanged>());
    EXPECT_EQ(name->get_if<msg::ChannelNameChanged>()->text, "Web");
    const auto description = typed(inputs[1], "");
    ASSERT_TRUE(description && description->get_if<msg::ChannelDescriptionChanged>());
    EXPECT_EQ(description->get_if<msg::ChannelDescriptionChanged>()->text, "");
}

}  // namespace
}  // namespace varnolith::test
