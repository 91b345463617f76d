#include "ui/qt/node_widget.hpp"

#include <QPainter>

#include "ui/qt/paint.hpp"
#include "ui/qt/pixel_edges.hpp"
#include "ui/qt/surface.hpp"

namespace varnolith::ui::qt {
namespace {

bool same_limits(const layout::Limits& a, const layout::Limits& b) {
    return a.min == b.min && a.max == b.max;
}

bool common_layout_changed(const Node& a, const Node& b) {
    return a.width != b.width || a.height != b.height || a.padding != b.padding ||
           a.spacing != b.spacing || a.max_width != b.max_width || a.max_height != b.max_height ||
           a.align_x != b.align_x || a.align_y != b.align_y;
}

}  // namespace

layout::BoxProps box_props(const Node& n) {
    return {.width = n.width,
            .height = n.height,
            .padding = n.padding,
            .spacing = n.spacing,
            .max_width = n.max_width,
            .max_height = n.max_height,
            .align_x = n.align_x,
            .align_y = n.align_y};
}

NodeWidget::NodeWidget(Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    // The router hit-tests our own tree: Qt delivers the pointer to the surface, which hands a
    // press an input captures on to the input's editor.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

NodeWidget::~NodeWidget() {
    if (NodeWidget* parent = parent_node()) {
        std::erase(parent->dirty_kids_, this);
        if (in_moved_) std::erase(parent->moved_kids_, this);
    }
    surface_.forget(this);
}

NodeWidget* NodeWidget::parent_node() const { return dynamic_cast<NodeWidget*>(parentWidget()); }

void NodeWidget::apply(NodePtr next) {
    NodePtr prev = std::exchange(node_, std::move(next));
    kind_ = node_->kind;
    keyed_ = !node_->key.empty();
    if (!prev || common_layout_changed(*prev, *node_) || layout_changed(*prev, *node_))
        mark_layout_dirty();
    on_apply(prev.get());
}

void NodeWidget::mark_layout_dirty() {
    self_dirty_ = true;
    min_width_ = word_min_width_ = -1;
    dirty_kids_.clear();  // laid out whole anyway
    for (NodeWidget* w = this; !w->layout_dirty_;) {
        w->layout_dirty_ = true;
        w->min_width_ = w->word_min_width_ = -1;
        NodeWidget* parent = w->parent_node();
        if (!parent) break;
        if (!parent->self_dirty_) parent->dirty_kids_.push_back(w);
        w = parent;
    }
    surface_.request_layout();
}

Size NodeWidget::layout(const layout::Limits& limits) {
    const bool same = same_limits(limits, last_limits_);
    if (same && (!layout_dirty_ || (!self_dirty_ && kids_keep_sizes()))) {
        layout_dirty_ = false;
        dirty_kids_.clear();
        return size_;
    }
    size_ = measure(limits);
    last_limits_ = limits;
    layout_dirty_ = self_dirty_ = false;
    dirty_kids_.clear();
    return size_;
}

float NodeWidget::min_width() {
    if (min_width_ < 0) min_width_ = measure_min_width();
    return min_width_;
}

float NodeWidget::word_min_width() {
    if (word_min_width_ < 0) word_min_width_ = measure_word_min_width();
    return word_min_width_;
}

// Kids laid out again within the limits they had keep their places when they keep their sizes:
// every other kid then gets the limits it had, so a long list re-lays only the rows that changed.
bool NodeWidget::kids_keep_sizes() {
    for (NodeWidget* kid : dirty_kids_) {
        const Size before = kid->size_;
        if (!(kid->layout(kid->last_limits_) == before)) return false;
    }
    return true;
}

void NodeWidget::place(Point p) {
    if (p == pos_ && size_.width == snapped_.width && size_.height == snapped_.height) return;
    pos_ = p;
    // The next snap walks down to here along the lists; nothing else is visited.
    for (NodeWidget* w = this; !w->in_moved_;) {
        NodeWidget* parent = w->parent_node();
        if (!parent) break;
        w->in_moved_ = true;
        parent->moved_kids_.push_back(w);
        w = parent;
    }
}

void NodeWidget::snap(QPointF parent_phase) {
    // Only where the parent lies within its pixel counts, not which pixel: a whole-pixel move
    // (a wheel step) leaves everything below the moved widget as it is.
    const Snapped now{parent_phase.x() + pos_.x, parent_phase.y() + pos_.y, size_.width,
                      size_.height};
    if (now == snapped_) {
        snap_kids();
        return;
    }
    snapped_ = now;
    const QRect r = pixel_rect(QRectF(now.x, now.y, now.width, now.height));
    if (r != geometry()) setGeometry(r);
    // Every kid lies elsewhere within its pixels now.
    clear_moved_kids();
    const QPointF own = phase();
    for (NodeWidget* kid : kids_)
        if (kid->parentWidget() == this) kid->snap(own);  // a tooltip's tip floats elsewhere
}

void NodeWidget::snap_kids() {
    if (!snapped() || moved_kids_.empty()) return;  // unsnapped: its own snap takes them all
    std::vector<NodeWidget*> moved;
    moved.swap(moved_kids_);
    for (NodeWidget* kid : moved) kid->in_moved_ = false;
    const QPointF own = phase();
    for (NodeWidget* kid : moved)
        if (kid->parentWidget() == this) kid->snap(own);
}

void NodeWidget::clear_moved_kids() {
    for (NodeWidget* kid : moved_kids_) kid->in_moved_ = false;
    moved_kids_.clear();
}

QPointF NodeWidget::phase() const {
    return {snapped_.x - pixel_edge(snapped_.x), snapped_.y - pixel_edge(snapped_.y)};
}

void NodeWidget::set_hovered(bool on) {
    if (hovered_ == on) return;
    hovered_ = on;
    update();
}

void NodeWidget::set_pressed(bool on) {
    if (pressed_ == on) return;
    pressed_ = on;
    update();
}

void NodeWidget::paint_shadow_guests(QPainter& painter) {
    for (const auto& guest : shadow_guests_) {
        if (!guest || !guest->isVisible()) continue;
        if (auto s = guest->shadow()) {
            const QRectF r(guest->mapTo(this, QPoint(0, 0)), QSizeF(guest->size()));
            paint_shadow(painter, r, s->first, s->second);
        }
    }
}

void NodeWidget::paintEvent(QPaintEvent*) {
    if (shadow_guests_.empty()) return;
    QPainter painter(this);
    paint_shadow_guests(painter);
}

}  // namespace varnolith::ui::qt
