#pragma once

// Texts stay readable whatever they are drawn on: a colour that does not reach the ratio its
// size needs against the fills beneath it is moved, at paint time, towards black or white just
// far enough.

#include "ui/color.hpp"
#include "ui/theme/theme.hpp"

namespace varnolith::ui::qt {

class NodeWidget;

// What a widget's texts stand on: the fills of its ancestors, blended over the window's
// background (a tip's own fill for a widget inside a tip).
Color backdrop_of(const NodeWidget& from, const Theme& theme);

// `colour` for a text of `size` in `from`: as it is where it reads, else legible. Texts of
// disabled buttons are left dim on purpose.
Color readable(Color colour, const NodeWidget& from, const Theme& theme, float size, bool bold);

}  // namespace varnolith::ui::qt
