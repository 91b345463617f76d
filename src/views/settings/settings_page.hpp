#pragma once

// The settings page that takes the main area's place: title bar, scope tabs and the scope's body.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> settings_page(const App& app);

}  // namespace varnolith
