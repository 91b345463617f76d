#pragma once

// Ticking a step of the Getting Started checklist.

#include "models/project/app_data.hpp"

namespace varnolith {

struct App;

// While the checklist is live and the step not yet done: marks it in `App.getting_started` and
// `App.onboarding` and stores the onboarding state (a failed store is dropped).
void mark_checklist_step(App& app, bool GettingStartedState::*step);

}  // namespace varnolith
