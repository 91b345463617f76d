#pragma once

// Pointer routing with iced's rules instead of Qt's implicit grab: while a button is held, enter
// and exit still reach the widgets under the pointer; the release goes to the innermost widget
// under the pointer that handles releases; the innermost widget that handles a press captures it;
// in a stack the topmost layer that draws at the point takes the pointer, layout-only layers let
// it through.

#include <QPoint>
#include <QPointer>

#include <vector>

namespace varnolith::ui::qt {

class NodeWidget;
class Surface;

class PointerRouter {
public:
    explicit PointerRouter(Surface& surface) : surface_(surface) {}

    // The widgets under `pos` (surface coordinates), outermost first.
    std::vector<NodeWidget*> hit(QPoint pos) const;

    // Returns the widget that captured the press, if any.
    NodeWidget* press(QPoint pos);
    void release(QPoint pos);
    void move(QPoint pos);
    void leave();
    // Scrolls the innermost scrollable under `pos`; false when none could move.
    bool wheel(QPoint pos, float dx, float dy);

    NodeWidget* captured() const { return captured_; }

private:
    void update_hover(const std::vector<NodeWidget*>& path);

    Surface& surface_;
    std::vector<QPointer<NodeWidget>> hovered_;
    QPointer<NodeWidget> captured_;
};

}  // namespace varnolith::ui::qt
