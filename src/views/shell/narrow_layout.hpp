#pragma once

// Whether the header and the search bar use their narrow layouts.

namespace varnolith {

// The workspace is the window, or half of it while the screen is split; below 1000 it is narrow.
inline bool is_narrow_workspace(float window_width, bool split_screen) {
    return (split_screen ? window_width * 0.5f : window_width) < 1000.0f;
}

}  // namespace varnolith
