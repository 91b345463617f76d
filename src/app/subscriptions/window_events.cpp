/*
 * Turns window resizes and close requests into messages and drops every other event.
 */
#include "app/subscriptions/window_events.hpp"

#include <cstdint>

#include "app/message/window.hpp"

namespace varnolith {
namespace {

// 799.6 becomes 799 and -1 becomes 0. The test has to come before the cast, since converting -1 to
// an unsigned integer is undefined behaviour.
std::uint32_t whole_pixels(float size) {
    return size > 0 ? static_cast<std::uint32_t>(size) : 0;  // NaN fails the test too
}

}  // namespace

std::optional<Message> window_event_message(const ui::Event& event, ui::EventStatus) {
    if (const auto* resized = std::get_if<ui::event::WindowResized>(&event))
        return Message{
            msg::WindowResized{whole_pixels(resized->width), whole_pixels(resized->height)}};
    if (std::holds_alternative<ui::event::WindowCloseRequested>(event))
        return Message{msg::WindowCloseRequested{}};
    return std::nullopt;
}

}  // namespace varnolith
