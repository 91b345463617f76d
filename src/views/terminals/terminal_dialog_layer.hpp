#pragma once

// The two layers of the terminal dialogs: a backdrop that closes them when pressed, and the
// panel centred over it.

#include "app/message/message.hpp"
#include "ui/element.hpp"

namespace varnolith {

// `content` in a panel padded 24, centred on a backdrop that sends `close`.
ui::Element<Message> terminal_dialog_layer(ui::Element<Message> content, Message close);

}  // namespace varnolith
