#pragma once

// Float positions to whole pixels. Edges are rounded where they lie in the window, never sizes on
// their own: rects that share an edge in floats share it in pixels, and a rect inside another
// stays inside it. Rounding the same way everywhere makes a whole-pixel move of a rect a
// whole-pixel move of its pixels, wherever it lies.

#include <QRect>
#include <QRectF>

#include <cmath>

namespace varnolith::ui::qt {

// Halves round up, and so does a little below them: layouts land on halves often (0.3 + 0.2), and
// two floats meant to meet there differ in their last bits, which must not part their edges.
inline int pixel_edge(double at) { return static_cast<int>(std::floor(at + 0.53)); }

inline QRect pixel_rect(const QRectF& r) {
    const int left = pixel_edge(r.left()), top = pixel_edge(r.top());
    return {left, top, pixel_edge(r.right()) - left, pixel_edge(r.bottom()) - top};
}

}  // namespace varnolith::ui::qt
