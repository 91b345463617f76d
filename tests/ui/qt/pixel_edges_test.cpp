/*
 * Checks that layouts computed in fractions of a pixel still give whole-pixel widgets that neither
 * stick out of their parents nor leave gaps or overlaps between neighbours. Each case shows a tree
 * full of fractional sizes, scrolls it if asked, and walks the widgets from the root with
 * check_edges. Tooltips need a test of their own, because the walk skips kids whose parent widget
 * is another one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "harness.hpp"

namespace varnolith::ui::qt::test {
namespace {

// Texts of line height 1.3 are 16.9 px tall at size 13: nearly every place below them is
// fractional.
El line(const std::string& label) { return text(label).size(13).line_height(1.3f); }

// Checks that the pixels keep what the floats say: every kid lies inside its parent (but a
// scrollable's content, larger than its view), and neighbours in a column or row without spacing
// share their edge.
void check_edges(const NodeWidget& w, const std::string& path) {
    // A scrollable's content may start above the view and end below it, so its kids are spared the
    // bounds check, but the walk still goes down into them.
    const bool clips = w.kind() == Kind::Scrollable;
    const bool stacked = w.kind() == Kind::Column || w.kind() == Kind::LazyColumn;
    // Neighbours must meet exactly only without spacing. Ten lines of 16.9 px end at 169, while
    // ten heights each rounded to 17 would end at 170, so sizes rounded one by one drift away from
    // the true edges.
    const bool abutting = (stacked || w.kind() == Kind::Row) && w.node().spacing == 0;
    const NodeWidget* before = nullptr;
    for (std::size_t i = 0; i < w.kids().size(); ++i) {
        const NodeWidget* kid = w.kids()[i];
        if (kid->parentWidget() != &w) continue;  // a tip floats elsewhere
        const std::string at = path + "/" + std::to_string(i);
        SCOPED_TRACE(at);
        const QRect g = kid->geometry();
        if (!clips) {
            EXPECT_GE(g.x(), 0);
            EXPECT_GE(g.y(), 0);
            // Uses x plus width because QRect's right() is one pixel less than the edge, and
            // bottom() likewise.
            EXPECT_LE(g.x() + g.width(), w.width());
            EXPECT_LE(g.y() + g.height(), w.height());
        }
        if (before && abutting) {
            const QRect b = before->geometry();
            if (stacked) {
                EXPECT_EQ(b.y() + b.height(), g.y());
            } else {
                EXPECT_EQ(b.x() + b.width(), g.x());
            }
        }
        // Set after the skip above, so a kid that floats elsewhere does not count as the neighbour
        // of the next one.
        before = kid;
        check_edges(*kid, at);
    }
}

// The shape of a start screen: a centred column of headings, gaps and same-width buttons.
El buttons_centred() {
    const auto wide = [](std::vector<El> label, float side) {
        return button<Msg>(row<Msg>(std::move(label)).spacing(8).align_y(Center))
            .on_press(Msg{"press"})
            .width(280)
            .padding(Padding(12, side));
    };
    auto recent = column<Msg>({}).spacing(8);
    for (const char* name : {"Acme", "Billing", "Design", "Docs", "Mobile"})
        recent.push(wide({text(name).size(14)}, 16));
    auto choices = column<Msg>({text("Recent").size(14), space(Shrink, 12), std::move(recent),
                                space(Shrink, 24), text("or").size(12), space(Shrink, 24),
                                wide({text("+").size(16), text("Create").size(14)}, 24),
                                space(Shrink, 12), wide({text("Open").size(14)}, 24)})
                       .align_x(Center);
    return container<Msg>(
               column<Msg>({text("Welcome").size(28), space(Shrink, 8), text("A subtitle").size(14),
                            space(Shrink, 32), std::move(choices)})
                   .align_x(Center))
        .width(Fill)
        .height(Fill)
        .center_x()
        .center_y();
}

El lines_stacked(int count) {
    auto lines = column<Msg>({});
    for (int i = 0; i < count; ++i) lines.push(line("line " + std::to_string(i)));
    return lines;
}

El cells_sharing_a_row() {
    // Three equal shares of 100 px put the inner edges at 33.33 and 66.67. The padding of 0.3
    // around the column shifts every edge by a further fraction.
    auto cells = row<Msg>({});
    for (const char* label : {"a", "b", "c"})
        cells.push(container<Msg>(line(label)).width(Fill).padding(1.5f));
    return column<Msg>({line("title"), std::move(cells).width(100), line("end")}).padding(0.3f);
}

// Row i starts at 20.3 * i, so row 1 is at 20.3 and row 10 at 203. The height given here has to be
// imposed on the buttons, which set none themselves.
El lazy_lines() {
    return lazy_column<Msg>(
        200, [](std::size_t) { return 20.3f; },
        [](std::size_t i) { return button<Msg>(line("row " + std::to_string(i))).width(Fill); });
}

TEST(PixelEdges, KidsStayInsideTheirParentsAndNeighboursShareEdges) {
    struct Case {
        const char* name;
        std::function<El()> view;
        std::optional<float> scroll;  // scrolled this far once shown
        QSize window = {400, 301};
    };
    // An odd window height of 301 makes centred content start on a half pixel whenever its own
    // height is a whole even number. The scroll offsets are fractional for the same reason.
    const Case cases[] = {
        {"buttons centred in the window", buttons_centred, {}, {1200, 800}},
        {"lines stacked in a centred box",
         [] { return container<Msg>(lines_stacked(12)).padding(3.3f).center_x().center_y(); },
         {}},
        {"cells sharing a row's width", cells_sharing_a_row, {}},
        {"content scrolled by a fraction",
         [] { return scrollable<Msg>(lines_stacked(40)).id("list").height(Fill); }, 7.25f},
        {"lazy rows scrolled by a fraction",
         [] { return scrollable<Msg>(lazy_lines()).id("list").height(Fill); }, 1000.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(c.window);
        h.show(c.view());
        if (c.scroll) {
            ASSERT_TRUE(h.surface.scroll_to("list", 0, *c.scroll));
        }
        const NodeWidget& root = *h.surface.root();
        // The walk compares kids with their parents, so the root itself has to be checked against
        // the surface here.
        EXPECT_TRUE(h.surface.rect().contains(root.geometry()));
        check_edges(root, "root");
    }
}

// The tip lives in the overlay, snapped from where its frame lies.
TEST(PixelEdges, ATipLiesInsideItsFrame) {
    Harness h;
    h.show(column<Msg>({line("above"), tooltip<Msg>(line("Target"),
                                                    column<Msg>({line("tip one"), line("tip two")}),
                                                    TooltipPosition::Bottom)
                                           .padding(2.7f)}));
    // The tip is shown by the pointer resting over the target, so this move must come before the
    // frame is looked at.
    h.move(h.center_of("Target"));
    const NodeWidget* tip =
        find_widget(h.surface.root(), [](const NodeWidget& w) { return w.kind() == Kind::Tooltip; })
            ->kids()
            .at(1);
    // Kid 1 of the tooltip is the tip, but its parent widget is the frame in the overlay. That is
    // why check_edges would pass over it from the tooltip, and why it is checked against the frame
    // and then walked on its own.
    const QWidget* frame = tip->parentWidget();
    ASSERT_TRUE(frame->isVisible());
    const QRect g = tip->geometry();
    EXPECT_TRUE(frame->rect().contains(g))
        << g.x() << "," << g.y() << " " << g.width() << "x" << g.height() << " in "
        << frame->width() << "x" << frame->height();
    check_edges(*tip, "tip");
}

}  // namespace
}  // namespace varnolith::ui::qt::test
