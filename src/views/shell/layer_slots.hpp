#pragma once

// Layers drawn over one another, each in a slot of its own that stays when the layer is absent:
// the widgets of one layer are never matched against another's as layers come and go.

#include <optional>
#include <vector>

#include "app/message/message.hpp"
#include "ui/element.hpp"

namespace varnolith {

struct LayerSlot {
    const char* key;
    std::optional<ui::Element<Message>> layer;  // none: an empty space that takes no input
};

// A full-window stack of the slots, bottom to top.
ui::Element<Message> layer_stack(std::vector<LayerSlot> slots);

}  // namespace varnolith
