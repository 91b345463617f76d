#pragma once

// Prints an element tree as text, one line per element, for checking a view without a screen.

#include <string>

#include "app/message/message.hpp"
#include "ui/dump_tree.hpp"
#include "ui/element.hpp"

namespace varnolith {

// The tree as ui::dump_tree prints it, each message by its variant's name and payload;
// responsive content is built at `window`.
std::string dump_view(const ui::Element<Message>& root, ui::Size window = {1200, 800});

// A tree a window shows, each element with its bounds where `placement` gives them.
std::string dump_view(const ui::Node& root, ui::Size window, const ui::Placement& placement);

}  // namespace varnolith
