/*
 * Checks the toast cards: their order, close messages, icons and colours, and where they stand
 * when something is open over the page. The first two tests draw toast_stack directly from lists
 * made by `toasts_of`. The last one sets up an App, asks toast_placement for side and width, and
 * then finds a card in the tree of app_view to see that the width is really applied.
 */
#include "views/shell/toast_stack.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/message/notifications.hpp"
#include "style_text.hpp"
#include "views/shell/app_view.hpp"
#include "views/shell/view_fixtures.hpp"

namespace varnolith {
namespace {

// The text is made from the id, so id 7 reads "Toast 7" and a card can be found by it. The toasts
// share one Timestamp{}, so their order rests on the list and not on time.
std::vector<Toast> toasts_of(std::initializer_list<std::pair<std::uint64_t, ToastLevel>> list) {
    std::vector<Toast> toasts;
    for (auto [id, level] : list)
        toasts.push_back(toast_from_string(id, "Toast " + std::to_string(id), level, Timestamp{}));
    return toasts;
}

TEST(ToastStack, ThreeCardsOldestFirstAndEachCloseSendsItsId) {
    const test::Tree tree(toast_stack(
        toasts_of({{7, ToastLevel::Info}, {8, ToastLevel::Success}, {9, ToastLevel::Error}}),
        TextSize::Medium));
    const auto texts = tree.texts();
    // Gives the position of a text in tree order; comparing two positions tells which card comes
    // first.
    const auto at = [&](const char* t) { return std::find(texts.begin(), texts.end(), t); };
    EXPECT_LT(at("Toast 7"), at("Toast 8"));
    EXPECT_LT(at("Toast 8"), at("Toast 9"));
    const auto closes = tree.of_kind(ui::Kind::Button);
    // Three buttons for three toasts, so the close controls are the stack's only buttons, and the
    // loop can pair them with `ids` by index.
    ASSERT_EQ(closes.size(), 3u);
    const std::uint64_t ids[] = {7, 8, 9};
    for (std::size_t i = 0; i < closes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tree.texts_under(closes[i]), std::vector<std::string>{"x"});
        auto sent = test::pressed(closes[i]);
        ASSERT_TRUE(sent);
        // Compares the whole message, so a close button that sent a neighbour's id would fail.
        EXPECT_EQ(*sent, Message{msg::DismissToast{ids[i]}});
    }
}

TEST(ToastStack, EachLevelHasItsIconAndColour) {
    const struct {
        const char* name;
        ToastLevel level;
        const char* icon;
        const char* colour;
    } cases[] = {
        {"info", ToastLevel::Info, "i", "#3B82F7"},
        {"success", ToastLevel::Success, "*", "#0FBA82"},
        {"warning", ToastLevel::Warning, "!", "#F59E0A"},
        {"error", ToastLevel::Error, "x", "#F04545"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One toast per case, so the first text in the tree is that card's icon.
        const test::Tree tree(toast_stack(toasts_of({{1, c.level}}), TextSize::Medium));
        EXPECT_EQ(tree.texts().front(), c.icon);
        const ui::Node* card = nullptr;
        // The card is recognised by its width limit of 500, which is what the call without a
        // placement uses.
        for (const ui::Node* n : tree.of_kind(ui::Kind::Container))
            if (n->max_width == 500) card = n;
        ASSERT_NE(card, nullptr);
        const auto style = card->get<ui::ContainerProps>().style(ui::Theme::light());
        // The background is optional and is dereferenced on the next line.
        ASSERT_TRUE(style.background);
        EXPECT_EQ(test::colour_text(*style.background), c.colour);
    }
}

// Open over the page, a dialog (centred) or the item editor (right-hand panel, left pane in split
// screen) has its buttons along its bottom edge: the cards move to the free corner and keep to
// the room beside it, so they cover none of those buttons.
TEST(ToastStack, CardsStandBesideWhatIsOpenOverThePage) {
    // Cards are centred with nothing open, go to Start beside a dialog or the editor, and to End
    // when the editor fills the left pane. The width follows the window: with the create dialog
    // open it is 200 in a window of 800, 260 at the default width and 500 in a window of 2000.
    // With both a dialog and the editor open the dialog decides: 260, not the editor's 500.
    const struct {
        const char* name;
        void (*arrange)(App&);
        ToastPlacement placement;
    } cases[] = {
        {"nothing_open", [](App&) {}, {ui::Alignment::Center, 500}},
        {"create_dialog", [](App& a) { a.create_item_open = true; }, {ui::Alignment::Start, 260}},
        {"palette", [](App& a) { a.palette_open = true; }, {ui::Alignment::Start, 260}},
        {"confirmation",
         [](App& a) { a.confirm_dialog.visible = true; },
         {ui::Alignment::Start, 260}},
        {"wide_window_dialog",
         [](App& a) {
             a.window_width = 2000;
             a.create_item_open = true;
         },
         {ui::Alignment::Start, 500}},
        {"narrow_window_dialog",
         [](App& a) {
             a.window_width = 800;
             a.create_item_open = true;
         },
         {ui::Alignment::Start, 200}},
        {"item_editor", [](App& a) { a.editing_item_id = "ACME-1"; }, {ui::Alignment::Start, 500}},
        {"narrow_item_editor",
         [](App& a) {
             a.window_width = 900;
             a.editing_item_id = "ACME-1";
         },
         {ui::Alignment::Start, 320}},
        {"split_screen_editor",
         [](App& a) {
             a.split_screen_enabled = true;
             a.editing_item_id = "ACME-1";
         },
         {ui::Alignment::End, 500}},
        {"dialog_over_editor",
         [](App& a) {
             a.editing_item_id = "ACME-1";
             a.create_item_open = true;
         },
         {ui::Alignment::Start, 260}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = test::app_with_project();
        app.toasts = toasts_of({{1, ToastLevel::Success}, {2, ToastLevel::Info}});
        // Runs on a fresh App, so a row lists just what differs from the defaults, window width
        // included.
        c.arrange(app);
        // The rule is checked by itself first, so a failure here is told apart from one in the
        // drawing below.
        const ToastPlacement placement = toast_placement(app);
        EXPECT_EQ(placement.side, c.placement.side);
        EXPECT_FLOAT_EQ(placement.max_width, c.placement.max_width);
        // The window draws its cards so.
        const test::Tree tree(app_view(app, test::today, test::now));
        const ui::Node* close = tree.button_with_text("x");
        ASSERT_NE(close, nullptr);
        const ui::Node* card = nullptr;
        // Looks for a container that has a width limit and holds "Toast 1". Containers without a
        // limit are passed over, since those around the card may hold the same text; of several
        // matches the last one counts.
        for (const ui::Node* n : tree.of_kind(ui::Kind::Container)) {
            const auto texts = tree.texts_under(n);
            if (n->max_width != ui::unbounded &&
                std::find(texts.begin(), texts.end(), "Toast 1") != texts.end())
                card = n;
        }
        ASSERT_NE(card, nullptr);
        EXPECT_FLOAT_EQ(card->max_width, c.placement.max_width);
    }
}

}  // namespace
}  // namespace varnolith
