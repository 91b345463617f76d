#pragma once

// A viewport onto content laid out without a bound along the scrolled axis. The offset is the
// widget's own state, so it survives every rebuild.

#include "ui/qt/node_widget.hpp"

namespace varnolith::ui::qt {

class ScrollableWidget final : public NodeWidget {
public:
    using NodeWidget::NodeWidget;

    // Moves the content by (dx, dy) within its bounds; false when it could not move.
    bool scroll_by(float dx, float dy);
    Point offset() const { return offset_; }

protected:
    Size measure(const layout::Limits& limits) override;
    bool layout_changed(const Node& prev, const Node& next) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    Point max_offset() const;
    void place_content();

    Point offset_{};
    Size content_{};
    Size viewport_{};
};

}  // namespace varnolith::ui::qt
