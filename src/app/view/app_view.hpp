#pragma once

// The view of the whole window: built fresh from the state on every pass.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> app_view(const App& app);

}  // namespace varnolith
