#pragma once

// The Agent Tasks view: the coding agent's task lists in a sidebar and the open list as a board
// of three columns. Read-only; the one action opens a list.

#include <string>

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> agent_tasks_view(const App& app);

// The empty-state block of the main area: a title over a muted message, centred both ways.
ui::Element<Message> agent_tasks_label(std::string title, std::string message, TextSize size);

// Details as a card shows them: beyond 100 bytes, the first 97 (never cutting a character)
// and "...".
std::string agent_task_card_details(const std::string& details);

}  // namespace varnolith
