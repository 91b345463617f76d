#pragma once

// Leaves drawn by us: empty space, rules, tinted SVG icons, RGBA images and canvases.

#include <QImage>
#include <QSvgRenderer>

#include <memory>

#include "ui/qt/node_widget.hpp"

namespace varnolith::ui::qt {

class SpaceWidget final : public NodeWidget {
public:
    using NodeWidget::NodeWidget;

protected:
    Size measure(const layout::Limits& limits) override;
};

class RuleWidget final : public NodeWidget {
public:
    using NodeWidget::NodeWidget;
    bool draws() const override { return true; }

protected:
    Size measure(const layout::Limits& limits) override;
    void on_apply(const Node*) override { update(); }
    void paintEvent(QPaintEvent* event) override;
};

// SVG icons and raster images share the fitting rule: keep the aspect, fit inside the box.
class PictureWidget final : public NodeWidget {
public:
    using NodeWidget::NodeWidget;
    bool draws() const override { return true; }

protected:
    Size measure(const layout::Limits& limits) override;
    bool layout_changed(const Node& prev, const Node& next) const override;
    void on_apply(const Node* prev) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Size intrinsic() const;
    std::unique_ptr<QSvgRenderer> svg_;
    QImage image_;
};

class CanvasWidget final : public NodeWidget {
public:
    using NodeWidget::NodeWidget;
    bool draws() const override { return true; }
    bool handles_press() const override { return bool(node_->get<CanvasProps>().on_press); }
    bool handles_release() const override { return bool(node_->get<CanvasProps>().on_release); }
    // A canvas that takes presses is drawn on: a crosshair marks the point.
    Qt::CursorShape cursor() const override {
        return handles_press() ? Qt::CrossCursor : Qt::ArrowCursor;
    }
    void press(QPointF local) override;
    void release(QPointF local, bool over) override;
    void move(QPointF local) override;

protected:
    Size measure(const layout::Limits& limits) override;
    void on_apply(const Node*) override { update(); }
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace varnolith::ui::qt
