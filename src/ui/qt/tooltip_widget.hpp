#pragma once

// A target with a tip shown while the pointer is over it. The tip floats above everything, next to
// the target (above by default) and kept inside the window.

#include <QPointer>

#include "ui/qt/node_widget.hpp"

namespace varnolith::ui::qt {

class TooltipWidget final : public NodeWidget {
public:
    TooltipWidget(Surface& surface, QWidget* parent);
    ~TooltipWidget() override;

    QWidget* child_parent(std::size_t index) override;
    void enter() override;
    void exit() override;
    std::optional<Color> text_color() const override;

protected:
    Size measure(const layout::Limits& limits) override;
    void on_apply(const Node* prev) override;

private:
    void show_tip();
    QPointer<QWidget> frame_;  // paints the tip's box; lives in the surface's overlay
};

// Content built from the size it is given; rebuilt when that size changes and on every pass.
class ResponsiveWidget final : public NodeWidget {
public:
    using NodeWidget::NodeWidget;
    NodeList& child_nodes() override { return built_; }

protected:
    Size measure(const layout::Limits& limits) override;
    void on_apply(const Node* prev) override;

private:
    NodeList built_;
    std::optional<Size> built_for_;
};

}  // namespace varnolith::ui::qt
