#pragma once

// Ending a drag at the first left release, wherever it happens. A drop area that takes the
// release drops first (its message is applied before this one); a release anywhere else, also on
// a widget that is no drop area, ends the drag, so no drag stays armed for a later click.

#include <optional>

#include "app/message/message.hpp"
#include "app/runtime/subscription.hpp"

namespace varnolith {

struct App;

// `DragCancel` for every left-button release; nothing for any other event.
std::optional<Message> drag_release_filter(const ui::Event& event, ui::EventStatus status);

// The filter as a subscription, wanted while `App.drag` is set.
std::optional<runtime::Subscription<Message>> drag_release_subscription(const App& app);

}  // namespace varnolith
