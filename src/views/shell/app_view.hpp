#pragma once

// The view of the whole window: built fresh from the state on every pass.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "models/time.hpp"
#include "ui/element.hpp"

namespace varnolith {

// `today` is the local date of the pass and `now` its time: the shell reads the clock once per
// pass, so every badge and time agrees and the view stays a function of its arguments.
ui::Element<Message> app_view(const App& app, Date today, Timestamp now);

}  // namespace varnolith
