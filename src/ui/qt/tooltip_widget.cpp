/*
 * Shows a tip beside its target while the pointer is over it, and builds content to fit a given
 * size. The tooltip's first child is the target and sets the widget's size; the second lives in a
 * frame in the surface's overlay and is laid out and placed on each enter, so it takes no room in
 * the layout. The responsive widget builds its nodes in on_apply from the last known size, and
 * again in measure if the size there differs.
 */
#include "ui/qt/tooltip_widget.hpp"

#include <QPainter>

#include "ui/qt/paint.hpp"
#include "ui/qt/pixel_edges.hpp"
#include "ui/qt/reconciler.hpp"
#include "ui/qt/surface.hpp"

namespace varnolith::ui::qt {
namespace {

class TipFrame final : public QWidget {
public:
    // The style is a function asked again at each paint, so a change of theme or props needs only
    // a repaint.
    TipFrame(QWidget* parent, std::function<ContainerStyle()> style)
        : QWidget(parent), style_(std::move(style)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    std::optional<Color> text_color() const { return style_().text_color; }

protected:
    void paintEvent(QPaintEvent*) override {
        const ContainerStyle s = style_();
        QPainter painter(this);
        paint_box(painter, QRectF(rect()), s.background, s.border);
    }

private:
    std::function<ContainerStyle()> style_;
};

}  // namespace

TooltipWidget::TooltipWidget(Surface& surface, QWidget* parent) : NodeWidget(surface, parent) {
    frame_ = new TipFrame(surface.overlay(), [this] {
        const auto& fn = node_->get<TooltipProps>().style;
        return fn ? fn(surface_.theme()) : ContainerStyle{};
    });
    // Texts in the tip take their colour from the tip's style, then from the tooltip's ancestors.
    frame_->setProperty("varnolith_owner", QVariant::fromValue<QObject*>(this));
}

std::optional<Color> TooltipWidget::text_color() const {
    const auto& fn = node_->get<TooltipProps>().style;
    return fn ? fn(surface_.theme()).text_color : std::nullopt;
}

// The frame belongs to the overlay, and its style function reads this widget, so it must not live
// on after it.
TooltipWidget::~TooltipWidget() { delete frame_; }

QWidget* TooltipWidget::child_parent(std::size_t index) {
    return index == 0 ? static_cast<QWidget*>(this) : frame_.data();
}

Size TooltipWidget::measure(const layout::Limits& limits) {
    const Size s = kids().at(0)->layout(limits);
    kids()[0]->place({});
    return s;
}

void TooltipWidget::on_apply(const Node*) {
    if (frame_ && frame_->isVisible()) frame_->update();
}

void TooltipWidget::enter() { show_tip(); }

void TooltipWidget::exit() {
    if (frame_) frame_->hide();
}

void TooltipWidget::show_tip() {
    if (!frame_ || kids().size() < 2) return;
    const auto& p = node_->get<TooltipProps>();
    const QSize window = surface_.size();
    NodeWidget* tip = kids()[1];
    const Size content =
        tip->layout(layout::Limits::loose({float(window.width()), float(window.height())}));
    tip->place({p.padding.left, p.padding.top});
    const QSizeF box(content.width + p.padding.horizontal(), content.height + p.padding.vertical());
    const QRectF target(mapTo(&surface_, QPoint(0, 0)), QSizeF(size()));
    QPointF at;
    // For Top, a target from x 100 to 140 with its top at 50, a box of 60 by 20 and a gap of 4
    // give x = 120 - 30 = 90 and y = 50 - 4 - 20 = 26.
    switch (p.position) {
        case TooltipPosition::Top:
            at = {target.center().x() - box.width() / 2, target.top() - p.gap - box.height()};
            break;
        case TooltipPosition::Bottom:
            at = {target.center().x() - box.width() / 2, target.bottom() + p.gap};
            break;
        case TooltipPosition::Left:
            at = {target.left() - p.gap - box.width(), target.center().y() - box.height() / 2};
            break;
        case TooltipPosition::Right:
            at = {target.right() + p.gap, target.center().y() - box.height() / 2};
            break;
        case TooltipPosition::FollowCursor:
            at =
                QPointF(surface_.mapFromGlobal(QCursor::pos())) + QPointF(0, -box.height() - p.gap);
            break;
    }
    // Kept inside the window.
    at.setX(std::clamp(at.x(), 0.0, std::max(0.0, window.width() - box.width())));
    // A box taller than the window stands at 0, since the max keeps the upper bound from going
    // negative.
    at.setY(std::clamp(at.y(), 0.0, std::max(0.0, window.height() - box.height())));
    const QRect frame = pixel_rect(QRectF(at, box));
    frame_->setGeometry(frame);
    // The frame stands on whole pixels while the wanted place may not, so the tip is given the
    // difference from the frame's corner.
    tip->snap(at - QPointF(frame.topLeft()));
    frame_->show();
    frame_->raise();
}

void ResponsiveWidget::on_apply(const Node*) {
    // On the first pass nothing has been built yet, so the laid-out size stands in for it.
    const Size size = built_for_.value_or(laid_out_size());
    built_ = {node_->get<ResponsiveProps>().build(size)};
    built_for_ = size;
}

Size ResponsiveWidget::measure(const layout::Limits& limits) {
    // The natural size is empty, so the content never decides the size it is built for; otherwise
    // each could keep changing the other.
    const Size size = layout::leaf(limits, node_->width, node_->height, {});
    // Content built for 800 wide and now given 600 is built again, and its live children must be
    // reconciled before the layout below uses them.
    if (!built_for_ || !(*built_for_ == size)) {
        built_ = {node_->get<ResponsiveProps>().build(size)};
        built_for_ = size;
        reconcile_children(surface_, *this);
    }
    if (!kids().empty()) {
        kids()[0]->layout(layout::Limits::loose(size));
        kids()[0]->place({});
    }
    return size;
}

}  // namespace varnolith::ui::qt
