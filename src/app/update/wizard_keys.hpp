#pragma once

// Escape and Enter go to the onboarding wizard while it is shown, before anything else.

#include <optional>

#include "app/message/message.hpp"

namespace varnolith {

struct App;

// Escape skips the wizard. None while no wizard is shown.
std::optional<Message> wizard_escape_message(const App& app);
// Enter goes to the next step, and on the last one finishes. None while no wizard is shown.
std::optional<Message> wizard_enter_message(const App& app);

}  // namespace varnolith
