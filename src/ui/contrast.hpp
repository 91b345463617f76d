#pragma once

// Contrast as the web's accessibility guidelines measure it (relative luminance of sRGB), and the
// nearest colour of a text that reaches a ratio against what it is drawn on.

#include "ui/color.hpp"

namespace varnolith::ui {

// `top` drawn over the opaque `bottom`.
Color over(Color top, Color bottom);
float luminance(Color c);
// From 1 (the same colour) to 21 (black on white); both colours taken as opaque.
float contrast(Color a, Color b);

// Body text needs 4.5:1, text from 24 px (or bold from 18.66 px) 3:1.
float legible_ratio(float size, bool bold);

// `text` as drawn over `behind` when that reaches `ratio`; otherwise the least mix of it towards
// black or white (whichever `behind` contrasts with more) that does. Opaque.
Color legible(Color text, Color behind, float ratio);

}  // namespace varnolith::ui
