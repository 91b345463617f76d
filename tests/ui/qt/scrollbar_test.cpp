#include <gtest/gtest.h>

#include "harness.hpp"
#include "ui/qt/scrollable_widget.hpp"

namespace varnolith::ui::qt::test {
namespace {

// 40 rows of 20 px with 4 px between them (956 px) in a viewport 100 px high. Every row is a
// button as wide as the list, so the scroll bar lies over buttons.
El list() {
    auto rows = column<Msg>({});
    for (int i = 0; i < 40; ++i) {
        const std::string name = "row " + std::to_string(i);
        rows.push(button<Msg>(text(name)).on_press(Msg{name}).width(Fill).height(20));
    }
    return scrollable<Msg>(std::move(rows).spacing(4).width(Fill)).id("list").height(100);
}

struct ScrollbarTest : ::testing::Test {
    ScrollbarTest() {
        h.show(list());
        scroll = dynamic_cast<ScrollableWidget*>(h.widget_with_id("list"));
    }
    // A point of the scroll bar in surface coordinates, `dy` below the thumb's centre.
    QPoint on_thumb(int dy = 0) const {
        const QPointF c = scroll->thumb_rect().center();
        return scroll->mapTo(&h.surface, QPoint(int(c.x()), int(c.y()) + dy));
    }
    float max_offset() const { return 956 - 100; }
    float travel() const { return 100 - float(scroll->thumb_rect().height()); }

    Harness h;
    ScrollableWidget* scroll = nullptr;
};

TEST_F(ScrollbarTest, TheThumbFollowsThePointerAndTheOffsetIsClamped) {
    ASSERT_NE(scroll, nullptr);
    ASSERT_FALSE(scroll->thumb_rect().isEmpty());
    const QPoint start = on_thumb();
    h.move(start);
    h.press(start);
    EXPECT_TRUE(scroll->dragging());
    h.move(start + QPoint(0, 30));
    EXPECT_NEAR(scroll->offset().y, 30 / travel() * max_offset(), 1.0f);
    EXPECT_NEAR(scroll->thumb_rect().center().y(), on_thumb().y() - scroll->y(), 1.0);
    // Far below the list and outside it to the left: still dragging, held at the end.
    h.move(start + QPoint(-200, 500));
    EXPECT_EQ(scroll->offset().y, max_offset());
    h.move(start + QPoint(0, -500));
    EXPECT_EQ(scroll->offset().y, 0);
    h.move(start + QPoint(0, 10));
    h.release(start + QPoint(0, 10));
    EXPECT_FALSE(scroll->dragging());
    const float after = scroll->offset().y;
    h.move(start + QPoint(0, 60));  // released: moves no longer scroll
    EXPECT_EQ(scroll->offset().y, after);
    EXPECT_TRUE(h.take().empty());  // the buttons under the bar sent nothing
}

TEST_F(ScrollbarTest, ThePlaceOfAPressOnTheRailDecides) {
    ASSERT_NE(scroll, nullptr);
    const QRectF thumb = scroll->thumb_rect();
    const QPoint below = scroll->mapTo(&h.surface, QPoint(int(thumb.center().x()), 90));
    struct Step {
        const char* name;
        QPoint at;
        float offset;
    };
    // A page is the viewport's height; the last page stops at the end.
    for (const Step& s :
         {Step{"page_down", below, 100}, Step{"page_down_again", below, 200},
          Step{"page_up", scroll->mapTo(&h.surface, QPoint(int(thumb.center().x()), 1)), 100}}) {
        SCOPED_TRACE(s.name);
        h.click(s.at);
        EXPECT_EQ(scroll->offset().y, s.offset);
        EXPECT_FALSE(scroll->dragging());
    }
    EXPECT_TRUE(h.take().empty());
    // Beside the bar, the row under the pointer gets the click.
    h.click(scroll->mapTo(&h.surface, QPoint(20, 10)));
    EXPECT_EQ(h.take(), std::vector<std::string>{"row 4"});
}

TEST_F(ScrollbarTest, ContentThatFitsHasNoBarToGrab) {
    h.show(scrollable<Msg>(button<Msg>(text("only")).on_press(Msg{"only"}).width(Fill))
               .id("list")
               .height(100));
    scroll = dynamic_cast<ScrollableWidget*>(h.widget_with_id("list"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->thumb_rect().isEmpty());
    h.click(scroll->mapTo(&h.surface, QPoint(scroll->width() - 3, 5)));
    EXPECT_EQ(h.take(), std::vector<std::string>{"only"});
}

}  // namespace
}  // namespace varnolith::ui::qt::test
