#pragma once

// Start-up: the application in its window until the window closes, or one of the checking aids.

#include "app/startup/options.hpp"

namespace varnolith::shell {

// The process's exit status. Failures are printed to standard error as "Error: " and the reason.
int run_application(const Options& options);

}  // namespace varnolith::shell
