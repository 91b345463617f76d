#pragma once

// The settings of the application itself: theme, text size, item word, the agent skill, and the
// app-wide assignees, labels and statuses that inheriting projects see.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> global_settings_view(const App& app);

}  // namespace varnolith
