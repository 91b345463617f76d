#pragma once

// Records a saved screenshot on its issue or bug and writes the item; a write failure is dropped,
// since the picture itself is already in the item's folder.

#include <string_view>

#include "app/update/context.hpp"
#include "models/work_items/relationship_blocks.hpp"

namespace varnolith {

// False when no issue or bug of the open project has the ID.
bool record_screenshot(App& app, const UpdateContext& ctx, std::string_view item_id,
                       const Attachment& attachment);

}  // namespace varnolith
