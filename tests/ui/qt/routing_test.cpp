/*
 * Sends pointer moves, presses and releases through a surface and checks which widget answers. The
 * widgets are built with messages that name the widget and the action, and h.take() hands back
 * those collected since the last call, so order and absence can both be compared. A release is
 * also looked up in h.events, where each event is paired with its capture status. The last test
 * stacks two layers to see which one a click reaches.
 */
#include <gtest/gtest.h>

#include "harness.hpp"

namespace varnolith::ui::qt::test {
namespace {

ContainerStyle filled(const Theme&) { return {.background = Color::black().with_alpha(0.5f)}; }

// A box of fixed size that puts its name in all four messages, so one list shows the order of
// events across several zones.
El zone(const std::string& name) {
    return mouse_area<Msg>(container<Msg>(text(name)).width(120).height(60))
        .on_press(Msg{"press " + name})
        .on_release(Msg{"release " + name})
        .on_enter(Msg{"enter " + name})
        .on_exit(Msg{"exit " + name});
}

TEST(PointerRouting, DragAcrossMouseAreasStillEntersAndExits) {
    Harness h;
    h.show(row<Msg>({zone("A"), zone("B")}).spacing(20));
    h.move(h.center_of("A"));
    // Drops the "enter A" that the first move sends, so the list below starts at the press.
    h.take();
    h.press(h.center_of("A"));
    h.move(h.center_of("B"));  // the button is still held
    h.release(h.center_of("B"));
    EXPECT_EQ(h.take(), (std::vector<std::string>{"press A", "exit A", "enter B", "release B"}));
}

TEST(PointerRouting, ReleaseGoesToTheWidgetUnderThePointer) {
    Harness h;
    h.show(
        row<Msg>({button<Msg>(text("Card")).on_press(Msg{"open card"}), zone("Drop")}).spacing(20));
    h.move(h.center_of("Card"));
    h.press(h.center_of("Card"));
    h.move(h.center_of("Drop"));
    h.release(h.center_of("Drop"));
    const auto got = h.take();
    // Counted rather than compared whole, since the drag also makes the zone send messages such as
    // "enter Drop".
    EXPECT_EQ(std::count(got.begin(), got.end(), "release Drop"), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), "open card"), 0);
}

TEST(PointerRouting, ReleaseIsToldToSubscriptionsWithWhetherAWidgetTookIt) {
    Harness h;
    h.show(
        row<Msg>({button<Msg>(text("Card")).on_press(Msg{"open card"}), zone("Drop")}).spacing(20));
    const struct {
        const char* name;
        std::string over;
        EventStatus status;
    } cases[] = {{"over_a_drop_area", "Drop", EventStatus::Captured},
                 {"over_empty_space", "", EventStatus::Ignored}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The search below stops at the first release, so one left from the first case would give
        // Captured where the second expects Ignored.
        h.events.clear();
        h.press(h.center_of("Card"));
        const QPoint at = c.over.empty() ? QPoint(390, 290) : h.center_of(c.over);
        h.move(at);
        h.release(at);
        const auto released = std::find_if(h.events.begin(), h.events.end(), [](const auto& e) {
            return std::holds_alternative<event::LeftButtonReleased>(e.first);
        });
        ASSERT_NE(released, h.events.end());
        EXPECT_EQ(released->second, c.status);
    }
}

El layered(bool filled_backdrop) {
    auto base =
        container<Msg>(button<Msg>(text("Under")).on_press(Msg{"under"}).width(Fill).height(Fill))
            .width(Fill)
            .height(Fill);
    // A full-window layer: either a dimmed backdrop, or only layout placing a toast at the bottom.
    auto top = container<Msg>(button<Msg>(text("Toast")).on_press(Msg{"toast"}))
                   .width(Fill)
                   .height(Fill)
                   .align_x(Center)
                   .align_y(End);
    // The background is the only difference between the two variants; size and alignment stay
    // equal.
    if (filled_backdrop) top.style(filled);
    return stack<Msg>({std::move(base), std::move(top)});
}

TEST(PointerRouting, FilledBackdropBlocksLayoutOnlyLayerLetsThrough) {
    struct Case {
        const char* name;
        bool backdrop;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{"backdrop", true, {}}, Case{"layout_only", false, {"under"}}}) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.show(layered(c.backdrop));
        // This point lies over the filling "Under" button but well above the toast, so only the
        // layer itself can stop the click.
        h.click(QPoint(200, 100));
        EXPECT_EQ(h.take(), c.expected);
        h.click(h.center_of("Toast"));
        EXPECT_EQ(h.take(), std::vector<std::string>{"toast"});
    }
}

}  // namespace
}  // namespace varnolith::ui::qt::test
