/*
 * Measures and paints the leaves of the tree from the properties of their current node. Styles are
 * asked for at each paint, so a new theme needs a repaint and no new node. Pictures are decoded
 * when a node is applied, and both measuring and painting then read the decoded picture through
 * one fitting rule. A canvas replays its list of commands at each paint and turns pointer events
 * into messages published on the surface.
 */
#include "ui/qt/leaf_widgets.hpp"

#include <QPainter>

#include "ui/qt/fonts.hpp"
#include "ui/qt/paint.hpp"
#include "ui/qt/surface.hpp"
#include "ui/theme/widgets.hpp"

namespace varnolith::ui::qt {
namespace {

Point to_point(QPointF p) { return {float(p.x()), float(p.y())}; }
QPointF to_qpoint(Point p) { return {p.x, p.y}; }
QRectF to_qrect(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

// Canvas strokes follow vector graphics' usual defaults: flat ends, mitred corners up to four
// times the width, so a narrow arrow head still comes to a point.
QPen stroke_pen(Color color, float width) {
    QPen pen(to_qcolor(color), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // In units of the pen's width; Qt's own default of 2 would cut sharp corners sooner.
    pen.setMiterLimit(4);
    return pen;
}

// The largest size of the picture's aspect that fits in `box`.
Size contain(Size picture, Size box) {
    // A picture without a size would divide by zero, so it gets the whole box. Otherwise the
    // tighter side decides: 200 by 100 in a box of 50 by 50 gives a scale of min(0.25, 0.5) and a
    // result of 50 by 25. Small pictures are scaled up the same way.
    if (picture.width <= 0 || picture.height <= 0) return box;
    const float scale = std::min(box.width / picture.width, box.height / picture.height);
    return {picture.width * scale, picture.height * scale};
}

}  // namespace

Size SpaceWidget::measure(const layout::Limits& limits) {
    return layout::leaf(limits, node_->width, node_->height, {});
}

Size RuleWidget::measure(const layout::Limits& limits) {
    return layout::leaf(limits, node_->width, node_->height, {});
}

void RuleWidget::paintEvent(QPaintEvent*) {
    const auto& style_fn = node_->get<RuleProps>().style;
    const RuleStyle style =
        style_fn ? style_fn(surface_.theme()) : theme::rule::standard(surface_.theme());
    QPainter painter(this);
    paint_box(painter, QRectF(rect()), style.color, Border{.radius = style.radius});
}

// Tells whether the source differs, which on_apply also uses to decide on decoding again. Both
// nodes must be of the same kind, since `prev` is read with the property type of `next`.
bool PictureWidget::layout_changed(const Node& prev, const Node& next) const {
    if (next.kind == Kind::Svg)
        return !(prev.get<SvgProps>().handle == next.get<SvgProps>().handle);
    return prev.get<ImageProps>().image != next.get<ImageProps>().image;
}

void PictureWidget::on_apply(const Node* prev) {
    if (!prev || layout_changed(*prev, *node_)) {
        if (kind() == Kind::Svg) {
            const SvgHandle& h = node_->get<SvgProps>().handle;
            // Bytes held in memory win over the resource name.
            svg_ = h.data ? std::make_unique<QSvgRenderer>(QByteArray::fromStdString(*h.data))
                          : std::make_unique<QSvgRenderer>(QString::fromStdString(h.resource));
        } else if (const auto& img = node_->get<ImageProps>().image) {
            // A QImage made over foreign memory does not own it; the copy lets the node and its
            // pixels go while the picture is still painted.
            image_ = QImage(img->pixels.data(), img->width, img->height, img->width * 4,
                            QImage::Format_RGBA8888)
                         .copy();
        }
    }
    // Outside the test above, because a new style changes the tint without changing the source.
    update();
}

Size PictureWidget::intrinsic() const {
    if (svg_ && svg_->isValid())
        return {float(svg_->defaultSize().width()), float(svg_->defaultSize().height())};
    // Also reached by an SVG that did not load: a null QImage is 0 by 0, for which contain()
    // returns the whole box.
    return {float(image_.width()), float(image_.height())};
}

Size PictureWidget::measure(const layout::Limits& limits) {
    const Size picture = intrinsic();
    const layout::Limits l = limits.width(node_->width).height(node_->height);
    const Size raw = l.resolve(node_->width, node_->height, picture);
    const Size full = contain(picture, raw);
    // Only a side set to Shrink gives up the room the aspect leaves over. With both sides Shrink,
    // a 200 by 100 picture and a resolved size of 50 by 100, contain() gives 50 by 25, so the
    // height drops to 25.
    return {node_->width == Shrink ? std::min(raw.width, full.width) : raw.width,
            node_->height == Shrink ? std::min(raw.height, full.height) : raw.height};
}

void PictureWidget::paintEvent(QPaintEvent*) {
    const Size box{float(width()), float(height())};
    const Size fitted = contain(intrinsic(), box);
    // Centred in the box: a 40 by 40 picture in a box of 100 by 40 starts at x = 30, y = 0.
    const QRectF target((box.width - fitted.width) / 2, (box.height - fitted.height) / 2,
                        fitted.width, fitted.height);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (kind() == Kind::Image) {
        painter.drawImage(target, image_);
        return;
    }
    if (!svg_ || !svg_->isValid()) return;
    const auto& style_fn = node_->get<SvgProps>().style;
    const std::optional<Color> tint = style_fn ? style_fn(surface_.theme()).color : std::nullopt;
    if (!tint) {
        svg_->render(&painter, target);
        return;
    }
    // The tint replaces every colour of the icon and keeps its coverage.
    const qreal dpr = devicePixelRatioF();
    // Made in device pixels to stay sharp on scaled screens: 16 by 16 at a ratio of 1.5 becomes 24
    // by 24.
    QImage layer((target.size() * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // The block ends this painter before the layer is changed and drawn below.
        QPainter p(&layer);
        svg_->render(&p);
        // SourceIn multiplies the fill by the alpha already in the layer, so soft edges stay soft.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(layer.rect(), to_qcolor(*tint));
    }
    // Set only after rendering, which filled the layer in raw pixels. Without it the layer would
    // be drawn at 24 by 24 instead of 16 by 16.
    layer.setDevicePixelRatio(dpr);
    painter.drawImage(target.topLeft(), layer);
}

Size CanvasWidget::measure(const layout::Limits& limits) {
    return layout::leaf(limits, node_->width, node_->height, {});
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(rect());
    for (const draw::Command& command : node_->get<CanvasProps>().commands) {
        std::visit(
            [&](const auto& c) {
                using C = std::decay_t<decltype(c)>;
                // One painter serves the whole list, so pen and brush are cleared for each
                // command; otherwise a circle's brush would fill the next closed polyline.
                painter.setBrush(Qt::NoBrush);
                painter.setPen(Qt::NoPen);
                if constexpr (std::is_same_v<C, draw::FillRect>) {
                    paint_box(painter, to_qrect(c.rect), c.color,
                              Border{.radius = Radius::all(c.radius)});
                } else if constexpr (std::is_same_v<C, draw::StrokeRect>) {
                    paint_box(
                        painter, to_qrect(c.rect), std::nullopt,
                        Border{
                            .color = c.color, .width = c.width, .radius = Radius::all(c.radius)});
                } else if constexpr (std::is_same_v<C, draw::Line>) {
                    painter.setPen(stroke_pen(c.color, c.width));
                    painter.drawLine(to_qpoint(c.from), to_qpoint(c.to));
                } else if constexpr (std::is_same_v<C, draw::Circle>) {
                    // A Qt pen of width 0 still draws a one-pixel line, so no stroke means no pen.
                    if (c.stroke_width > 0)
                        painter.setPen(QPen(to_qcolor(c.stroke), c.stroke_width));
                    painter.setBrush(to_qcolor(c.fill));
                    painter.drawEllipse(to_qpoint(c.center), c.radius, c.radius);
                } else if constexpr (std::is_same_v<C, draw::Polyline>) {
                    QPolygonF poly;
                    for (Point p : c.points) poly << to_qpoint(p);
                    painter.setPen(stroke_pen(c.color, c.width));
                    c.closed ? painter.drawPolygon(poly) : painter.drawPolyline(poly);
                } else {
                    painter.setPen(to_qcolor(c.color));
                    painter.setFont(make_font(Font{}, c.size));
                    // The origin is the left end of the baseline, not the top of the text.
                    painter.drawText(to_qpoint(c.origin), QString::fromStdString(c.text));
                }
            },
            command);
    }
}

void CanvasWidget::press(QPointF local) {
    if (const auto& f = node_->get<CanvasProps>().on_press) surface_.publish(f(to_point(local)));
}

void CanvasWidget::release(QPointF local, bool over) {
    // A release that ends off the canvas publishes nothing.
    if (const auto& f = node_->get<CanvasProps>().on_release; f && over)
        surface_.publish(f(to_point(local)));
}

void CanvasWidget::move(QPointF local) {
    if (const auto& f = node_->get<CanvasProps>().on_move) surface_.publish(f(to_point(local)));
}

}  // namespace varnolith::ui::qt
