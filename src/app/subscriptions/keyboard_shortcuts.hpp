#pragma once

// The keyboard filter: key presses no widget consumed that the update function hears about.

#include <optional>

#include "app/message/message.hpp"
#include "ui/event.hpp"

namespace varnolith {

// Only Command (Ctrl here) and Shift are looked at; Control and Option neither block nor enable a
// shortcut. Character keys match their text exactly (lower case for letters).
std::optional<Message> keyboard_shortcut_message(const ui::Key& key,
                                                 const ui::Modifiers& modifiers);

}  // namespace varnolith
