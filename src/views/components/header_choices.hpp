#pragma once

// What the header, the filter bar and their menus share: the view the tabs follow and the word
// for each kind of item.

#include <string>

#include "app/state/app.hpp"
#include "models/enum_display.hpp"

namespace varnolith {

// The view the tabs highlight and the filter bar follows: the second pane's in split screen.
inline ActiveView current_view(const App& app) {
    return app.split_screen_enabled ? app.split_view : app.active_view;
}

// "Epic", the item word of the terminology, or "Bug".
inline std::string item_type_label(ItemType type, ItemTerminology terminology) {
    switch (type) {
        case ItemType::Epic:
            return "Epic";
        case ItemType::Issue:
            return std::string(item_word(terminology));
        case ItemType::Bug:
            return "Bug";
    }
    return {};
}

}  // namespace varnolith
