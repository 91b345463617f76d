#pragma once

// The Getting Started pulse: how strongly a hinted control glows at a phase of the pulse, and the
// glow itself.

#include "ui/style.hpp"

namespace varnolith::ui::theme {

// 0.3 + 0.7 |sin(2π phase)| in float arithmetic: 0.3 at phases 0 and 0.5, 1.0 at 0.25 and 0.75.
float pulse_intensity(float phase);

// The glow of a borderless control at intensity p: accent text, a widening accent border and an
// accent shadow; fill and radius stay.
void add_borderless_glow(ButtonStyle& style, float p);
// The glow of a filled control: the fill brightened, a wider border and a larger shadow.
void add_filled_glow(ButtonStyle& style, float p);

}  // namespace varnolith::ui::theme
