/*
 * Builds a hint made of a framed key name and a fainter label, and checks its structure, frame,
 * text size and colours in both themes.
 */
#include "views/components/styled_text_block.hpp"

#include <gtest/gtest.h>

#include "element_query.hpp"
#include "style_text.hpp"
#include "ui/theme/theme.hpp"

namespace varnolith {
namespace {

// The block is a template over the message type; this empty one is enough, since the hint sends
// nothing.
struct NoMessage {
    bool operator==(const NoMessage&) const = default;
};

TEST(StyledTextBlock, KeyCapThenFaintLabelAtOneSize) {
    const ui::Element<NoMessage> hint =
        styled_text_block<NoMessage>("Ctrl+K", "Command Palette", 13);
    const ui::Node& row = hint.node();
    ASSERT_EQ(row.kind, ui::Kind::Row);
    EXPECT_EQ(row.spacing, 4);
    // The children are indexed below, so a wrong count must stop the test here.
    ASSERT_EQ(row.children.size(), 2u);

    const ui::Node& cap = *row.children[0];
    ASSERT_EQ(cap.kind, ui::Kind::Container);
    EXPECT_EQ(cap.padding, ui::Padding(2, 6));
    const auto& cap_style = cap.get<ui::ContainerProps>().style;
    ASSERT_TRUE(cap_style);
    EXPECT_EQ(test::describe(cap_style(ui::Theme::light())), "fill #F2F4F6 border #D1D5DB/1 r3");

    const struct {
        const char* text;
        const char* light;
        const char* dark;
    } texts[] = {{"Ctrl+K", "#111827", "#F9FAFB"}, {"Command Palette", "#9CA3AF", "#6B7280"}};
    const test::Tree tree(hint);
    for (const auto& t : texts) {
        SCOPED_TRACE(t.text);
        const ui::Node* node = tree.find_text(t.text);
        ASSERT_NE(node, nullptr);
        const auto& props = node->get<ui::TextProps>();
        EXPECT_EQ(props.size, 13);
        EXPECT_FLOAT_EQ(props.line_height, 1.3f);
        ASSERT_TRUE(props.style);
        // Two optionals are opened here: the style function, asserted above, and the colour it
        // returns.
        EXPECT_EQ(test::colour_text(*(*props.style)(ui::Theme::light()).color), t.light);
        EXPECT_EQ(test::colour_text(*(*props.style)(ui::Theme::dark()).color), t.dark);
    }
}

}  // namespace
}  // namespace varnolith
