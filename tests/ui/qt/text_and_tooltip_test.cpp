/*
 * Shows small element trees in a Harness and reads the resulting widgets: line heights and
 * wrapping, where tooltip frames land, and how a text cut to fit its row reveals itself. Each test
 * calls show first, looks widgets up by their text, moves the pointer through the harness and then
 * reads geometry or visibility. A check after a move therefore depends on where the previous move
 * left the pointer.
 */
#include <gtest/gtest.h>

#include "harness.hpp"
#include "ui/qt/text_widget.hpp"

namespace varnolith::ui::qt::test {
namespace {

TEST(RenderedText, LinesAreSizeTimesLineHeightTallAndWrapInTheirWidth) {
    Harness h;
    // A line is size times 1.3 tall unless line_height says otherwise: 20 gives 26 and 10 gives
    // 13. The last text has two lines of 10 x 2, so 40.
    h.show(column<Msg>({text("Hello").size(20),
                        container<Msg>(text("one two three four five six").size(10)).width(40),
                        text("a\nb").size(10).line_height(2)}));
    EXPECT_EQ(h.widget_with_text("Hello")->height(), 26);
    NodeWidget* wrapped = h.widget_with_text("one two three four five six");
    EXPECT_LE(wrapped->width(), 40);
    EXPECT_GT(wrapped->height(), 13);
    // How many lines the text takes depends on the font, so only a whole number of 13 high lines
    // is required.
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
    // The tip is looked up before the pointer has moved, so its widget must exist while it is
    // still hidden.
    NodeWidget* top_tip = h.widget_with_text("A rather long tip text");
    ASSERT_NE(top_tip, nullptr);
    // The vertical space pushes this target to the bottom of the filled column, which leaves room
    // above it for the tip.
    h.move(h.center_of("Low"));
    QWidget* low_frame = h.widget_with_text("Tip")->parentWidget();
    EXPECT_TRUE(low_frame->isVisible());
    // QRect::bottom() is top + height - 1, so one more is the first row below the frame, which
    // must be the target's top edge.
    EXPECT_EQ(low_frame->geometry().bottom() + 1,
              h.widget_with_text("Low")->mapTo(&h.surface, QPoint(0, 0)).y());

    h.move(h.center_of("Target"));  // no room above: kept inside the window
    EXPECT_FALSE(low_frame->isVisible());
    QWidget* top_frame = top_tip->parentWidget();
    EXPECT_TRUE(top_frame->isVisible());
    EXPECT_GE(top_frame->geometry().top(), 0);
    EXPECT_GE(top_frame->geometry().left(), 0);
}

// A text that may be cut gives way in its row: cut with "…" at a character, whole in a tip while
// the pointer is over it; a word-wrapped label and a count beside it keep their lines.
TEST(RenderedText, ACutTextGivesWayAndShowsItselfWhole) {
    Harness h(QSize(400, 200));
    const std::string name = "Infrastructure and Operations";
    h.show(column<Msg>(
        {row<Msg>({text(name).size(13).wrapping(Wrapping::Ellipsis), horizontal_space(),
                   text("(12)").size(10)})
             .width(Fixed(150))
             .spacing(8),
         row<Msg>({text(name).size(13).wrapping(Wrapping::Ellipsis)}).width(Fixed(380))}));
    // Both rows carry the same text; the checks below need the one in the 150 wide row.
    auto* texts = find_widget(h.surface.root(), [&](const NodeWidget& w) {
        return w.kind() == Kind::Text && w.node().get<TextProps>().content == name;
    });
    auto* cut = dynamic_cast<TextWidget*>(texts);
    // The cast gives null both when nothing was found and when the widget is of another type, so
    // one check covers both.
    ASSERT_NE(cut, nullptr);
    NodeWidget* count = h.widget_with_text("(12)");
    EXPECT_EQ(count->height(), 13);  // one line
    EXPECT_LE(count->mapTo(&h.surface, QPoint(count->width(), 0)).x(), 150);
    EXPECT_TRUE(cut->cut());
    EXPECT_EQ(cut->height(), 17);  // 13 x 1.3, one line
    EXPECT_LE(cut->width() + 8 + count->width(), 150);

    // Collects the overlay's visible widgets afresh on each call, because tips come and go with
    // the pointer.
    auto tips = [&] {
        std::vector<QWidget*> shown;
        for (QObject* o : h.surface.overlay()->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible()) shown.push_back(w);
        return shown;
    };
    EXPECT_TRUE(tips().empty());
    h.move(cut->mapTo(&h.surface, cut->rect().center()));
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_GT(tips()[0]->width(), cut->width());
    // This point lies to the right of both rows, 150 and 380 wide, so the pointer is over neither
    // text.
    h.move(QPoint(390, 190));
    EXPECT_TRUE(tips().empty());

    // With room for the whole line nothing is cut and no tip shows.
    auto* whole = dynamic_cast<TextWidget*>(find_widget(h.surface.root(), [&](const NodeWidget& w) {
        return w.kind() == Kind::Text && w.node().get<TextProps>().content == name && &w != cut;
    }));
    ASSERT_NE(whole, nullptr);
    EXPECT_FALSE(whole->cut());
    h.move(whole->mapTo(&h.surface, whole->rect().center()));
    EXPECT_TRUE(tips().empty());
}

}  // namespace
}  // namespace varnolith::ui::qt::test
