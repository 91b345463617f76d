#pragma once

// Our painting of boxes: shadow, background, border with a fractional width and a radius per
// corner. No style sheets.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include "ui/style.hpp"

namespace varnolith::ui::qt {

inline QColor to_qcolor(const Color& c) { return QColor::fromRgbF(c.r, c.g, c.b, c.a); }

QPainterPath rounded_rect(const QRectF& rect, const Radius& radius);

// Background then border, inside `rect`; the border is drawn inside the box like iced does.
void paint_box(QPainter& painter, const QRectF& rect, const std::optional<Color>& background,
               const Border& border);

// A blurred rounded rectangle behind a box at `rect` (the box's own rectangle, not the shadow's).
void paint_shadow(QPainter& painter, const QRectF& rect, const Radius& radius,
                  const Shadow& shadow);

// The size of the blurred image a box's shadow is drawn from. Boxes that differ only in a length
// beyond what their corners and blur need share one image: its middle row and column stretch.
QSize shadow_source_size(const QSizeF& box, const Radius& radius, const Shadow& shadow);

// How far a shadow reaches beyond its box on each side.
QMarginsF shadow_margins(const Shadow& shadow);

}  // namespace varnolith::ui::qt
