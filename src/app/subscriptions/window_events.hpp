#pragma once

// The window filter: window events the update function hears about.

#include <optional>

#include "app/message/message.hpp"
#include "ui/event.hpp"

namespace varnolith {

// A resize gives `WindowResized` in whole logical pixels (cut toward zero, negative sizes as 0);
// a close request gives `WindowCloseRequested`; every other event gives nothing. Whether a widget
// used the event does not matter.
std::optional<Message> window_event_message(const ui::Event& event, ui::EventStatus status);

}  // namespace varnolith
