#pragma once

// The New Terminal dialog: name, optional command, colour and icon, filled in one click from a
// saved template.

#include <optional>
#include <vector>

#include "app/message/message.hpp"
#include "app/state/terminal_forms.hpp"
#include "models/enums.hpp"
#include "models/project/terminals.hpp"
#include "ui/element.hpp"

namespace varnolith {

struct App;

ui::Element<Message> new_terminal_modal(const NewTerminalForm& form,
                                        const std::vector<AgentTemplate>& templates, TextSize size);

// The dialog over the window, from the state's form, templates and text size.
ui::Element<Message> new_terminal_overlay(const App& app);

ui::Element<Message> template_choice_button(std::string label, bool selected, Message message,
                                            TextSize size);

}  // namespace varnolith
