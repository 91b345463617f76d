#pragma once

// Starting another program with its arguments (no shell) and waiting for it.

#include <string>
#include <vector>

#include "base/result.hpp"

namespace varnolith::tasks {

// The program's exit status, or why it could not be started or did not exit normally.
Result<int, std::string> run_program(const std::vector<std::string>& argv);

}  // namespace varnolith::tasks
