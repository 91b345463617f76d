/*
 * Counts paint events per object with a filter on the application while the theme is switched,
 * then walks the widget tree and expects one paint for each widget that can be seen.
 */
#include <gtest/gtest.h>

#include <map>

#include "harness.hpp"

namespace varnolith::ui::qt::test {
namespace {

struct PaintCounter : QObject {
    bool eventFilter(QObject* watched, QEvent* e) override {
        // A missing entry starts at zero, so a widget that was never painted fails the check just
        // as one painted twice does.
        if (e->type() == QEvent::Paint) ++paints[watched];
        // False passes the event on to its receiver, so counting does not stop the painting.
        return false;
    }
    std::map<QObject*, int> paints;
};

void each_widget(NodeWidget* w, const std::function<void(NodeWidget*)>& f) {
    f(w);
    for (NodeWidget* kid : w->kids()) each_widget(kid, f);
}

// Styles take the theme when they paint: one repaint of the window must reach every widget.
TEST(ThemeSwitch, RepaintsEveryWidgetOnce) {
    Harness h;
    auto rows = column<Msg>({});
    for (int i = 0; i < 20; ++i)
        rows.push(button<Msg>(row<Msg>({text("row"), container<Msg>(text("tag")).padding(2)}))
                      .on_press(Msg{"row"})
                      .width(Fill));
    h.show(scrollable<Msg>(std::move(rows)).height(Fill));
    // Paints caused by showing the tree must be handled before the filter goes in, or they would
    // be counted too.
    QApplication::processEvents();
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    h.surface.set_theme(Theme::dark());
    QApplication::processEvents();
    qApp->removeEventFilter(&counter);
    EXPECT_EQ(counter.paints[&h.surface], 1);
    each_widget(h.surface.root(), [&](NodeWidget* w) {
        if (w->visibleRegion().isEmpty()) return;  // below the viewport
        EXPECT_EQ(counter.paints[w], 1) << int(w->kind()) << " at " << w->y();
    });
}

}  // namespace
}  // namespace varnolith::ui::qt::test
