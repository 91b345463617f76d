#pragma once

// Dropping the dragged item: the items change in memory at once and each changed item is written
// by one background save of the drop's batch.

#include "app/update/update.hpp"

namespace varnolith {

struct App;
struct UpdateContext;

// Ends the drag. Without a target nothing else happens; without a project path the items change
// in memory only.
Task drop_dragged_item(App& app, const UpdateContext& ctx);

}  // namespace varnolith
