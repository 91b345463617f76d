#pragma once

// How the list writes an item's status and priority: caption and colour.

#include <string>
#include <string_view>

#include "models/enums.hpp"
#include "ui/color.hpp"

namespace varnolith {

struct ItemLook {
    std::string text;
    ui::Color colour;
};

// The known status ids their captions, any other the id itself, on grey; "_" reads as "-".
ItemLook status_look(std::string_view status);
// "Low" grey, "Medium" yellow, "High" orange, "Critical" red.
ItemLook priority_look(Priority priority);

}  // namespace varnolith
