#include "ui/qt/scrollable_widget.hpp"

#include <QPainter>

#include <algorithm>

#include "ui/qt/paint.hpp"
#include "ui/qt/surface.hpp"
#include "ui/theme/widgets.hpp"

namespace varnolith::ui::qt {
namespace {
constexpr float scrollbar_width = 10;
}

bool ScrollableWidget::layout_changed(const Node& prev, const Node& next) const {
    return prev.get<ScrollableProps>().direction != next.get<ScrollableProps>().direction;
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
    place_content();
    update();
    return true;
}

void ScrollableWidget::paintEvent(QPaintEvent*) {
    if (content_.height <= viewport_.height || viewport_.height <= 0) return;
    const auto& style_fn = node_->get<ScrollableProps>().style;
    const ScrollableStatus status =
        hovered() ? ScrollableStatus::Hovered : ScrollableStatus::Active;
    const ScrollableStyle style = style_fn ? style_fn(surface_.theme(), status)
                                           : theme::scrollable::standard(surface_.theme(), status);
    QPainter painter(this);
    const float h = viewport_.height;
    const float thumb = std::max(20.0f, h * h / content_.height);
    const float y = (h - thumb) * (offset_.y / std::max(1.0f, max_offset().y));
    const QRectF rail(width() - scrollbar_width, 0, scrollbar_width, h);
    paint_box(painter, rail, style.rail, {});
    paint_box(painter, QRectF(rail.x() + 2, y, scrollbar_width - 4, thumb), style.scroller,
              Border{.radius = style.scroller_radius});
}

}  // namespace varnolith::ui::qt
