#pragma once

// How far one wheel notch moves whatever scrolls: panels, editors and open menus alike.

namespace varnolith::ui::qt {

inline constexpr float pixels_per_notch = 60;

}  // namespace varnolith::ui::qt
