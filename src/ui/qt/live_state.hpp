#pragma once

// What the user left in the live widgets, for the checking hook: the element that has the
// keyboard focus and the offsets of the scrollables that carry an id. One line each:
//   focus "note-editor"
//   scroll "settings-content" 0 340

#include <string>

namespace varnolith::ui::qt {

class Surface;

std::string describe_live_state(const Surface& surface);

}  // namespace varnolith::ui::qt
