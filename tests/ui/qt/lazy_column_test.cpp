#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "harness.hpp"
#include "ui/qt/lazy_column_widget.hpp"
#include "ui/qt/scrollable_widget.hpp"

namespace varnolith::ui::qt::test {
namespace {

// Shown of 20, 30 and 40 px in turn with 4 between them, padded 8, in a viewport 300 high: three
// rows take 102 px, so row i starts at 8 + 102 * (i / 3) + ... below the content's top.
float row_height(std::size_t i) { return 20 + float(i % 3) * 10; }
float row_top(std::size_t i) {
    float at = 8;
    for (std::size_t k = 0; k < i % 3; ++k) at += row_height(k) + 4;
    return at + 102 * float(i / 3);
}
std::string name_of(std::size_t i) { return "row " + std::to_string(i); }

// The rows a view shows: their numbers, so a filter can leave some out.
struct Shown {
    std::vector<std::size_t> ids;
    std::uint64_t version = 0;
    std::shared_ptr<int> builds = std::make_shared<int>(0);  // builder calls
};

Shown first_shown(std::size_t count) {
    Shown r;
    for (std::size_t i = 0; i < count; ++i) r.ids.push_back(i);
    return r;
}

El lazy_rows(const Shown& r) {
    auto ids = std::make_shared<const std::vector<std::size_t>>(r.ids);
    return lazy_column<Msg>(
               ids->size(), [ids](std::size_t i) { return row_height((*ids)[i]); },
               [ids, builds = r.builds](std::size_t i) {
                   ++*builds;
                   const std::string name = name_of((*ids)[i]);
                   return button<Msg>(text(name)).on_press(Msg{name}).width(Fill).key(name);
               })
        .spacing(4)
        .padding(8)
        .version(r.version);
}

El lazy_list(const Shown& r, bool anchor_bottom = false) {
    return scrollable<Msg>(lazy_rows(r)).id("list").height(Fill).anchor_bottom(anchor_bottom);
}

struct LazyColumnTest : ::testing::Test {
    LazyColumnWidget* lazy() {
        return dynamic_cast<LazyColumnWidget*>(find_widget(
            h.surface.root(), [](const auto& w) { return w.kind() == Kind::LazyColumn; }));
    }
    ScrollableWidget* scroll() { return dynamic_cast<ScrollableWidget*>(h.widget_with_id("list")); }
    // Where row i's text sits, relative to the scrollable's viewport; null when it is not built.
    std::optional<int> shown_at(std::size_t i) {
        NodeWidget* w = h.widget_with_text(name_of(i));
        if (!w) return std::nullopt;
        return w->parent_node()->mapTo(scroll(), QPoint(0, 0)).y();
    }

    Harness h{QSize(400, 300)};
};

// Built: every row within a viewport (300) of the 300 px shown, and no other.
TEST_F(LazyColumnTest, BuildsTheRowsNearTheViewportAtAnyOffset) {
    const Shown rows = first_shown(10000);
    h.show(lazy_list(rows));
    ASSERT_NE(lazy(), nullptr);
    const float max_offset = row_top(9999) + row_height(9999) + 8 - 300;
    struct Case {
        const char* name;
        float offset;
        layout::RowRange built;
        std::size_t at_top;  // the row at the viewport's top
    };
    for (const Case& c :
         {Case{"top", 0, {0, 18}, 0}, Case{"middle", 51000, {1491, 1518}, 1500},
          Case{"bottom", max_offset, {9982, 10000}, 9991}, Case{"back_to_top", 0, {0, 18}, 0}}) {
        SCOPED_TRACE(c.name);
        h.surface.scroll_to("list", 0, c.offset == max_offset ? 1e9f : c.offset);
        EXPECT_EQ(scroll()->offset().y, c.offset);
        EXPECT_EQ(lazy()->built(), c.built);
        EXPECT_EQ(lazy()->kids().size(), c.built.size());
        EXPECT_EQ(shown_at(c.at_top), int(row_top(c.at_top) - c.offset));
        EXPECT_FALSE(shown_at(c.built.first - 1));
        EXPECT_FALSE(shown_at(c.built.last));
    }
}

TEST_F(LazyColumnTest, AsTheBodyOfAColumnBelowOtherContent) {
    const Shown rows = first_shown(10000);
    h.show(
        scrollable<Msg>(column<Msg>({space(Fill, 500), lazy_rows(rows)})).id("list").height(Fill));
    ASSERT_NE(lazy(), nullptr);
    struct Case {
        const char* name;
        float offset;
        layout::RowRange built;
    };
    // 500 px above the list: at the top only its first rows are within a viewport of the view.
    for (const Case& c : {Case{"top", 0, {0, 3}}, Case{"scrolled", 1000, {5, 33}}}) {
        SCOPED_TRACE(c.name);
        h.surface.scroll_to("list", 0, c.offset);
        EXPECT_EQ(lazy()->built(), c.built);
    }
    EXPECT_EQ(shown_at(15), int(500 + row_top(15) - 1000));
}

TEST_F(LazyColumnTest, AnchoredAtTheBottomStartsThereAndKeepsItsDistanceFromIt) {
    Shown rows = first_shown(1000);
    h.show(lazy_list(rows, true));
    const auto bottom_of = [&](std::size_t i) { return *shown_at(i) + int(row_height(i)); };
    EXPECT_EQ(bottom_of(999), 300 - 8);
    EXPECT_EQ(lazy()->built().last, 1000u);
    for (std::size_t i = 1000; i < 1010; ++i) rows.ids.push_back(i);
    h.show(lazy_list(rows, true));
    EXPECT_EQ(bottom_of(1009), 300 - 8);
    ASSERT_TRUE(h.surface.scroll_by("list", 0, -100));
    const int before = *shown_at(1000);
    rows.ids.push_back(1010);
    h.show(lazy_list(rows, true));
    EXPECT_EQ(*shown_at(1000), before - int(row_height(1010)) - 4);
}

TEST_F(LazyColumnTest, KeyedRowsKeepTheirWidgetsWhileTheyStayBuilt) {
    Shown rows = first_shown(10000);
    h.show(lazy_list(rows));
    NodeWidget* row4 = h.widget_with_text(name_of(4));
    ASSERT_NE(row4, nullptr);
    // Scrolled a little: still within the stretch kept built.
    ASSERT_TRUE(h.surface.scroll_by("list", 0, 200));
    EXPECT_EQ(h.widget_with_text(name_of(4)), row4);
    // A filter that leaves out the odd rows: row 4 is now the third row, in the same widget.
    Shown evens;
    for (std::size_t i = 0; i < 10000; i += 2) evens.ids.push_back(i);
    h.show(lazy_list(evens));
    EXPECT_EQ(h.widget_with_text(name_of(4)), row4);
    EXPECT_FALSE(h.widget_with_text(name_of(5)));
    EXPECT_EQ(shown_at(4), int(8 + row_height(0) + 4 + row_height(2) + 4) - 200);
}

TEST_F(LazyColumnTest, CallsTheBuilderOnlyForRowsComingIntoReach) {
    Shown rows = first_shown(10000);
    rows.version = 1;
    const auto builds = [&] { return std::exchange(*rows.builds, 0); };
    struct Reach {
        const char* name;
        std::function<void()> act;
        int builds;
    };
    const Reach steps[] = {
        {"first_frame", [&] { h.show(lazy_list(rows)); }, 18},
        {"same_version", [&] { h.show(lazy_list(rows)); }, 0},
        {"new_version", [&] { rows.version = 2, h.show(lazy_list(rows)); }, 18},
        // 102 px further down: the three rows of the next 102 px come into reach.
        {"scroll_step", [&] { h.surface.scroll_by("list", 0, 102); }, 3},
        // Every row in reach: the first ones are still within a viewport above.
        {"no_version", [&] { rows.version = 0, h.show(lazy_list(rows)); }, 21},
    };
    for (const Reach& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(builds(), s.builds);
    }
}

TEST_F(LazyColumnTest, ARowChangingHeightMovesTheRowsBelowIt) {
    const auto view = [](float third_height, std::uint64_t version) {
        return scrollable<Msg>(lazy_column<Msg>(
                                   100, [=](std::size_t i) { return i == 3 ? third_height : 20; },
                                   [](std::size_t i) { return text(name_of(i)).key(name_of(i)); })
                                   .spacing(4)
                                   .version(version))
            .id("list")
            .height(Fill);
    };
    h.show(view(20, 1));
    NodeWidget* row4 = h.widget_with_text(name_of(4));
    ASSERT_EQ(row4->y(), 4 * 24);
    h.show(view(60, 2));
    EXPECT_EQ(h.widget_with_text(name_of(4)), row4);
    EXPECT_EQ(row4->y(), 4 * 24 + 40);
    EXPECT_EQ(h.widget_with_text(name_of(3))->height(), 60);
    EXPECT_EQ(h.widget_with_text(name_of(2))->y(), 2 * 24);
}

TEST_F(LazyColumnTest, TheWheelBringsInRowsThatTakeThePointer) {
    h.show(lazy_list(first_shown(10000)));
    const QPoint at(100, 150);
    h.move(at);
    for (int i = 0; i < 50; ++i) {
        QWheelEvent wheel(QPointF(at), QPointF(h.surface.mapToGlobal(at)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        wheel.setTimestamp(quint64(i) + 1);
        QApplication::sendEvent(&h.surface, &wheel);
    }
    const float offset = scroll()->offset().y;
    EXPECT_EQ(offset, 50 * 60);
    // The row under the pointer was built by the scrolling and takes the click.
    std::size_t under = 0;
    while (row_top(under + 1) <= offset + 150) ++under;
    h.click(at);
    EXPECT_EQ(h.take(), std::vector<std::string>{name_of(under)});
}

TEST_F(LazyColumnTest, RowsScrolledOutOfReachCarryTheRowsScrolledIn) {
    h.show(lazy_list(first_shown(10000)));
    std::vector<QPointer<NodeWidget>> before(lazy()->kids().begin(), lazy()->kids().end());
    h.surface.scroll_to("list", 0, 100000);
    // Every row is new, and every widget that showed a row before shows one of them (a viewport
    // above the middle takes more rows than there are above the top).
    ASSERT_GT(lazy()->kids().size(), before.size());
    for (const auto& row : before) {
        ASSERT_FALSE(row.isNull());
        EXPECT_TRUE(std::count(lazy()->kids().begin(), lazy()->kids().end(), row.data()));
    }
    const std::size_t first = lazy()->built().first;
    EXPECT_EQ(shown_at(first + 10), int(row_top(first + 10) - 100000));
}

// The thumb dragged with the pointer over the rows: the rows under the pointer go while the move
// is handed out.
TEST_F(LazyColumnTest, DraggingTheThumbOverTheRowsReplacesThemSafely) {
    h.show(lazy_list(first_shown(10000)));
    const QPointF thumb = scroll()->thumb_rect().center();
    const QPoint start = scroll()->mapTo(&h.surface, thumb.toPoint());
    h.move(start);
    h.press(start);
    ASSERT_TRUE(scroll()->dragging());
    for (int dy : {40, 80, 120, 200, 280})
        h.move(QPoint(100, start.y() + dy));  // over the rows, left of the bar
    h.release(QPoint(100, start.y() + 280));
    EXPECT_GT(scroll()->offset().y, 100000);
    const std::size_t first = lazy()->built().first;
    EXPECT_GT(first, 0u);
    EXPECT_TRUE(shown_at(first));
}

}  // namespace
}  // namespace varnolith::ui::qt::test
