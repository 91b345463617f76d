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

// One box blur along a line of `n` alpha bytes `step` apart.
void blur_line(uchar* first, qsizetype step, int n, int radius, int* line) {
    for (int i = 0; i < n; ++i) line[i] = first[i * step];
    int sum = 0;
    const int window = 2 * radius + 1;
    for (int i = -radius; i <= radius; ++i) sum += line[std::clamp(i, 0, n - 1)];
    for (int i = 0; i < n; ++i) {
        first[i * step] = static_cast<uchar>(sum / window);
        sum += line[std::min(i + radius + 1, n - 1)] - line[std::max(i - radius, 0)];
    }
}

// Three box blurs approximate a gaussian; run on the alpha channel of a premultiplied image. The
// pixels are reached through one pointer: the non-const `scanLine` checks for sharing each call.
void blur_alpha(QImage& image, int radius) {
    if (radius < 1) return;
    const int w = image.width(), h = image.height();
    uchar* alpha = image.bits() + 3;
    const qsizetype stride = image.bytesPerLine();
    std::vector<int> line(static_cast<std::size_t>(std::max(w, h)));
    for (int i = 0; i < 3; ++i) {
        for (int y = 0; y < h; ++y) blur_line(alpha + y * stride, 4, w, radius, line.data());
        for (int x = 0; x < w; ++x) blur_line(alpha + x * 4, stride, h, radius, line.data());
    }
}

// Box blurs of radius b/2 three times spread about as far as the blur radius b.
int box_blur_radius(int blur) { return std::max(1, blur / 2); }

// How a shadow image is cut along one axis: `head` pixels from the start, one middle pixel that
// stretches, `tail` pixels from the end. The blur carries an edge's shape at most three box radii
// inward, so past the corners and that reach every row (or column) is the same, and a long box
// needs only one of them. `stretch` is off for boxes too short (or of a fractional length) to
// have such a middle: their image is drawn whole.
struct Cut {
    int head = 0, tail = 0;
    bool stretch = false;
};

// `corner` is the largest radius: the shortened box must fit every corner as the real one does.
Cut cut_axis(qreal length, int blur, float corner) {
    const int image = static_cast<int>(std::ceil(length)) + 2 * blur;
    const int reach = 3 * box_blur_radius(blur) + 2;  // two more for the antialiased edge
    const int end = blur + static_cast<int>(std::ceil(corner)) + reach;
    return {
        .head = end, .tail = end, .stretch = length == std::floor(length) && image > 2 * end + 1};
}

struct Slices {
    Cut x, y;
    Radius radius;  // fitted to the box
    int blur = 0;
    QSize source;  // of the blurred image the slices come from
};

Slices slice_shadow(const QSizeF& box, const Radius& radius, const Shadow& shadow) {
    Slices s;
    s.radius = fit(QRectF(QPointF(), box), radius);
    s.blur = static_cast<int>(std::ceil(shadow.blur));
    const Radius& r = s.radius;
    const float corner = std::max({r.top_left, r.top_right, r.bottom_right, r.bottom_left});
    s.x = cut_axis(box.width(), s.blur, corner);
    s.y = cut_axis(box.height(), s.blur, corner);
    auto source = [&](const Cut& c, qreal length) {
        return c.stretch ? c.head + 1 + c.tail : static_cast<int>(std::ceil(length)) + 2 * s.blur;
    };
    s.source = QSize(source(s.x, box.width()), source(s.y, box.height()));
    return s;
}

// The blurred, tinted image of a box whose shadow image has the size `image_size`.
QPixmap blurred_box(const QSize& image_size, const Radius& radius, int blur, const Color& color) {
    // Cached per size, radius, blur and colour: a list of equal cards blurs once.
    const QString key = QStringLiteral("vn-shadow:%1x%2:%3,%4,%5,%6:%7:%8")
                            .arg(image_size.width())
                            .arg(image_size.height())
                            .arg(radius.top_left)
                            .arg(radius.top_right)
                            .arg(radius.bottom_right)
                            .arg(radius.bottom_left)
                            .arg(blur)
                            .arg(to_qcolor(color).rgba());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    QImage image(image_size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(rounded_rect(QRectF(blur, blur, image_size.width() - 2 * blur,
                                       image_size.height() - 2 * blur),
                                radius),
                   Qt::black);
    }
    blur_alpha(image, box_blur_radius(blur));
    QImage tinted(image_size, QImage::Format_ARGB32_Premultiplied);
    tinted.fill(to_qcolor(color));
    {
        QPainter p(&tinted);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, image);
    }
    pixmap = QPixmap::fromImage(tinted);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// A piece of one axis: where it goes in the shadow image, and where it comes from in the source.
struct Piece {
    qreal at, length;
    int from, count;
};

std::vector<Piece> pieces(const Cut& c, int image_length, int source_length) {
    if (!c.stretch) return {{0, qreal(image_length), 0, source_length}};
    const int middle = image_length - c.head - c.tail;
    return {{0, qreal(c.head), 0, c.head},
            {qreal(c.head), qreal(middle), c.head, 1},
            {qreal(image_length - c.tail), qreal(c.tail), c.head + 1, c.tail}};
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

QSize shadow_source_size(const QSizeF& box, const Radius& radius, const Shadow& shadow) {
    return slice_shadow(box, radius, shadow).source;
}

void paint_shadow(QPainter& painter, const QRectF& rect, const Radius& radius,
                  const Shadow& shadow) {
    if (!shadow.is_visible() || rect.isEmpty()) return;
    const Slices s = slice_shadow(rect.size(), radius, shadow);
    const QPixmap pixmap = blurred_box(s.source, s.radius, s.blur, shadow.color);
    const QPointF origin(rect.x() - s.blur + shadow.offset.x, rect.y() - s.blur + shadow.offset.y);
    const int image_w = static_cast<int>(std::ceil(rect.width())) + 2 * s.blur;
    const int image_h = static_cast<int>(std::ceil(rect.height())) + 2 * s.blur;
    painter.save();
    // The middle pixels are repeated, not interpolated.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const Piece& y : pieces(s.y, image_h, s.source.height()))
        for (const Piece& x : pieces(s.x, image_w, s.source.width()))
            painter.drawPixmap(QRectF(origin + QPointF(x.at, y.at), QSizeF(x.length, y.length)),
                               pixmap, QRectF(x.from, y.from, x.count, y.count));
    painter.restore();
}

}  // namespace varnolith::ui::qt
