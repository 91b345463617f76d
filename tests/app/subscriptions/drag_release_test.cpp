#include "app/subscriptions/drag_release.hpp"

#include <gtest/gtest.h>

#include "app/message/item_status.hpp"
#include "app/state/app.hpp"

namespace varnolith {
namespace {

TEST(DragRelease, EveryLeftReleaseEndsTheDrag) {
    const struct {
        const char* name;
        ui::Event event;
        ui::EventStatus status;
        bool cancels;
    } cases[] = {
        {"release_outside_drop_areas", ui::event::LeftButtonReleased{}, ui::EventStatus::Ignored,
         true},
        // A drop area's own message is applied first; a widget that is no drop area (a card, a
        // scroll bar) must not leave the drag armed for a later click.
        {"release_taken_by_a_widget", ui::event::LeftButtonReleased{}, ui::EventStatus::Captured,
         true},
        {"key_press", ui::event::KeyPressed{}, ui::EventStatus::Ignored, false},
        {"wheel", ui::event::WheelScrolled{}, ui::EventStatus::Ignored, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Message> m = drag_release_filter(c.event, c.status);
        EXPECT_EQ(m.has_value(), c.cancels);
        if (m) {
            EXPECT_NE(m->get_if<msg::DragCancel>(), nullptr);
        }
    }
}

TEST(DragRelease, IsWantedOnlyWhileADragIsUnderWay) {
    App app;
    EXPECT_FALSE(drag_release_subscription(app).has_value());
    app.drag = DragState{.item_id = "PQ-1", .source = "board", .source_index = 0, .target = {}};
    const auto subscription = drag_release_subscription(app);
    ASSERT_TRUE(subscription.has_value());
    EXPECT_EQ(subscription->identity(), "drag-release");
}

}  // namespace
}  // namespace varnolith
