#pragma once

// Ticking a step of the Getting Started checklist.

#include "models/project/app_data.hpp"

namespace varnolith {

struct App;

// Marks the step in `App.onboarding`, and in `App.getting_started` when the checklist is set
// (dismissed or not), and stores the onboarding state (a failed store is dropped).
void set_checklist_step(App& app, bool GettingStartedState::*step);

// While the checklist is set and the step not yet done: `set_checklist_step`. Otherwise nothing
// changes and nothing is written.
void mark_checklist_step(App& app, bool GettingStartedState::*step);

}  // namespace varnolith
