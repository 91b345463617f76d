#pragma once

#include <cstdint>
#include <variant>

namespace varnolith::msg {

struct Noop {
    bool operator==(const Noop&) const = default;
};
struct Ignored {
    bool operator==(const Ignored&) const = default;
};
struct NoopAlt {
    bool operator==(const NoopAlt&) const = default;
};
// A resize reported by the window, in logical pixels.
struct WindowResized {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    friend bool operator==(const WindowResized&, const WindowResized&) = default;
};
// `confirmed`: the user already agreed to lose what closing loses.
struct WindowCloseRequested {
    bool confirmed = false;
    bool operator==(const WindowCloseRequested&) const = default;
};

namespace window {
using Any = std::variant<Noop, Ignored, NoopAlt, WindowResized, WindowCloseRequested>;
}

}  // namespace varnolith::msg
