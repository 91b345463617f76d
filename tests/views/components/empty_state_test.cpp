/*
 * Builds the empty state view under chosen terminologies and text sizes and checks its words,
 * buttons, hint and sizes. The returned element goes into a test tree, which is then searched by
 * text or by node kind. Found buttons are pressed to get the message they carry, and their style
 * functions are run with a theme to get real colours.
 */
#include "views/components/empty_state.hpp"

#include <gtest/gtest.h>

#include "app/message/create_item.hpp"
#include "element_query.hpp"
#include "style_text.hpp"

namespace varnolith {
namespace {

TEST(EmptyStateView, WordsAndButtonsFollowTheTerminology) {
    const struct {
        const char* name;
        ItemTerminology terminology;
        const char* sentence;
        // The leading space is part of the label, since the plus sign before it is a text of its
        // own. The button lookup below needs the same space.
        const char* first_button;
    } cases[] = {
        {"issue", ItemTerminology::Issue, "Create your first issue, bug, or epic to get started",
         " Issue"},
        {"work_item", ItemTerminology::WorkItem,
         "Create your first work item, bug, or epic to get started", " Work Item"},
        {"task", ItemTerminology::Task, "Create your first task, bug, or epic to get started",
         " Task"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::Tree tree(empty_state_view(TextSize::Medium, c.terminology));
        EXPECT_EQ(tree.texts(),
                  (std::vector<std::string>{"No items yet", c.sentence, "+", c.first_button, "+",
                                            " Bug", "+", " Epic"}));
        const struct {
            // Terminology renames the first button but not what it makes: under Task it reads "
            // Task" and still sends ItemType::Issue in the same blue.
            const char* label;
            ItemType kind;
            const char* colour;
        } buttons[] = {{c.first_button, ItemType::Issue, "#3B82F7"},
                       {" Bug", ItemType::Bug, "#F04545"},
                       {" Epic", ItemType::Epic, "#9478DE"}};
        for (const auto& b : buttons) {
            SCOPED_TRACE(b.label);
            const ui::Node* button = tree.button_with_text(b.label);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(test::pressed(button),
                      std::optional<Message>(msg::ShowCreateItemModal{b.kind}));
            const auto style =
                button->get<ui::ButtonProps>().style(ui::Theme::light(), ui::ButtonStatus::Active);
            ASSERT_TRUE(style.background);
            EXPECT_EQ(test::colour_text(*style.background), b.colour);
        }
    }
}

TEST(EmptyStateView, HintFollowsTheButtonsOnlyWhenGiven) {
    const test::Tree plain(empty_state_view(TextSize::Medium, ItemTerminology::Task));
    // The centring container holds the column.
    const ui::Node& column = *plain.root().children.at(0);
    ASSERT_EQ(column.kind, ui::Kind::Column);
    // Without a hint the button row must be the last child, so an empty text left in the hint's
    // place would fail here.
    EXPECT_EQ(column.children.back()->kind, ui::Kind::Row);
    // The row gets a tree of its own so that the count covers the buttons inside it and nothing
    // else in the view.
    EXPECT_EQ(
        test::Tree(ui::Element<Message>(column.children.back())).of_kind(ui::Kind::Button).size(),
        3u);
    EXPECT_TRUE(plain.of_kind(ui::Kind::Svg).empty());

    const test::Tree hinted(empty_state_view(TextSize::ExtraLarge, ItemTerminology::Task,
                                             "Drag tasks between columns to update their status"));
    EXPECT_EQ(hinted.texts().back(), "Drag tasks between columns to update their status");
    const auto bulb = hinted.of_kind(ui::Kind::Svg);
    ASSERT_EQ(bulb.size(), 1u);
    EXPECT_EQ(bulb[0]->width, ui::Fixed(16));
    EXPECT_EQ(test::colour_text(*bulb[0]->get<ui::SvgProps>().style(ui::Theme::dark()).color),
              "#E5BF4D");
}

TEST(EmptyStateView, SizesFollowTheTextSize) {
    const test::Tree tree(
        empty_state_view(TextSize::ExtraLarge, ItemTerminology::Issue, "Sort by columns"));
    const struct {
        const char* text;
        // These equal the ExtraLarge results of text_size_scale for bases 20, 14 and 12.
        float size;
    } cases[] = {{"No items yet", 26}, {" Issue", 18}, {"Sort by columns", 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // find_text is dereferenced next, so a missing text has to end the test here.
        ASSERT_TRUE(tree.has_text(c.text));
        EXPECT_EQ(tree.find_text(c.text)->get<ui::TextProps>().size, c.size);
    }
}

}  // namespace
}  // namespace varnolith
