#include <QWheelEvent>

#include <gtest/gtest.h>

#include "harness.hpp"
#include "ui/qt/scrollable_widget.hpp"

namespace varnolith::ui::qt::test {
namespace {

using layout::Axis;

// 20 choices 60 wide with 8 between them (1352 px) in a strip 300 wide, with a bar 4 high under
// them as a dialog's template choices have it. Every choice is a button, so the bar lies over
// buttons.
El strip(Direction direction = Direction::Horizontal) {
    auto choices = row<Msg>({});
    for (int i = 0; i < 20; ++i) {
        const std::string name = "choice " + std::to_string(i);
        choices.push(button<Msg>(text(name).size(10)).on_press(Msg{name}).width(60).height(30));
    }
    return scrollable<Msg>(std::move(choices).spacing(8).padding(Padding(0, 0, 8, 0)))
        .direction(direction)
        .horizontal_scrollbar(Scrollbar{.width = 4, .margin = 0, .scroller_width = 4})
        .id("strip")
        .width(300);
}
constexpr float strip_max = 1352 - 300;

struct HorizontalScroll : ::testing::Test {
    void show(El tree) {
        h.show(std::move(tree));
        scroll = dynamic_cast<ScrollableWidget*>(h.widget_with_id("strip"));
        ASSERT_NE(scroll, nullptr);
    }
    QPoint on_scroller(int dx = 0) const {
        const QPointF c = scroll->thumb_rect(Axis::Horizontal).center();
        return scroll->mapTo(&h.surface, QPoint(int(c.x()) + dx, int(c.y())));
    }
    float travel() const { return 300 - float(scroll->thumb_rect(Axis::Horizontal).width()); }
    // A wheel turn over the strip as Qt delivers it: in lines (angle) or pixels.
    void wheel(QPoint angle, QPoint pixels, Qt::KeyboardModifiers modifiers) {
        const QPointF at = scroll->mapTo(&h.surface, QPoint(20, 10));
        QWheelEvent e(at, h.surface.mapToGlobal(at), pixels, angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
        e.setTimestamp(++timestamp);
        QApplication::sendEvent(&h.surface, &e);
    }

    Harness h;
    ScrollableWidget* scroll = nullptr;
    ulong timestamp = 0;
};

TEST_F(HorizontalScroll, TheScrollerFollowsThePointerAndTheOffsetIsClamped) {
    show(strip());
    ASSERT_FALSE(scroll->thumb_rect(Axis::Horizontal).isEmpty());
    EXPECT_TRUE(scroll->thumb_rect(Axis::Vertical).isEmpty());
    EXPECT_EQ(scroll->thumb_rect(Axis::Horizontal).height(), 4);
    EXPECT_EQ(scroll->thumb_rect(Axis::Horizontal).bottom(), scroll->height());
    const QPoint start = on_scroller();
    h.move(start);
    h.press(start);
    ASSERT_TRUE(scroll->dragging());
    struct Step {
        const char* name;
        QPoint by;
        float offset;
    };
    for (const Step& s :
         {Step{"right", {40, 0}, 40 / travel() * strip_max},
          Step{"far_right_and_below", {600, 200}, strip_max}, Step{"far_left", {-600, 0}, 0},
          Step{"back_a_little", {25, -3}, 25 / travel() * strip_max}}) {
        SCOPED_TRACE(s.name);
        h.move(start + s.by);
        EXPECT_NEAR(scroll->offset().x, s.offset, 1.0f);
        EXPECT_EQ(scroll->offset().y, 0);
    }
    h.release(start + QPoint(25, -3));
    EXPECT_FALSE(scroll->dragging());
    EXPECT_TRUE(h.take().empty());  // the choices under the bar sent nothing
}

TEST_F(HorizontalScroll, APressOnTheRailMovesAPageAndBesideTheBarReachesTheChoice) {
    show(strip());
    h.click(scroll->mapTo(&h.surface, QPoint(290, scroll->height() - 2)));
    EXPECT_EQ(scroll->offset().x, 300);
    EXPECT_TRUE(h.take().empty());
    h.click(scroll->mapTo(&h.surface, QPoint(10, 10)));  // at 310 of the row: choice 4
    EXPECT_EQ(h.take(), std::vector<std::string>{"choice 4"});
}

TEST_F(HorizontalScroll, WheelTurnsSidewaysWithShift) {
    struct Case {
        const char* name;
        Direction direction;
        QPoint angle, pixels;
        Qt::KeyboardModifiers modifiers;
        Point offset;
    };
    // A line is 60 px; a wheel turning towards the user scrolls forwards.
    for (const Case& c : {
             Case{"plain_wheel_leaves_a_horizontal_strip",
                  Direction::Horizontal,
                  {0, -120},
                  {},
                  Qt::NoModifier,
                  {0, 0}},
             Case{"shift_wheel_scrolls_it_sideways",
                  Direction::Horizontal,
                  {0, -120},
                  {},
                  Qt::ShiftModifier,
                  {60, 0}},
             Case{"shift_with_pixels",
                  Direction::Horizontal,
                  {0, -15},
                  {0, -15},
                  Qt::ShiftModifier,
                  {15, 0}},
             Case{"sideways_wheel_needs_no_shift",
                  Direction::Horizontal,
                  {-240, 0},
                  {},
                  Qt::NoModifier,
                  {120, 0}},
             Case{"shift_backwards_at_the_start_stays",
                  Direction::Horizontal,
                  {0, 120},
                  {},
                  Qt::ShiftModifier,
                  {0, 0}},
         }) {
        SCOPED_TRACE(c.name);
        h.show(text("placeholder"));  // a fresh strip next, scrolled to the start
        show(strip(c.direction));
        wheel(c.angle, c.pixels, c.modifiers);
        EXPECT_EQ(scroll->offset(), c.offset);
    }
}

TEST_F(HorizontalScroll, BothDirectionsWithAnInvisibleVerticalBar) {
    // A board: columns side by side, taller than the view; no vertical bar to see or grab.
    auto columns = row<Msg>({});
    for (int i = 0; i < 4; ++i) {
        const std::string name = "column " + std::to_string(i);
        columns.push(button<Msg>(text(name)).on_press(Msg{name}).width(200).height(500));
    }
    show(scrollable<Msg>(std::move(columns).spacing(12))
             .direction(Direction::Both)
             .vertical_scrollbar(Scrollbar{.width = 0, .margin = 0, .scroller_width = 0})
             .horizontal_scrollbar(Scrollbar{.width = 8, .margin = 0, .scroller_width = 8})
             .id("strip")
             .width(300)
             .height(200));
    EXPECT_TRUE(scroll->thumb_rect(Axis::Vertical).isEmpty());
    EXPECT_EQ(scroll->thumb_rect(Axis::Horizontal).height(), 8);
    EXPECT_EQ(scroll->rail_rect(Axis::Horizontal).width(), 300);
    // The right edge is the column's: no bar takes the press there.
    h.click(scroll->mapTo(&h.surface, QPoint(198, 20)));
    EXPECT_EQ(h.take(), std::vector<std::string>{"column 0"});
    wheel({0, -120}, {}, Qt::NoModifier);
    wheel({0, -120}, {}, Qt::ShiftModifier);
    EXPECT_EQ(scroll->offset(), (Point{60, 60}));
    // Tasks by id move both axes, each clamped to its own end.
    struct Step {
        const char* name;
        float dx, dy;
        Point offset;
    };
    for (const Step& s : {Step{"within", 100, 40, {160, 100}},
                          Step{"past_both_ends", 5000, 5000, {836 - 300, 500 - 200}},
                          Step{"before_both_starts", -9000, -9000, {0, 0}}}) {
        SCOPED_TRACE(s.name);
        h.surface.scroll_by("strip", s.dx, s.dy);
        EXPECT_EQ(scroll->offset(), s.offset);
    }
    EXPECT_FALSE(h.surface.scroll_by("strip", -1, -1));  // already at the start: nothing moved
}

}  // namespace
}  // namespace varnolith::ui::qt::test
