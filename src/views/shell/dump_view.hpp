#pragma once

// Prints an element tree as text, one line per element, for checking a view without a screen.

#include <string>

#include "app/message/message.hpp"
#include "ui/element.hpp"

namespace varnolith {

// The tree as ui::dump_tree prints it, each message by its variant's name and payload;
// responsive content is built at `window`.
std::string dump_view(const ui::Element<Message>& root, ui::Size window = {1200, 800});

}  // namespace varnolith
