/*
 * Checks how window events of the UI layer become app messages. A resize gives its size in whole
 * pixels, a close request gives its own message, and the key and wheel events tried here give
 * none.
 */
#include "app/subscriptions/window_events.hpp"

#include "app/message/window.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace varnolith {
namespace {

struct ResizeCase {
    const char* name;
    float width, height;
    std::uint32_t expected_width, expected_height;
};

// Casting a negative or not-a-number float to an unsigned integer is undefined in C++ once the
// truncated value does not fit, so these inputs need a defined result of 0. Fractions are cut, not
// rounded: 1023.7 gives 1023 and 0.9 gives 0.
constexpr ResizeCase resize_cases[] = {
    {"fractions_cut_toward_zero", 1023.7f, 640.2f, 1023, 640},
    {"whole", 1200, 800, 1200, 800},
    {"negative_as_zero", -3.5f, 10, 0, 10},
    {"not_a_number_as_zero", std::numeric_limits<float>::quiet_NaN(), 0.9f, 0, 0},
};

TEST(WindowEventMessage, ResizeGivesTheSizeInWholePixels) {
    for (const ResizeCase& c : resize_cases) {
        SCOPED_TRACE(c.name);
        // The Captured status must not hold a resize back.
        const auto m = window_event_message(ui::event::WindowResized{c.width, c.height},
                                            ui::EventStatus::Captured);
        ASSERT_TRUE(m.has_value());
        const auto* resized = m->get_if<msg::WindowResized>();
        ASSERT_NE(resized, nullptr);
        // The outer parentheses keep the macro from splitting its argument at the comma inside the
        // braces.
        EXPECT_EQ(*resized, (msg::WindowResized{c.expected_width, c.expected_height}));
    }
}

TEST(WindowEventMessage, CloseRequestGivesItsMessageAndOtherEventsNone) {
    const auto close =
        window_event_message(ui::event::WindowCloseRequested{}, ui::EventStatus::Ignored);
    ASSERT_TRUE(close.has_value());
    EXPECT_NE(close->get_if<msg::WindowCloseRequested>(), nullptr);

    EXPECT_FALSE(window_event_message(ui::event::KeyPressed{{ui::NamedKey::Escape, {}}, {}},
                                      ui::EventStatus::Ignored));
    EXPECT_FALSE(
        window_event_message(ui::event::WheelScrolled{0, 1, true}, ui::EventStatus::Ignored));
}

}  // namespace
}  // namespace varnolith
