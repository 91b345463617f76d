#pragma once

// The dialog that creates or edits a sprint: name, start and end dates and the active switch.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

// The whole layer: the card over the dimmed window; a press beside the controls closes it.
ui::Element<Message> sprint_modal_view(const App& app);

}  // namespace varnolith
