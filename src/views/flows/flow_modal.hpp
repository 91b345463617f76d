#pragma once

// The dialog that creates, renames and deletes a flow.

#include "app/message/message.hpp"
#include "ui/element.hpp"

namespace varnolith {

struct App;

// Empty, zero high, while the form is closed.
ui::Element<Message> flow_modal(const App& app);

}  // namespace varnolith
