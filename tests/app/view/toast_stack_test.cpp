/*
 * Builds the toast stack view from made-up toasts and inspects the resulting tree: the order of
 * the cards, the message behind each close button, and the icon and background of each level.
 */
#include "app/view/toast_stack.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/message/notifications.hpp"
#include "style_text.hpp"
#include "view_fixtures.hpp"

namespace varnolith {
namespace {

// The id is put into the text, so id 7 reads "Toast 7" and a card can be recognised by what it
// shows.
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
    // Returns a position in the one list of texts, so a smaller result means the text comes
    // earlier in the tree.
    const auto at = [&](const char* t) { return std::find(texts.begin(), texts.end(), t); };
    EXPECT_LT(at("Toast 7"), at("Toast 8"));
    EXPECT_LT(at("Toast 8"), at("Toast 9"));
    const auto closes = tree.of_kind(ui::Kind::Button);
    ASSERT_EQ(closes.size(), 3u);
    // The ids differ from the positions 0, 1 and 2, so a button that sent its index instead of its
    // toast's id would fail.
    const std::uint64_t ids[] = {7, 8, 9};
    for (std::size_t i = 0; i < closes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tree.texts_under(closes[i]), std::vector<std::string>{"x"});
        auto sent = test::pressed(closes[i]);
        ASSERT_TRUE(sent);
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
        const test::Tree tree(toast_stack(toasts_of({{1, c.level}}), TextSize::Medium));
        EXPECT_EQ(tree.texts().front(), c.icon);
        const ui::Node* card = nullptr;
        // The card is recognised among the containers by its maximum width of 500. If that width
        // changes, the assertion below stops the test before the null pointer is used.
        for (const ui::Node* n : tree.of_kind(ui::Kind::Container))
            if (n->max_width == 500) card = n;
        ASSERT_NE(card, nullptr);
        // The style is computed from a theme, and the expected colours are compared under the
        // light one.
        const auto style = card->get<ui::ContainerProps>().style(ui::Theme::light());
        ASSERT_TRUE(style.background);
        EXPECT_EQ(test::colour_text(*style.background), c.colour);
    }
}

}  // namespace
}  // namespace varnolith
