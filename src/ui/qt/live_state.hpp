#pragma once

// What the live widgets hold, for the checking hook. `describe_live_state` gives what the user
// left in them: the element that has the keyboard focus and the offsets of the scrollables that
// carry an id. One line each:
//   focus "note-editor"
//   scroll "settings-content" 0 340
// `live_placement` tells a dump where each element of the shown tree is drawn in the window.

#include <string>

#include "ui/dump_tree.hpp"

namespace varnolith::ui::qt {

class Surface;

std::string describe_live_state(const Surface& surface);

// Answers from the widgets as they are now; the placement must not outlive the surface's pass.
Placement live_placement(const Surface& surface);

}  // namespace varnolith::ui::qt
