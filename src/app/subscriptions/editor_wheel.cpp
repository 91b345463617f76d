/*
 * Turns wheel events that no widget used into scroll messages while an item is being edited. The
 * filter first brings line-based and pixel-based deltas to pixels, then flips the sign.
 */
#include "app/subscriptions/editor_wheel.hpp"

#include "app/message/capture.hpp"
#include "app/state/app.hpp"

namespace varnolith {
namespace {

constexpr float pixels_per_line = 20.0f;

}  // namespace

std::optional<Message> editor_wheel_scroll_message(const ui::Event& event, ui::EventStatus status) {
    const auto* wheel = std::get_if<ui::event::WheelScrolled>(&event);
    if (!wheel || status == ui::EventStatus::Captured) return std::nullopt;
    // A `dy` of 3 lines makes 60 pixels and is sent as -60; a `dy` of 12 already in pixels is sent
    // as -12.
    const float pixels = wheel->in_lines ? wheel->dy * pixels_per_line : wheel->dy;
    return Message{msg::WheelScrolled{-pixels}};
}

std::optional<runtime::Subscription<Message>> editor_wheel_subscription(const App& app) {
    if (!app.editing_item_id) return std::nullopt;
    return runtime::Subscription<Message>::on_event("editor-wheel", editor_wheel_scroll_message);
}

}  // namespace varnolith
