#pragma once

// Which status list is in force for the open project.

#include "models/project/statuses.hpp"

namespace varnolith {

struct App;

// The project's own list, unless no project is open, the project inherits the global list or
// has no list of its own: then the global one.
const StatusConfig& effective_statuses(const App& app);

}  // namespace varnolith
