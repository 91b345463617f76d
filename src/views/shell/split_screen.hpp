#pragma once

// Two panes side by side: the chosen view (or the item editor) and the terminals.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> split_screen(const App& app, Date today, Timestamp now);

}  // namespace varnolith
