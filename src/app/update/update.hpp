#pragma once

// app_update: the one function that changes App. It applies one message and returns the task
// whose results come back as further messages.

#include "app/message/message.hpp"
#include "app/runtime/task.hpp"
#include "app/update/clock.hpp"

namespace varnolith {

struct App;
using Task = runtime::Task<Message>;

Task app_update(App& app, Message message);
// With the clock that stamps notifications and times their expiry.
Task app_update(App& app, Message message, const WallClock& clock);

}  // namespace varnolith
