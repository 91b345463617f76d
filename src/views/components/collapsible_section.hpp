#pragma once

// The item editor's section headers: a title over a thin line, with a marker and a toggle when
// the section can be folded.

#include <optional>

#include "app/message/message.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"

namespace varnolith {

// "▶" when collapsed and "▼" when open, only when collapsible; the whole header presses as the
// toggle when one is given.
ui::Element<Message> collapsible_header(std::string title, bool collapsible, bool collapsed,
                                        std::optional<Message> toggle, TextSize size);

// The header, and under it the body unless collapsed.
ui::Element<Message> collapsible_section(std::string title, bool collapsed, Message toggle,
                                         ui::Element<Message> body, TextSize size);

}  // namespace varnolith
