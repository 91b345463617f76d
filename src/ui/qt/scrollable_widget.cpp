/*
 * Shows one content child through a viewport that may be smaller, by placing the child at the
 * negated offset and drawing scroll bars above it. Measuring stores the content and viewport
 * sizes; the offset's limits, the bars and their hit tests are all worked out from these, so they
 * mean something only after a layout. Presses on the rail, drags of the scroller and outside calls
 * all change the offset through scroll_by, which keeps it in range. An offset outlives its widget
 * by being kept in the surface under the node's id.
 */
#include "ui/qt/scrollable_widget.hpp"

#include <QPainter>

#include <algorithm>

#include "ui/qt/paint.hpp"
#include "ui/qt/surface.hpp"
#include "ui/theme/widgets.hpp"

namespace varnolith::ui::qt {
namespace {

using layout::Axis;

QRectF to_qrect(const Rect& r) { return {r.x, r.y, r.width, r.height}; }
float along(Axis axis, QPointF p) { return float(axis == Axis::Vertical ? p.y() : p.x()); }
float along(Axis axis, Point p) { return axis == Axis::Vertical ? p.y : p.x; }
float start_of(Axis axis, const Rect& r) { return axis == Axis::Vertical ? r.y : r.x; }
float length_of(Axis axis, const Rect& r) { return axis == Axis::Vertical ? r.height : r.width; }
// A move along one axis as a (dx, dy) pair.
Point step(Axis axis, float by) { return axis == Axis::Vertical ? Point{0, by} : Point{by, 0}; }

}  // namespace

// Draws the bars over the content: a child widget drawn after the content one.
class BarsLayer final : public QWidget {
public:
    explicit BarsLayer(ScrollableWidget& owner) : QWidget(&owner), owner_(owner) {
        // The pointer passes through to the scrollable, which finds the bars itself in bar_at.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        owner_.paint_bars(painter);
    }

private:
    ScrollableWidget& owner_;
};

// The direction decides which axes measure leaves unbounded, the anchor which end the offset is
// kept from. The bar settings are compared in on_apply.
bool ScrollableWidget::layout_changed(const Node& prev, const Node& next) const {
    const auto &a = prev.get<ScrollableProps>(), &b = next.get<ScrollableProps>();
    return a.direction != b.direction || a.anchor_bottom != b.anchor_bottom;
}

void ScrollableWidget::hand_over() const {
    if (!node_->id.empty() && !(offset_ == Point{}))
        surface_.keep(node_->id, KeptState{.offset = offset_});
}

void ScrollableWidget::on_apply(const Node* prev) {
    if (!prev && !node_->id.empty())
        if (auto kept = surface_.take_kept(node_->id); kept && kept->offset) {
            // Measured later: the layout clamps it to the content then.
            offset_ = *kept->offset;
            // Tells measure that offset_ is newer than from_bottom_, which would otherwise
            // overwrite it when anchored to the bottom.
            restored_ = true;
        }
    const auto& now = node_->get<ScrollableProps>();
    if (prev && prev->get<ScrollableProps>().vertical == now.vertical &&
        prev->get<ScrollableProps>().horizontal == now.horizontal)
        return;
    update();  // the bars are drawn differently
}

Size ScrollableWidget::measure(const layout::Limits& limits) {
    const Direction dir = node_->get<ScrollableProps>().direction;
    const layout::Limits own = limits.max_width(node_->max_width)
                                   .max_height(node_->max_height)
                                   .width(node_->width)
                                   .height(node_->height);
    Size max = own.max;
    // The content may grow without limit along a scrolled axis, but keeps to the viewport's limit
    // on an axis that does not scroll.
    if (dir != Direction::Horizontal) max.height = unbounded;
    if (dir != Direction::Vertical) max.width = unbounded;
    NodeWidget* content = kids().at(0);
    content_ = content->layout(layout::Limits::loose(max));
    viewport_ = own.resolve(node_->width, node_->height, content_);
    // Anchored to the bottom, the distance from the end is what stays. With a viewport of 300,
    // content of 1000 and from_bottom_ 50, the offset is 650; when the content grows to 1200 it
    // becomes 850, still 50 from the end.
    if (node_->get<ScrollableProps>().anchor_bottom) {
        if (restored_) from_bottom_ = std::max(0.0f, max_offset().y - offset_.y);
        offset_.y = max_offset().y - from_bottom_;
    }
    restored_ = false;
    // Content may have shrunk since the last pass: an offset of 500 becomes 300 when only 300 can
    // still scroll.
    offset_ = {std::clamp(offset_.x, 0.0f, max_offset().x),
               std::clamp(offset_.y, 0.0f, max_offset().y)};
    place_content();
    if (!bars_layer_) {
        bars_layer_ = new BarsLayer(*this);
        bars_layer_->setGeometry(rect());
        bars_layer_->show();
    }
    bars_layer_->raise();  // content made since is above it otherwise
    return viewport_;
}

// Zero on an axis where the content fits, so the clamps against it always have a valid range.
Point ScrollableWidget::max_offset() const {
    return {std::max(0.0f, content_.width - viewport_.width),
            std::max(0.0f, content_.height - viewport_.height)};
}

void ScrollableWidget::resizeEvent(QResizeEvent*) {
    if (bars_layer_) bars_layer_->setGeometry(rect());
}

void ScrollableWidget::place_content() {
    if (!kids().empty()) kids()[0]->place({-offset_.x, -offset_.y});
}

// False when the offset was already at its limit, which lets the pointer router offer the wheel to
// a scrollable further out.
bool ScrollableWidget::scroll_by(float dx, float dy) {
    const Point before = offset_;
    offset_ = {std::clamp(offset_.x + dx, 0.0f, max_offset().x),
               std::clamp(offset_.y + dy, 0.0f, max_offset().y)};
    if (offset_ == before) return false;
    // Renewed on each scroll, or the next measure of a bottom-anchored list would jump back to the
    // old distance.
    from_bottom_ = max_offset().y - offset_.y;
    place_content();
    snap_kids();
    update();
    // Comes last, as it depends on the new offset. Rows may be dropped here, so widget pointers
    // taken before a scroll may no longer hold.
    surface_.update_lazy_rows();
    return true;
}

ScrollBars ScrollableWidget::bars() const {
    return scroll_bars(node_->get<ScrollableProps>(), viewport_, content_, offset_);
}

QRectF ScrollableWidget::rail_rect(Axis axis) const {
    const auto bar = bars().along(axis);
    return bar ? to_qrect(bar->rail) : QRectF();
}

QRectF ScrollableWidget::thumb_rect(Axis axis) const {
    const auto bar = bars().along(axis);
    return bar ? to_qrect(bar->scroller) : QRectF();
}

// Where the two areas overlap, the vertical bar wins.
std::optional<ScrollBar> ScrollableWidget::bar_at(QPointF local) const {
    const ScrollBars all = bars();
    for (const auto& bar : {all.vertical, all.horizontal})
        if (bar && to_qrect(bar->area).contains(local)) return bar;
    return std::nullopt;
}

// Ends the router's hit path here, so content beneath a bar gets neither hover nor press.
bool ScrollableWidget::covers_children_at(QPointF local) const { return bar_at(local).has_value(); }

bool ScrollableWidget::takes_press_at(QPointF local) const { return bar_at(local).has_value(); }

void ScrollableWidget::press(QPointF local) {
    const auto bar = bar_at(local);
    if (!bar) return;
    const Axis axis = bar->axis;
    const float at = along(axis, local);
    const float start = start_of(axis, bar->scroller);
    if (at >= start && at < start + length_of(axis, bar->scroller)) {
        // Remembers where on the scroller it was taken: one starting at 40 and pressed at 55 gives
        // 15, so a move to 75 puts its start at 60 instead of jumping to the pointer.
        grab_ = Grab{axis, at - start};
        set_pressed(true);
        update();
        return;
    }
    // The rail beside the scroller: one page towards the pointer.
    const float page = axis == Axis::Vertical ? viewport_.height : viewport_.width;
    const Point by = step(axis, at < start ? -page : page);
    scroll_by(by.x, by.y);
}

void ScrollableWidget::move(QPointF local) {
    if (!grab_) return;
    const auto bar = bars().along(grab_->axis);
    if (!bar) return;
    // The scroller's leading edge follows the pointer; the offset is the same share of what can
    // scroll.
    const Axis axis = grab_->axis;
    const float to =
        offset_at(*bar, along(axis, local) - grab_->from_start, along(axis, max_offset()));
    // scroll_by takes a difference, so the wanted offset is turned into one: from 200 to 260 is a
    // step of 60.
    const Point by = step(axis, to - along(axis, offset_));
    scroll_by(by.x, by.y);
}

// A drag ends wherever the button is let go, over the scrollable or not.
void ScrollableWidget::release(QPointF, bool) {
    if (!grab_) return;
    grab_.reset();
    set_pressed(false);
    update();
}

void ScrollableWidget::paint_bars(QPainter& painter) const {
    const ScrollBars all = bars();
    if (!all.vertical && !all.horizontal) return;
    const auto& style_fn = node_->get<ScrollableProps>().style;
    // Dragging is tested first, so the bars keep their dragged look while the pointer is also over
    // the widget.
    const ScrollableStatus status = dragging()  ? ScrollableStatus::Dragged
                                    : hovered() ? ScrollableStatus::Hovered
                                                : ScrollableStatus::Active;
    const ScrollableStyle style = style_fn ? style_fn(surface_.theme(), status)
                                           : theme::scrollable::standard(surface_.theme(), status);
    for (const auto& bar : {all.vertical, all.horizontal}) {
        if (!bar) continue;
        paint_box(painter, to_qrect(bar->rail), style.rail, {});
        paint_box(painter, to_qrect(bar->scroller), style.scroller,
                  Border{.radius = style.scroller_radius});
    }
}

}  // namespace varnolith::ui::qt
