/*
 * Draws one line of text clipped to its box, on a baseline taken from the requested font alone,
 * and leaves the painter's clip and font as they were.
 */
#include "ui/qt/text_line.hpp"

#include <QFontMetricsF>

namespace varnolith::ui::qt {

void draw_text_line(QPainter& painter, const QRectF& box, const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setFont(font);
    painter.drawText(QPointF(box.left(), centred_baseline(metrics.ascent(), metrics.descent(),
                                                          box.top(), box.height())),
                     text);
    painter.restore();
}

}  // namespace varnolith::ui::qt
