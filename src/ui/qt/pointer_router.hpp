#pragma once

// Pointer routing with iced's rules instead of Qt's implicit grab: while a button is held, enter
// and exit still reach the widgets under the pointer; the release goes to the innermost widget
// under the pointer that handles releases; the innermost widget that handles a press captures it;
// in a stack the topmost layer that draws at the point takes the pointer, layout-only layers let
// it through. A press an input captures goes on to the input's own Qt editor, and so do the moves
// while the button is held and the release, as Qt's implicit grab would have sent them: the editor
// places its cursor, selects by drag, word and line, and extends with Shift.

#include <QPoint>
#include <QPointer>

#include <vector>

class QMouseEvent;
class QWidget;

namespace varnolith::ui::qt {

class NodeWidget;
class Surface;

class PointerRouter {
public:
    explicit PointerRouter(Surface& surface) : surface_(surface) {}

    // Routes a mouse event Qt delivered to `watched` (the surface, or a part of an input's own
    // editor); true when it is used up here and must not reach `watched`.
    bool filter(QWidget* watched, const QMouseEvent& e);
    // True while a copy of an event is on its way to an input's editor: it is not routed again.
    bool forwarding() const { return forwarding_; }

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
    // Sends a copy of `e` to the editor that took the press, in its own coordinates.
    void forward(const QMouseEvent& e);

    Surface& surface_;
    std::vector<QPointer<NodeWidget>> hovered_;
    QPointer<NodeWidget> captured_;
    QPointer<QWidget> editor_;  // the input's editor while a press it took is held
    bool forwarding_ = false;
};

}  // namespace varnolith::ui::qt
