#pragma once

// The subscriptions the state wants, rebuilt after every update batch. The run loop keeps those
// whose identity stays, starts new ones and stops vanished ones.

#include <vector>

#include "app/message/message.hpp"
#include "app/runtime/subscription.hpp"

namespace varnolith {

struct App;

// In order: the keyboard shortcuts, the open project's file watcher, the notification tick, the
// checklist's pulse tick, the drag release and the window filter.
std::vector<runtime::Subscription<Message>> app_subscription(const App& app);

}  // namespace varnolith
