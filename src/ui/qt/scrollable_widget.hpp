#pragma once

// A viewport onto content laid out without a bound along the scrolled axes. The offset is the
// widget's own state, so it survives every update in place; one with an id hands it to the
// widget built in its place. Each scroll bar can be dragged by its
// scroller; a press on the rail beside the scroller moves one page towards the pointer.

#include "ui/qt/node_widget.hpp"
#include "ui/scroll_bars.hpp"

namespace varnolith::ui::qt {

class ScrollableWidget final : public NodeWidget {
public:
    using NodeWidget::NodeWidget;

    // Moves the content by (dx, dy) within its bounds; false when it could not move.
    bool scroll_by(float dx, float dy);
    bool scroll_to(Point offset) { return scroll_by(offset.x - offset_.x, offset.y - offset_.y); }
    Point offset() const { return offset_; }
    bool scrolls_vertically() const {
        return node_->get<ScrollableProps>().direction != Direction::Horizontal;
    }

    // A scroll bar's rail and scroller in widget coordinates; empty when that bar is not shown.
    QRectF rail_rect(layout::Axis axis = layout::Axis::Vertical) const;
    QRectF thumb_rect(layout::Axis axis = layout::Axis::Vertical) const;
    bool dragging() const { return grab_.has_value(); }

    bool covers_children_at(QPointF local) const override;
    bool takes_press_at(QPointF local) const override;
    bool handles_release() const override { return dragging(); }
    bool follows_drag() const override { return dragging(); }
    void press(QPointF local) override;
    void release(QPointF local, bool over) override;
    void move(QPointF local) override;
    void hand_over() const override;

protected:
    Size measure(const layout::Limits& limits) override;
    bool layout_changed(const Node& prev, const Node& next) const override;
    void on_apply(const Node* prev) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class BarsLayer;
    void paint_bars(QPainter& painter) const;
    Point max_offset() const;
    ScrollBars bars() const;
    // The shown bar whose area holds `local`, if any.
    std::optional<ScrollBar> bar_at(QPointF local) const;
    void place_content();

    Point offset_{};
    float from_bottom_ = 0;  // the offset's distance from the end, kept when anchored there
    bool restored_ = false;  // the offset was taken over and is not yet measured
    Size content_{};
    Size viewport_{};
    struct Grab {
        layout::Axis axis;
        float from_start;  // the pointer's distance past the scroller's leading edge
    };
    std::optional<Grab> grab_;
    QWidget* bars_layer_ = nullptr;  // above the content, as the bars take the pointer there
};

}  // namespace varnolith::ui::qt
