#include "ui/qt/paint.hpp"

#include <QImage>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>
#include <vector>

namespace varnolith::ui::qt {
namespace {

// Clamp radii so neighbouring corners never overlap.
Radius fit(const QRectF& r, Radius radius) {
    const float limit = static_cast<float>(std::min(r.width(), r.height()) / 2);
    for (float* v :
         {&radius.top_left, &radius.top_right, &radius.bottom_right, &radius.bottom_left})
        *v = std::clamp(*v, 0.0f, limit);
    return radius;
}

// Three box blurs approximate a gaussian; run on the alpha channel of a premultiplied image.
void blur_alpha(QImage& image, int radius) {
    if (radius < 1) return;
    const int w = image.width(), h = image.height();
    std::vector<int> line(std::max(w, h));
    auto pass = [&](bool horizontal) {
        const int outer = horizontal ? h : w, inner = horizontal ? w : h;
        for (int o = 0; o < outer; ++o) {
            auto px = [&](int i) -> uchar& {
                return horizontal ? image.scanLine(o)[i * 4 + 3] : image.scanLine(i)[o * 4 + 3];
            };
            for (int i = 0; i < inner; ++i) line[i] = px(i);
            int sum = 0;
            const int window = 2 * radius + 1;
            for (int i = -radius; i <= radius; ++i) sum += line[std::clamp(i, 0, inner - 1)];
            for (int i = 0; i < inner; ++i) {
                px(i) = static_cast<uchar>(sum / window);
                sum += line[std::min(i + radius + 1, inner - 1)] - line[std::max(i - radius, 0)];
            }
        }
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
}

}  // namespace

QPainterPath rounded_rect(const QRectF& rect, const Radius& r0) {
    const Radius r = fit(rect, r0);
    QPainterPath path;
    if (r.is_zero()) {
        path.addRect(rect);
        return path;
    }
    const qreal x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    path.moveTo(x + r.top_left, y);
    path.lineTo(x + w - r.top_right, y);
    path.arcTo(x + w - 2 * r.top_right, y, 2 * r.top_right, 2 * r.top_right, 90, -90);
    path.lineTo(x + w, y + h - r.bottom_right);
    path.arcTo(x + w - 2 * r.bottom_right, y + h - 2 * r.bottom_right, 2 * r.bottom_right,
               2 * r.bottom_right, 0, -90);
    path.lineTo(x + r.bottom_left, y + h);
    path.arcTo(x, y + h - 2 * r.bottom_left, 2 * r.bottom_left, 2 * r.bottom_left, 270, -90);
    path.lineTo(x, y + r.top_left);
    path.arcTo(x, y, 2 * r.top_left, 2 * r.top_left, 180, -90);
    path.closeSubpath();
    return path;
}

void paint_box(QPainter& painter, const QRectF& rect, const std::optional<Color>& background,
               const Border& border) {
    const bool fill = background && background->is_visible();
    const bool stroke = border.width > 0 && border.color.is_visible();
    if (!fill && !stroke) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing,
                          !border.radius.is_zero() || std::fmod(border.width, 1.0f) != 0);
    painter.setPen(Qt::NoPen);
    const QPainterPath outer = rounded_rect(rect, border.radius);
    if (fill) painter.fillPath(outer, to_qcolor(*background));
    if (stroke) {
        // The border is the ring between the outer path and the same path moved in by its width.
        const float w = border.width;
        const Radius inner_radius{std::max(0.0f, border.radius.top_left - w),
                                  std::max(0.0f, border.radius.top_right - w),
                                  std::max(0.0f, border.radius.bottom_right - w),
                                  std::max(0.0f, border.radius.bottom_left - w)};
        QPainterPath ring =
            outer.subtracted(rounded_rect(rect.adjusted(w, w, -w, -w), inner_radius));
        painter.fillPath(ring, to_qcolor(border.color));
    }
    painter.restore();
}

QMarginsF shadow_margins(const Shadow& s) {
    if (!s.is_visible()) return {};
    const qreal b = s.blur;
    return {std::max<qreal>(0, b - s.offset.x), std::max<qreal>(0, b - s.offset.y),
            std::max<qreal>(0, b + s.offset.x), std::max<qreal>(0, b + s.offset.y)};
}

void paint_shadow(QPainter& painter, const QRectF& rect, const Radius& radius,
                  const Shadow& shadow) {
    if (!shadow.is_visible() || rect.isEmpty()) return;
    const int blur = static_cast<int>(std::ceil(shadow.blur));
    const QSize size(static_cast<int>(std::ceil(rect.width())) + 2 * blur,
                     static_cast<int>(std::ceil(rect.height())) + 2 * blur);
    // Cached per size, radius, blur and colour: a list of equal cards blurs once.
    const QString key = QStringLiteral("vn-shadow:%1x%2:%3,%4,%5,%6:%7:%8")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(radius.top_left)
                            .arg(radius.top_right)
                            .arg(radius.bottom_right)
                            .arg(radius.bottom_left)
                            .arg(blur)
                            .arg(to_qcolor(shadow.color).rgba());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.fillPath(rounded_rect(QRectF(blur, blur, rect.width(), rect.height()), radius),
                       Qt::black);
        }
        // Box blurs of radius b/2 three times spread about as far as the blur radius.
        blur_alpha(image, std::max(1, blur / 2));
        QImage tinted(size, QImage::Format_ARGB32_Premultiplied);
        tinted.fill(to_qcolor(shadow.color));
        {
            QPainter p(&tinted);
            p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            p.drawImage(0, 0, image);
        }
        pixmap = QPixmap::fromImage(tinted);
        QPixmapCache::insert(key, pixmap);
    }
    painter.drawPixmap(
        QPointF(rect.x() - blur + shadow.offset.x, rect.y() - blur + shadow.offset.y), pixmap);
}

}  // namespace varnolith::ui::qt
