#pragma once

// Prints an element tree as text, one line per element, for checking a view without a screen.

#include <string>

#include "app/message/message.hpp"
#include "ui/element.hpp"

namespace varnolith {

std::string dump_view(const ui::Element<Message>& root);

}  // namespace varnolith
