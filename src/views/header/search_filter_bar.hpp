#pragma once

// The second strip of the workspace: the search field, the active filters and sorts as chips,
// the menus' buttons and the split-screen switch.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"

namespace varnolith {

// `narrow` as for the header bar: the search field then takes a line of its own.
ui::Element<Message> search_filter_bar(const App& app, TextSize text_size, bool narrow);

}  // namespace varnolith
