#pragma once

// Pick lists (a box showing the choice, a menu of options on press), check boxes and togglers.

#include <QPointer>

#include "ui/qt/node_widget.hpp"

namespace varnolith::ui::qt {

class PickMenu;

class ChoiceWidget final : public NodeWidget {
public:
    using NodeWidget::NodeWidget;
    ~ChoiceWidget() override;

    bool handles_press() const override;
    bool draws() const override { return true; }
    std::optional<Color> fill() const override;
    void press(QPointF local) override;
    Qt::CursorShape cursor() const override {
        return handles_press() ? Qt::PointingHandCursor : Qt::ArrowCursor;
    }

protected:
    Size measure(const layout::Limits& limits) override;
    float measure_min_width() override;
    bool layout_changed(const Node& prev, const Node& next) const override;
    void on_apply(const Node* prev) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paint_pick_list(QPainter& painter);
    void paint_toggle(QPainter& painter);
    void open_menu();
    bool menu_open() const;

    QPointer<PickMenu> menu_;  // a pick list's menu while it is open
};

}  // namespace varnolith::ui::qt
