#pragma once

// The frame both template dialogs share: a dimmed backdrop button over the window and, centred
// above it, the panel holding a column 450 wide.

#include <vector>

#include "app/message/message.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> template_dialog_frame(std::vector<ui::Element<Message>> column,
                                           Message backdrop);

// The dialogs' text sizes: titles, inputs with names and buttons, and the small labels.
float template_title_size(TextSize size);
float template_input_size(TextSize size);
float template_label_size(TextSize size);

}  // namespace varnolith
