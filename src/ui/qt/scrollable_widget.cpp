#include "ui/qt/scrollable_widget.hpp"

#include <QPainter>

#include <algorithm>

#include "ui/qt/paint.hpp"
#include "ui/qt/surface.hpp"
#include "ui/theme/widgets.hpp"

namespace varnolith::ui::qt {
namespace {
constexpr float scrollbar_width = 10;
constexpr float min_thumb = 20;
}  // namespace

bool ScrollableWidget::layout_changed(const Node& prev, const Node& next) const {
    const auto &a = prev.get<ScrollableProps>(), &b = next.get<ScrollableProps>();
    return a.direction != b.direction || a.anchor_bottom != b.anchor_bottom;
}

Size ScrollableWidget::measure(const layout::Limits& limits) {
    const Direction dir = node_->get<ScrollableProps>().direction;
    const layout::Limits own = limits.max_width(node_->max_width)
                                   .max_height(node_->max_height)
                                   .width(node_->width)
                                   .height(node_->height);
    Size max = own.max;
    if (dir != Direction::Horizontal) max.height = unbounded;
    if (dir != Direction::Vertical) max.width = unbounded;
    NodeWidget* content = kids().at(0);
    content_ = content->layout(layout::Limits::loose(max));
    viewport_ = own.resolve(node_->width, node_->height, content_);
    if (node_->get<ScrollableProps>().anchor_bottom) offset_.y = max_offset().y - from_bottom_;
    offset_ = {std::clamp(offset_.x, 0.0f, max_offset().x),
               std::clamp(offset_.y, 0.0f, max_offset().y)};
    place_content();
    return viewport_;
}

Point ScrollableWidget::max_offset() const {
    return {std::max(0.0f, content_.width - viewport_.width),
            std::max(0.0f, content_.height - viewport_.height)};
}

void ScrollableWidget::place_content() {
    if (!kids().empty()) kids()[0]->place({-offset_.x, -offset_.y});
}

bool ScrollableWidget::scroll_by(float dx, float dy) {
    const Point before = offset_;
    offset_ = {std::clamp(offset_.x + dx, 0.0f, max_offset().x),
               std::clamp(offset_.y + dy, 0.0f, max_offset().y)};
    if (offset_ == before) return false;
    from_bottom_ = max_offset().y - offset_.y;
    place_content();
    update();
    surface_.update_lazy_rows();
    return true;
}

void ScrollableWidget::scroll_to_y(float y) { scroll_by(0, y - offset_.y); }

QRectF ScrollableWidget::rail_rect() const {
    if (content_.height <= viewport_.height || viewport_.height <= 0) return {};
    return {width() - scrollbar_width, 0, scrollbar_width, viewport_.height};
}

QRectF ScrollableWidget::thumb_rect() const {
    const QRectF rail = rail_rect();
    if (rail.isEmpty()) return {};
    const float h = viewport_.height;
    const float thumb = std::min(h, std::max(min_thumb, h * h / content_.height));
    const float y = (h - thumb) * (offset_.y / std::max(1.0f, max_offset().y));
    return {rail.x() + 2, y, scrollbar_width - 4, thumb};
}

bool ScrollableWidget::covers_children_at(QPointF local) const {
    return rail_rect().contains(local);
}

bool ScrollableWidget::takes_press_at(QPointF local) const { return rail_rect().contains(local); }

void ScrollableWidget::press(QPointF local) {
    const QRectF thumb = thumb_rect();
    if (thumb.isEmpty()) return;
    if (local.y() >= thumb.top() && local.y() < thumb.bottom()) {
        grab_ = float(local.y() - thumb.top());
        set_pressed(true);
        update();
        return;
    }
    // The rail beside the thumb: one page towards the pointer.
    scroll_by(0, local.y() < thumb.top() ? -viewport_.height : viewport_.height);
}

void ScrollableWidget::move(QPointF local) {
    if (!grab_) return;
    const QRectF thumb = thumb_rect();
    const float travel = viewport_.height - float(thumb.height());
    if (travel <= 0) return;
    // The thumb's top follows the pointer; the offset is the same share of what can scroll.
    const float top = std::clamp(float(local.y()) - *grab_, 0.0f, travel);
    scroll_to_y(top / travel * max_offset().y);
}

void ScrollableWidget::release(QPointF, bool) {
    if (!grab_) return;
    grab_.reset();
    set_pressed(false);
    update();
}

void ScrollableWidget::paintEvent(QPaintEvent*) {
    const QRectF rail = rail_rect();
    if (rail.isEmpty()) return;
    const auto& style_fn = node_->get<ScrollableProps>().style;
    const ScrollableStatus status = dragging()  ? ScrollableStatus::Dragged
                                    : hovered() ? ScrollableStatus::Hovered
                                                : ScrollableStatus::Active;
    const ScrollableStyle style = style_fn ? style_fn(surface_.theme(), status)
                                           : theme::scrollable::standard(surface_.theme(), status);
    QPainter painter(this);
    paint_box(painter, rail, style.rail, {});
    paint_box(painter, thumb_rect(), style.scroller, Border{.radius = style.scroller_radius});
}

}  // namespace varnolith::ui::qt
