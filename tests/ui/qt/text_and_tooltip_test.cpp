#include <gtest/gtest.h>

#include "harness.hpp"

namespace varnolith::ui::qt::test {
namespace {

TEST(RenderedText, LinesAreSizeTimesLineHeightTallAndWrapInTheirWidth) {
    Harness h;
    h.show(column<Msg>({text("Hello").size(20),
                        container<Msg>(text("one two three four five six").size(10)).width(40),
                        text("a\nb").size(10).line_height(2)}));
    EXPECT_EQ(h.widget_with_text("Hello")->height(), 26);
    NodeWidget* wrapped = h.widget_with_text("one two three four five six");
    EXPECT_LE(wrapped->width(), 40);
    EXPECT_GT(wrapped->height(), 13);
    EXPECT_EQ(wrapped->height() % 13, 0);
    EXPECT_EQ(h.widget_with_text("a\nb")->height(), 40);  // explicit line breaks are kept
}

TEST(RenderedTooltip, ShowsAboveItsTargetInsideTheWindow) {
    Harness h;
    h.show(column<Msg>(
               {tooltip<Msg>(text("Target"), text("A rather long tip text"), TooltipPosition::Top)
                    .padding(5),
                vertical_space(),
                tooltip<Msg>(text("Low"), text("Tip"), TooltipPosition::Top).padding(5)})
               .height(Fill));
    NodeWidget* top_tip = h.widget_with_text("A rather long tip text");
    ASSERT_NE(top_tip, nullptr);
    h.move(h.center_of("Low"));
    QWidget* low_frame = h.widget_with_text("Tip")->parentWidget();
    EXPECT_TRUE(low_frame->isVisible());
    EXPECT_EQ(low_frame->geometry().bottom() + 1,
              h.widget_with_text("Low")->mapTo(&h.surface, QPoint(0, 0)).y());

    h.move(h.center_of("Target"));  // no room above: kept inside the window
    EXPECT_FALSE(low_frame->isVisible());
    QWidget* top_frame = top_tip->parentWidget();
    EXPECT_TRUE(top_frame->isVisible());
    EXPECT_GE(top_frame->geometry().top(), 0);
    EXPECT_GE(top_frame->geometry().left(), 0);
}

}  // namespace
}  // namespace varnolith::ui::qt::test
