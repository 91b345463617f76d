#pragma once

// Screen capture for an item and the annotation editor after it, with the wheel scrolling of the
// item editor that shares their range.

#include <variant>

namespace varnolith::msg {

// A wheel turn that no widget used, while the item editor is open: the panel's content scrolls
// by `delta` pixels (down when positive).
struct WheelScrolled {
    float delta = 0;
    friend bool operator==(const WheelScrolled&, const WheelScrolled&) = default;
};

namespace capture {
using Any = std::variant<WheelScrolled>;
}

}  // namespace varnolith::msg
