#pragma once

// One connection to the X server for the length of one listing or capture, and the readers of
// window properties that both need. Xlib reports failed requests through one process-wide
// handler; ours records them per thread, so a window that vanished mid-request is a value here.

#include <X11/Xlib.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/result.hpp"

namespace varnolith::x11 {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// Empty name: the DISPLAY of the environment.
Result<DisplayPtr, std::string> open_display(const std::string& name);

// Counts the failed requests of this thread from here on; `failed` syncs with the server first.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display);
    bool failed() const;

private:
    Display* display_;
    std::uint64_t errors_at_start_;
};

// Frees what Xlib allocated.
struct XFreer {
    void operator()(void* data) const {
        if (data) XFree(data);
    }
};

Atom atom(Display* display, const char* name);

// The 32-bit items of a property (atoms, windows) or none when it is missing.
std::vector<unsigned long> long_property(Display* display, Window window, Atom property, Atom type);

// A UTF-8 text property (`_NET_WM_NAME`), else the ICCCM name (`WM_NAME`) in any encoding.
std::optional<std::string> window_title(Display* display, Window window);

// The application class of `WM_CLASS`, else its instance name.
std::optional<std::string> window_class(Display* display, Window window);

}  // namespace varnolith::x11
