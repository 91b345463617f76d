#pragma once

// Closing a window as a window manager asks it to, through its WM_DELETE_WINDOW protocol; kept
// apart so that Xlib's macros meet no other header.

namespace varnolith::test {

// False when the X server cannot be reached.
bool request_close(unsigned long window);

}  // namespace varnolith::test
