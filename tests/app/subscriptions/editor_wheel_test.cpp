/*
 * Checks how wheel turns that no widget used are passed on to scroll the item editor. One function
 * turns an event and its status into an optional message, and another offers the subscription only
 * while an item is being edited. The tests call both directly, without a run loop.
 */
#include "app/subscriptions/editor_wheel.hpp"

#include <gtest/gtest.h>

#include "app/message/capture.hpp"
#include "app/state/app.hpp"

namespace varnolith {
namespace {

// The sign is flipped and a line counts as 20 pixels: one line gives -20 and minus two lines give
// 40, while pixel amounts are only negated. A purely sideways turn still produces a message, with
// a distance of zero.
TEST(EditorWheel, UnusedWheelTurnsScrollThePanelTheOtherWay) {
    const struct {
        const char* name;
        ui::Event event;
        ui::EventStatus status;
        std::optional<float> delta;
    } cases[] = {
        {"one_line_down", ui::event::WheelScrolled{0, 1, true}, ui::EventStatus::Ignored, -20.0f},
        {"pixels", ui::event::WheelScrolled{0, 15.5f, false}, ui::EventStatus::Ignored, -15.5f},
        {"lines_up", ui::event::WheelScrolled{0, -2, true}, ui::EventStatus::Ignored, 40.0f},
        {"sideways_only", ui::event::WheelScrolled{3, 0, true}, ui::EventStatus::Ignored, 0.0f},
        // The panel's own scroll area (or any other) already moved for it.
        {"used_by_a_widget", ui::event::WheelScrolled{0, 1, true}, ui::EventStatus::Captured,
         std::nullopt},
        {"key_press", ui::event::KeyPressed{}, ui::EventStatus::Ignored, std::nullopt},
        {"resize", ui::event::WindowResized{800, 600}, ui::EventStatus::Ignored, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Message> m = editor_wheel_scroll_message(c.event, c.status);
        // Stops the test when only one side has a value, so reading c.delta below is sound
        // whenever there is a message.
        ASSERT_EQ(m.has_value(), c.delta.has_value());
        if (m) {
            EXPECT_EQ(*m, Message{msg::WheelScrolled{*c.delta}});
        }
    }
}

TEST(EditorWheel, IsWantedOnlyWhileAnItemIsOpen) {
    App app;
    EXPECT_FALSE(editor_wheel_subscription(app).has_value());
    app.editing_item_id = "PQ-1";
    const auto subscription = editor_wheel_subscription(app);
    ASSERT_TRUE(subscription.has_value());
    EXPECT_EQ(subscription->identity(), "editor-wheel");
}

}  // namespace
}  // namespace varnolith
