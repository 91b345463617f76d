#pragma once

// The command palette: a query field, four fixed actions, the items chosen last and key hints.

#include <span>
#include <string>

#include "app/message/message.hpp"
#include "app/state/work_item.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"

namespace varnolith {

// A whole overlay layer: a dark backdrop that closes the palette when pressed, and the panel
// centred over it. `recent` is newest first; the first five are listed.
ui::Element<Message> command_palette_view(const std::string& query,
                                          std::span<const WorkItem> recent, TextSize text_size);

}  // namespace varnolith
