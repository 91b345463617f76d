#pragma once

// Where a line of text sits in its box. Its baseline comes from the metrics of the fonts the text
// asks for: glyphs that come from a fallback font (symbols, emoji) often bring a taller ascent and
// descent, and must not move the line.

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <cmath>

namespace varnolith::ui::qt {

// The baseline of a line of the given ascent and descent centred in a box `height` tall at `top`.
// The line is as tall as Qt makes it: ascent and descent rounded up to whole pixels.
inline qreal centred_baseline(qreal ascent, qreal descent, qreal top, qreal height) {
    return top + (height - std::ceil(ascent + descent)) / 2 + ascent;
}

// One line of `text` from the left of `box`, centred vertically by `font`'s own metrics and
// clipped to the box.
void draw_text_line(QPainter& painter, const QRectF& box, const QString& text, const QFont& font);

}  // namespace varnolith::ui::qt
