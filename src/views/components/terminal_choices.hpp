#pragma once

// The colour swatches and the icon grid of the dialogs that describe a terminal.

#include <functional>

#include "app/message/message.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"

namespace varnolith {

// Eight 24 by 24 swatches in the order of TerminalColour, 8 apart; the chosen one ringed.
ui::Element<Message> terminal_colour_swatches(TerminalColour chosen,
                                              const std::function<Message(TerminalColour)>& pick);

// Four rows of three icon buttons, 80 wide, each its glyph over its label at `label_size`.
ui::Element<Message> terminal_icon_grid(TerminalIcon chosen, float label_size,
                                        const std::function<Message(TerminalIcon)>& pick);

}  // namespace varnolith
