#pragma once

// The filter and sort menus: options marked while they are in their list.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

// Types, labels, then sprints and epics when the project has any. Scrolls when taller than the
// room below it.
ui::Element<Message> filter_menu(const App& app);
ui::Element<Message> sort_menu(const App& app);

}  // namespace varnolith
