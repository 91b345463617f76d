#pragma once

// The Getting Started card in the bottom-right corner: the four first steps and how many are done.

#include <optional>

#include "app/message/message.hpp"
#include "models/enums.hpp"
#include "models/project/app_data.hpp"
#include "ui/element.hpp"

namespace varnolith {

// Shown while the state is present, not dismissed, and some step is still open.
bool checklist_shown(const std::optional<GettingStartedState>& state);

ui::Element<Message> getting_started_checklist(const GettingStartedState& state, TextSize size);

}  // namespace varnolith
