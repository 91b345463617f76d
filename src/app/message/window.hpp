#pragma once

#include <cstdint>
#include <variant>

namespace varnolith::msg {

struct Noop {};
struct Ignored {};
struct NoopAlt {};
// A resize reported by the window, in logical pixels.
struct WindowResized {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    friend bool operator==(const WindowResized&, const WindowResized&) = default;
};
struct WindowCloseRequested {};

namespace window {
using Any = std::variant<Noop, Ignored, NoopAlt, WindowResized, WindowCloseRequested>;
}

}  // namespace varnolith::msg
