#pragma once

// The system's answers to the display questions of start-up, asked without starting the toolkit.

#include "app/startup/display_choice.hpp"

namespace varnolith::shell {

DisplayEnvironment display_environment();
DisplayProbes system_display_probes();

}  // namespace varnolith::shell
