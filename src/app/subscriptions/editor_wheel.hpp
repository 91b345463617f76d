#pragma once

// Scrolling the item editor panel with wheel turns made beside it, over the backdrop or the
// workspace. A turn that a widget used (the panel's own scroll area among them) is left alone, so
// the panel never scrolls twice for one turn.

#include <optional>

#include "app/message/message.hpp"
#include "app/runtime/subscription.hpp"

namespace varnolith {

struct App;

// `WheelScrolled` with the vertical delta negated, lines counted as 20 pixels, for a wheel turn
// that no widget used; nothing for any other event.
std::optional<Message> editor_wheel_scroll_message(const ui::Event& event, ui::EventStatus status);

// The filter as a subscription, wanted while an item is open in the editor.
std::optional<runtime::Subscription<Message>> editor_wheel_subscription(const App& app);

}  // namespace varnolith
