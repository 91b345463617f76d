#pragma once

// The bar along the bottom of the workspace: Settings, "Request a Feature" and the key hints.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

// The Settings button pulses while the checklist waits for only the visit to Settings.
bool settings_button_pulses(const std::optional<GettingStartedState>& getting_started);

ui::Element<Message> status_bar(const App& app);

}  // namespace varnolith
