// The pick list's menu: drawn in the theme's menu colours above everything, chosen with the
// pointer or the keyboard, closed by Escape or a press outside.

#include <QApplication>
#include <QImage>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.hpp"
#include "ui/qt/paint.hpp"
#include "ui/qt/pick_menu.hpp"
#include "ui/qt/scrollable_widget.hpp"
#include "ui/theme/theme.hpp"
#include "ui/theme/widgets.hpp"

namespace varnolith::ui::qt::test {
namespace {

// The order matters to the tests: index 0 is High, 1 is Medium and 2 is Low.
const std::vector<std::string> priorities{"High", "Medium", "Low"};

// The selection belongs to the tree, not to the widget's history. No test feeds a sent message
// back, so a list built with Medium still shows Medium after High was picked.
El priority_list(std::optional<std::string> selected = std::string("Medium")) {
    return pick_list<Msg>(priorities, selected, [](std::string p) { return Msg{"picked " + p}; })
        .placeholder("Priority");
}

// Each test starts with its own harness. A test shows a tree, clicks the pick list to open its
// menu, then reads the menu and takes the messages it sent.
class PickListMenu : public testing::Test {
protected:
    // The tree must contain a pick list whose selection is the shown text, or the click goes to
    // (-1, -1) and opens nothing.
    void open(El tree, const std::string& shown = "Medium") {
        h.show(std::move(tree));
        h.click(pick_list_center(shown));
    }
    // An absent selection counts as the empty string, so passing "" finds a list with no choice
    // made.
    QPoint pick_list_center(const std::string& shown) {
        NodeWidget* w = find_widget(h.surface.root(), [&](const NodeWidget& n) {
            return n.kind() == Kind::PickList &&
                   n.node().get<PickListProps>().selected.value_or("") == shown;
        });
        return w ? w->mapTo(&h.surface, w->rect().center()) : QPoint(-1, -1);
    }
    // Null while no menu is open. Ask again after every action that may close or reopen the menu
    // instead of keeping the pointer.
    PickMenu* menu() { return h.surface.open_menu(); }
    // The centre of an option's row, in surface coordinates.
    QPoint option_center(std::size_t index) {
        // Takes off one pixel at the top and one at the bottom, then divides the rest evenly. In a
        // menu 92 px high a row is 30 px, so option 1 is centred 1 + 30 + 15 = 46 px below the
        // top. It holds just for menus that list the priorities with every row in view.
        const QRect r = menu()->geometry();
        const int row = (r.height() - 2) / int(priorities.size());
        return {r.center().x(), r.top() + 1 + row * int(index) + row / 2};
    }
    // Keys go to the surface rather than to the menu, so the tests also cover how an open menu
    // gets hold of them.
    void key(Qt::Key k) { QTest::keyClick(&h.surface, k); }

    Harness h{QSize(400, 300)};
};

TEST_F(PickListMenu, OpensBelowWithTheCurrentChoiceHighlighted) {
    open(column<Msg>({priority_list()}).padding(20));
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->highlighted(), 1u);
    const QPoint list = pick_list_center("Medium");
    EXPECT_GT(menu()->geometry().top(), list.y());
    EXPECT_TRUE(h.take().empty());  // opening sends nothing
}

TEST_F(PickListMenu, DrawsInTheThemesMenuColours) {
    for (const Theme* theme : {&Theme::light(), &Theme::dark()}) {
        SCOPED_TRACE(theme->is_dark() ? "dark" : "light");
        // The theme is set before the menu opens, and Escape closes the menu at the end of each
        // round, so the next click opens a new one instead of landing outside an open one.
        h.surface.set_theme(*theme);
        open(column<Msg>({priority_list()}).padding(20));
        ASSERT_NE(menu(), nullptr);
        const MenuStyle style = theme::pick_list::menu(*theme);
        const QImage shot = h.surface.grab().toImage();
        // Right of the texts: the plain fill of a row, and the highlight of the chosen one.
        auto fill_at = [&](std::size_t row) {
            const QPoint c = option_center(row);
            return shot.pixelColor(menu()->geometry().right() - 3, c.y()).rgb();
        };
        EXPECT_EQ(fill_at(0), to_qcolor(style.background).rgb());
        EXPECT_EQ(fill_at(1), to_qcolor(style.selected_background).rgb());
        key(Qt::Key_Escape);
    }
}

// The keys pressed once the menu is open, and the messages expected after the last of them. Every
// case has to end with the menu closed.
struct MenuKeyCase {
    const char* name;
    std::vector<Qt::Key> keys;
    std::vector<std::string> sent;
};

// The highlight starts on Medium, index 1. One Down reaches Low at index 2 and further Downs stay
// there, while two Ups stop at High instead of wrapping round to Low.
const MenuKeyCase menu_key_cases[] = {
    {"enter_takes_the_current_choice", {Qt::Key_Return}, {"picked Medium"}},
    {"down_then_enter", {Qt::Key_Down, Qt::Key_Enter}, {"picked Low"}},
    {"down_stops_at_the_last",
     {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
     {"picked Low"}},
    {"up_stops_at_the_first", {Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}, {"picked High"}},
    {"end_then_home", {Qt::Key_End, Qt::Key_Home, Qt::Key_Return}, {"picked High"}},
    {"escape_closes_without_a_choice", {Qt::Key_Down, Qt::Key_Escape}, {}},
};

TEST_F(PickListMenu, KeysMoveTheHighlightEnterChoosesEscapeCloses) {
    for (const MenuKeyCase& c : menu_key_cases) {
        SCOPED_TRACE(c.name);
        open(column<Msg>({priority_list()}).padding(20));
        ASSERT_NE(menu(), nullptr);
        // Drops what opening the menu recorded, so the loop below looks at the events of this
        // case's keys.
        h.events.clear();
        for (Qt::Key k : c.keys) key(k);
        EXPECT_EQ(menu(), nullptr);
        EXPECT_EQ(h.take(), c.sent);
        // The menu used the keys: shortcuts (Escape, Enter, arrows) must not act on them too.
        for (const auto& [event, status] : h.events) {
            // Other kinds of events are passed over; the demand to be captured is made of key
            // presses alone.
            if (std::holds_alternative<event::KeyPressed>(event)) {
                EXPECT_EQ(status, EventStatus::Captured);
            }
        }
    }
}

TEST_F(PickListMenu, WithoutAChoiceTheArrowsStartAtEitherEnd) {
    // With nothing highlighted, Down goes to index 0 and Up to the last index, 2. Return then has
    // a row to choose, which it would not have before the first arrow.
    for (const auto& [step, expected] :
         {std::pair{Qt::Key_Down, "picked High"}, std::pair{Qt::Key_Up, "picked Low"}}) {
        open(column<Msg>({priority_list(std::nullopt)}).padding(20), "");
        ASSERT_NE(menu(), nullptr);
        EXPECT_FALSE(menu()->highlighted().has_value());
        key(step);
        key(Qt::Key_Return);
        EXPECT_EQ(h.take(), std::vector<std::string>{expected});
    }
}

TEST_F(PickListMenu, PointerHighlightsAndChoosesAPressOutsideOnlyCloses) {
    // The gap moves Save down, away from the menu that opens under the list, because the press on
    // Save further on has to land outside the menu.
    open(column<Msg>({priority_list(), button<Msg>(text("Save")).on_press(Msg{"save"})})
             .spacing(80)
             .padding(20));
    ASSERT_NE(menu(), nullptr);
    h.move(option_center(2));
    EXPECT_EQ(menu()->highlighted(), 2u);
    h.click(option_center(0));
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(h.take(), std::vector<std::string>{"picked High"});

    // The list still shows Medium although High was just picked, since the tree was not rebuilt
    // with the new choice.
    h.click(pick_list_center("Medium"));
    ASSERT_NE(menu(), nullptr);
    h.click(h.center_of("Save"));  // closes the menu; the button does not see the press
    EXPECT_EQ(menu(), nullptr);
    EXPECT_TRUE(h.take().empty());
    // The same click again, now with no menu open, reaches the button. This shows that the earlier
    // silence came from the menu and not from a wrong position.
    h.click(h.center_of("Save"));
    EXPECT_EQ(h.take(), std::vector<std::string>{"save"});
}

TEST_F(PickListMenu, FloatsOverAScrollableThatWouldClipIt) {
    // The scrollable is 60 px high, too little for the list and its menu together, so a menu
    // placed inside it would be cut off.
    open(column<Msg>(
             {scrollable<Msg>(column<Msg>({text("Fields"), priority_list()}).spacing(4)).height(60),
              button<Msg>(text("Below")).on_press(Msg{"below"})})
             .padding(20));
    ASSERT_NE(menu(), nullptr);
    NodeWidget* scroller = find_widget(
        h.surface.root(), [](const NodeWidget& w) { return w.kind() == Kind::Scrollable; });
    // Mapped to surface coordinates, the same ones the menu's geometry is in, so the two
    // rectangles can be compared.
    const QRect clip(scroller->mapTo(&h.surface, QPoint(0, 0)), scroller->size());
    EXPECT_GT(menu()->geometry().bottom(), clip.bottom());
    EXPECT_TRUE(menu()->isVisible());
    // The last option lies over the button below the scrollable: the menu takes the press.
    ASSERT_FALSE(clip.contains(option_center(2)));
    h.click(option_center(2));
    EXPECT_EQ(h.take(), std::vector<std::string>{"picked Low"});
}

TEST_F(PickListMenu, OpensAboveWhenThereIsNoRoomBelow) {
    // The space takes all spare height and pushes the pick list to the bottom of the 300 px
    // window, where three options no longer fit beneath it.
    open(column<Msg>({vertical_space(), priority_list()}).height(Fill).padding(10));
    ASSERT_NE(menu(), nullptr);
    EXPECT_LT(menu()->geometry().bottom(), pick_list_center("Medium").y());
    EXPECT_GE(menu()->geometry().top(), 0);
}

TEST_F(PickListMenu, ALongListScrollsToKeepTheHighlightInView) {
    // A hundred options cannot fit in a window 300 px high, so the menu has to limit its height
    // and scroll. End jumps to index 99, which must then be in view.
    std::vector<std::string> many;
    for (int i = 0; i < 100; ++i) many.push_back("Option " + std::to_string(i));
    h.show(column<Msg>({pick_list<Msg>(many, std::optional<std::string>("Option 0"),
                                       [](std::string o) { return Msg{o}; })})
               .padding(10));
    h.click(pick_list_center("Option 0"));
    ASSERT_NE(menu(), nullptr);
    EXPECT_LE(menu()->geometry().bottom(), h.surface.height());
    key(Qt::Key_End);
    EXPECT_EQ(menu()->highlighted(), 99u);
    // The last row is drawn at the bottom of the menu: pointing there highlights it again.
    h.move(menu()->geometry().bottomLeft() + QPoint(10, -4));
    EXPECT_EQ(menu()->highlighted(), 99u);
    key(Qt::Key_Return);
    EXPECT_EQ(h.take(), std::vector<std::string>{"Option 99"});
}

// A wheel notch over an open menu moves its rows as far as it moves a panel beside it.
TEST_F(PickListMenu, AWheelNotchScrollsItAsFarAsAPanel) {
    // Both lists overflow: the panel shows 200 px of 40 lines, and the menu holds a hundred
    // options. Neither is then stopped by its end after one or two notches.
    auto tree = [] {
        std::vector<std::string> many;
        std::vector<El> lines;
        for (int i = 0; i < 100; ++i) many.push_back("Option " + std::to_string(i));
        for (int i = 0; i < 40; ++i) lines.push_back(text("Line " + std::to_string(i)));
        return row<Msg>({column<Msg>({pick_list<Msg>(many, std::optional<std::string>("Option 0"),
                                                     [](std::string o) { return Msg{o}; })})
                             .width(Fixed(150)),
                         scrollable<Msg>(column<Msg>(std::move(lines))).id("panel").height(200)})
            .padding(10);
    };
    ulong timestamp = 0;
    // An angle delta of 120 is one standard wheel notch, negative for scrolling down. The events
    // are sent to the surface, and the point decides whether the panel or the menu moves. The time
    // stamp keeps rising across calls, so no two notches share one.
    auto notches = [&](QPoint at, int count) {
        for (int i = 0; i < count; ++i) {
            QWheelEvent e(at, h.surface.mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            e.setTimestamp(++timestamp);
            QApplication::sendEvent(&h.surface, &e);
        }
    };
    for (int count : {1, 2}) {
        SCOPED_TRACE(count);
        h.show(column<Msg>({text("Fresh")}));  // a new panel and menu for each count
        h.show(tree());
        auto* panel = dynamic_cast<ScrollableWidget*>(h.widget_with_id("panel"));
        ASSERT_NE(panel, nullptr);
        notches(panel->mapTo(&h.surface, panel->rect().center()), count);
        const float panel_moved = panel->offset().y;
        // Without this, a wheel that moved neither of them would pass the comparison below as 0
        // against 0.
        ASSERT_GT(panel_moved, 0);
        h.click(pick_list_center("Option 0"));
        ASSERT_NE(menu(), nullptr);
        notches(menu()->geometry().center(), count);
        EXPECT_FLOAT_EQ(menu()->scrolled(), panel_moved);
        key(Qt::Key_Escape);
    }
}

TEST_F(PickListMenu, ClosesWhenItsPickListGoesAway) {
    open(column<Msg>({priority_list()}).padding(20));
    ASSERT_NE(menu(), nullptr);
    h.show(column<Msg>({text("No list")}).padding(20));
    EXPECT_EQ(menu(), nullptr);
    // With the list gone, Return has no highlighted option left to choose, so nothing may be sent.
    key(Qt::Key_Return);
    EXPECT_TRUE(h.take().empty());
}

}  // namespace
}  // namespace varnolith::ui::qt::test

namespace varnolith::ui::qt::test {
namespace {

// Columns of the box's middle band that hold ink (anything but the fill): the choice's text, then
// the handle at the right.
int gap_before_handle(const QImage& shot, const QRect& box) {
    // Three pixels in from the left edge is past the border and before the text, so this samples
    // the plain fill.
    const QColor fill = shot.pixelColor(box.left() + 3, box.center().y());
    auto inked = [&](int x) {
        for (int y = box.center().y() - 4; y <= box.center().y() + 4; ++y)
            if (shot.pixelColor(x, y) != fill) return true;
        return false;
    };
    // Scans leftwards from just inside the right border, which would otherwise count as ink.
    int x = box.right() - 3;
    while (x > box.left() && !inked(x)) --x;  // right of the handle
    while (x > box.left() && inked(x)) --x;   // the handle
    // Counts the blank columns between the handle and the text. With the text ending at column 60
    // and the handle starting at 70, columns 61 to 69 give 9. Without text the scan runs on to the
    // left border, and the result is -1.
    int gap = 0;
    while (x > box.left() && !inked(x)) --x, ++gap;
    return x > box.left() + 3 ? gap : -1;  // -1: no text left of the handle
}

TEST(PickListHandle, KeepsRoomBetweenTheChoiceAndItsArrow) {
    const std::vector<std::string> statuses{"To Do", "In Progress", "Claude Code"};
    // Shrink lets the list size itself, while 90 and 70 px leave the text less and less room,
    // which is where it could run into the arrow.
    for (Length width : {Length(Shrink), Length(Fixed(90)), Length(Fixed(70))})
        for (const std::string& shown : {std::string("In Progress"), std::string("Claude Code")}) {
            SCOPED_TRACE(shown + " " + std::to_string(width.value()));
            Harness h{QSize(300, 100)};
            h.show(column<Msg>({pick_list<Msg>(statuses, std::optional<std::string>(shown),
                                               [](std::string s) { return Msg{s}; })
                                    .width(width)
                                    .text_size(14)})
                       .padding(20));
            QApplication::processEvents();
            NodeWidget* w = find_widget(
                h.surface.root(), [](const NodeWidget& n) { return n.kind() == Kind::PickList; });
            ASSERT_NE(w, nullptr);
            const QImage shot = h.surface.grab().toImage();
            const QRect box(w->mapTo(&h.surface, QPoint(0, 0)), w->size());
            // A missing text gives -1 and fails here too, so the room cannot be won by dropping
            // the choice altogether.
            EXPECT_GE(gap_before_handle(shot, box), 5);
        }
}

}  // namespace
}  // namespace varnolith::ui::qt::test
