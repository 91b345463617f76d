/*
 * Renders the command palette from a query, recent items and a text size, and checks its texts,
 * messages, icons and font sizes. The expected texts are assembled from shared lists for the
 * suggestions and the footer, so a whole panel can be compared in order. The palette holds no
 * state in these tests: typing or pressing yields a message, and the view is built anew for each
 * input.
 */
#include "views/palette/command_palette_view.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message/create_item.hpp"
#include "app/message/external_changes.hpp"
#include "app/message/palette.hpp"
#include "app/message/project_opening.hpp"
#include "element_query.hpp"
#include "titled_item.hpp"

namespace varnolith {
namespace {

using test::titled;

// Shared by the tests that compare the full list of texts; the order is that of the drawing, with
// the heading first.
const std::vector<std::string> suggestion_texts = {"Suggestions", "Refresh Project", "Create Bug",
                                                   "Create Issue", "Create Epic"};
const std::vector<std::string> footer_texts = {"↑↓", "Navigate", "↵", "Select", "esc", "Close"};

// Joins the sections into the flat list that Tree::texts returns, keeping their order.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(CommandPaletteView, WithoutRecentItemsShowsSuggestionsAndHintsOnly) {
    test::Tree tree(command_palette_view("", {}, TextSize::Medium));
    // The backdrop's empty text, the lone mark before the query field, then the panel.
    EXPECT_EQ(tree.texts(), joined({{"", "⌘"}, suggestion_texts, footer_texts}));
    EXPECT_FALSE(tree.has_text("Recent"));
}

TEST(CommandPaletteView, SuggestionsSendTheirActionsWithOurOwnIcons) {
    test::Tree tree(command_palette_view("", {}, TextSize::Medium));
    const struct {
        const char* label;
        Message sent;
    } cases[] = {
        {"Refresh Project", msg::ReloadProject{}},
        {"Create Bug", msg::ShowCreateItemModal{ItemType::Bug}},
        {"Create Issue", msg::ShowCreateItemModal{ItemType::Issue}},
        {"Create Epic", msg::ShowCreateItemModal{ItemType::Epic}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(test::pressed(tree, c.label), std::optional<Message>(c.sent));
        const ui::Node* button = tree.button_with_text(c.label);
        ASSERT_NE(button, nullptr);
        // The first child of the button holds the icon, so searching just that part ties the
        // drawing to its own label.
        const auto icons = test::Tree(button->children[0]).of_kind(ui::Kind::Svg);
        ASSERT_EQ(icons.size(), 1u);
        const ui::SvgHandle& icon = icons[0]->get<ui::SvgProps>().handle;
        EXPECT_TRUE(icon.resource.empty());  // drawn in, never read from a file
        ASSERT_TRUE(icon.data);
        EXPECT_TRUE(icon.data->starts_with("<svg"));
    }
    // Four different drawings.
    const auto icons = tree.of_kind(ui::Kind::Svg);
    ASSERT_EQ(icons.size(), 4u);
    // Compares the SVG text of each pair, six in all, and not the pointers, since equal drawings
    // could sit in separate buffers. The loop above has already asserted that the data is there.
    for (std::size_t i = 0; i < icons.size(); ++i)
        for (std::size_t j = i + 1; j < icons.size(); ++j)
            EXPECT_NE(*icons[i]->get<ui::SvgProps>().handle.data,
                      *icons[j]->get<ui::SvgProps>().handle.data);
}

TEST(CommandPaletteView, QueryFieldShowsTheQueryAndSendsEveryEdit) {
    test::Tree tree(command_palette_view("crash", {}, TextSize::Medium));
    const auto inputs = tree.of_kind(ui::Kind::TextInput);
    ASSERT_EQ(inputs.size(), 1u);
    const auto& field = inputs[0]->get<ui::TextInputProps>();
    EXPECT_EQ(field.placeholder, "Type a command or search...");
    EXPECT_EQ(field.value, "crash");
    // The message carries the complete new value of the field, not just the added " on".
    EXPECT_EQ(test::typed(inputs[0], "crash on"),
              std::optional<Message>(msg::SearchQueryChanged{"crash on"}));
}

TEST(CommandPaletteView, BackdropPressSendsEscape) {
    test::Tree tree(command_palette_view("", {}, TextSize::Medium));
    const ui::Node& root = tree.root();
    ASSERT_EQ(root.kind, ui::Kind::Stack);
    // The stack has two layers, the backdrop at index 0 and the panel above it. The backdrop is
    // pressed through its node because its text is empty.
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(test::pressed(root.children[0].get()), std::optional<Message>(msg::EscapePressed{}));
    // The panel's own texts are under no backdrop: a press on the heading does nothing.
    EXPECT_EQ(tree.button_with_text("Suggestions"), nullptr);
}

// Six items go in and the sixth must not appear. The view keeps the given order, so the caller has
// to pass the newest first. Each row gives three texts: kind, id and title.
TEST(CommandPaletteView, RecentSectionListsTheFirstFiveNewestFirst) {
    const std::vector<WorkItem> recent = {
        titled<Epic>("EP-1", "Launch"),
        titled<Issue>("PQ-12", "Crash on start"),
        titled<Bug>("BUG-3", "Window flickers"),
        titled<Issue>("PQ-7", "Dark mode"),
        titled<Epic>("EP-2", "Sync"),
        titled<Bug>("BUG-9", "Sixth is left out"),
    };
    test::Tree tree(command_palette_view("", {recent, {}, 0}, TextSize::Medium));
    EXPECT_EQ(tree.texts(), joined({{"", "⌘"},
                                    suggestion_texts,
                                    {"Recent", "Epic", "EP-1", "Launch", "Issue", "PQ-12",
                                     "Crash on start", "Bug", "BUG-3", "Window flickers", "Issue",
                                     "PQ-7", "Dark mode", "Epic", "EP-2", "Sync"},
                                    footer_texts}));
    // Pressing any listed item sends its id, whatever its kind.
    for (const char* id : {"EP-1", "PQ-12", "BUG-3", "PQ-7", "EP-2"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(test::pressed(tree, id), std::optional<Message>(msg::ItemClicked{id}));
    }
}

TEST(CommandPaletteView, SizesFollowTheTextSize) {
    const std::vector<WorkItem> recent = {titled<Bug>("BUG-3", "Window flickers")};
    // Each column is a role that several texts share: suggestions and recent titles use label,
    // "esc" uses kind, and "Close" uses heading. Small gives kind and id the same 9, so the larger
    // sizes are needed to tell them apart: 10 and 11 at Medium.
    const struct {
        TextSize size;
        float mark, heading, label, kind, id;
    } cases[] = {
        {TextSize::Small, 12, 9, 11, 9, 9},
        {TextSize::Medium, 14, 11, 13, 10, 11},
        {TextSize::ExtraLarge, 18, 14, 17, 13, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.size));
        test::Tree tree(command_palette_view("", {recent, {}, 0}, c.size));
        // The found node is dereferenced unchecked, so the text must exist. "Bug" has to find the
        // kind of the recent item and not "Create Bug", which has the label size.
        auto size_of = [&](std::string_view t) {
            return tree.find_text(t)->get<ui::TextProps>().size;
        };
        EXPECT_EQ(size_of("⌘"), c.mark);
        EXPECT_EQ(size_of("Recent"), c.heading);
        EXPECT_EQ(size_of("Create Bug"), c.label);
        EXPECT_EQ(size_of("Window flickers"), c.label);
        EXPECT_EQ(size_of("Bug"), c.kind);
        EXPECT_EQ(size_of("BUG-3"), c.id);
        EXPECT_EQ(size_of("esc"), c.kind);
        EXPECT_EQ(size_of("Close"), c.heading);
    }
}

}  // namespace
}  // namespace varnolith
