#pragma once

// The window while a project is open: header area, main area and status bar, with the header
// menus and the item editor panel as layers above them.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

// The view `active_view` names; Terminals shows the terminals panel.
ui::Element<Message> main_view(const App& app, ActiveView view, Date today, Timestamp now);

ui::Element<Message> workspace_view(const App& app, Date today, Timestamp now);

}  // namespace varnolith
