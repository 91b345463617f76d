#pragma once

// A viewport onto content laid out without a bound along the scrolled axis. The offset is the
// widget's own state, so it survives every rebuild. The vertical scroll bar can be dragged by its
// thumb; a press on the rail beside the thumb moves one page towards the pointer.

#include "ui/qt/node_widget.hpp"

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

    // The scroll bar's rail and thumb in widget coordinates; empty when the content fits.
    QRectF rail_rect() const;
    QRectF thumb_rect() const;
    bool dragging() const { return grab_.has_value(); }

    bool covers_children_at(QPointF local) const override;
    bool takes_press_at(QPointF local) const override;
    bool handles_release() const override { return dragging(); }
    bool follows_drag() const override { return dragging(); }
    void press(QPointF local) override;
    void release(QPointF local, bool over) override;
    void move(QPointF local) override;

protected:
    Size measure(const layout::Limits& limits) override;
    bool layout_changed(const Node& prev, const Node& next) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    Point max_offset() const;
    void place_content();
    void scroll_to_y(float y);

    Point offset_{};
    float from_bottom_ = 0;  // the offset's distance from the end, kept when anchored there
    Size content_{};
    Size viewport_{};
    std::optional<float> grab_;  // while dragging: the pointer's distance below the thumb's top
};

}  // namespace varnolith::ui::qt
