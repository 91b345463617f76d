#pragma once

// The Terminals view: the open project's terminals in a sidebar that folds to a strip, and the
// active terminal's live screen beside it, or a placeholder.

#include "app/message/message.hpp"
#include "ui/element.hpp"

namespace varnolith {

struct App;

ui::Element<Message> terminals_panel(const App& app);

}  // namespace varnolith
