#pragma once

// The Send to Agent dialog: choose one of the open project's terminals, then confirm the line
// that will be typed into it.

#include <span>

#include "app/message/message.hpp"
#include "app/state/terminal_forms.hpp"
#include "models/enums.hpp"
#include "models/project/terminals.hpp"
#include "ui/element.hpp"

namespace varnolith {

struct App;

ui::Element<Message> send_to_agent_modal(const SendToAgentDialog& dialog,
                                         std::span<const TerminalMeta> terminals, TextSize size);

// The dialog over the window, with the open project's terminals.
ui::Element<Message> send_to_agent_overlay(const App& app);

}  // namespace varnolith
