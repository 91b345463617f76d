#pragma once

// Ending a drag that was let go outside every drop area. A drag ends only when a drop area takes
// the release; a release that no widget used cancels it, so no drag stays live unseen.

#include <optional>

#include "app/message/message.hpp"
#include "app/runtime/subscription.hpp"

namespace varnolith {

struct App;

// `DragCancel` for a left-button release that no widget used; nothing for any other event.
std::optional<Message> drag_release_filter(const ui::Event& event, ui::EventStatus status);

// The filter as a subscription, wanted while `App.drag` is set.
std::optional<runtime::Subscription<Message>> drag_release_subscription(const App& app);

}  // namespace varnolith
