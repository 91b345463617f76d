#pragma once

// Whether two element subtrees would show and lay out the same and send nothing. The renderer
// leaves such a subtree's live widgets untouched between passes; anything that holds a message, a
// message factory or a style function it cannot compare counts as different.

#include "ui/node.hpp"

namespace varnolith::ui {

bool same_subtree(const Node& a, const Node& b);

}  // namespace varnolith::ui
