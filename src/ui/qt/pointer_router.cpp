#include "ui/qt/pointer_router.hpp"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <algorithm>

#include "ui/qt/node_widget.hpp"
#include "ui/qt/scrollable_widget.hpp"
#include "ui/qt/surface.hpp"

namespace varnolith::ui::qt {
namespace {

bool takes_pointer(const NodeWidget* w) {
    return w->draws() || w->handles_press() || w->handles_release();
}

void collect(NodeWidget* w, QPoint p, std::vector<NodeWidget*>& path) {
    if (!w->isVisible() || !w->rect().contains(p)) return;
    path.push_back(w);
    if (w->covers_children_at(p)) return;
    const auto& kids = w->kids();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        NodeWidget* kid = *it;
        if (kid->parentWidget() != w || !kid->geometry().contains(p))
            continue;  // tips float elsewhere
        const std::size_t mark = path.size();
        collect(kid, p - kid->pos(), path);
        if (w->kind() != Kind::Stack) return;  // siblings of rows and columns do not overlap
        // A layer takes the pointer where it draws or handles it; elsewhere it lets it through.
        if (std::any_of(path.begin() + static_cast<std::ptrdiff_t>(mark), path.end(),
                        takes_pointer))
            return;
        path.resize(mark);
    }
}

QPointF local(const NodeWidget* w, QPoint surface_pos, const Surface& surface) {
    return QPointF(w->mapFrom(&surface, surface_pos));
}

// An input's Qt editor, or the viewport of a multi-line one.
bool part_of_input(const QWidget* w) {
    return w->property("varnolith_input").toBool() ||
           (w->parentWidget() && w->parentWidget()->property("varnolith_input").toBool());
}

// Where Qt would have delivered the pointer on `editor`: a multi-line editor takes it on its
// viewport and ignores it on its frame.
QWidget* pointer_receiver(QWidget* editor) {
    auto* area = qobject_cast<QAbstractScrollArea*>(editor);
    return area ? area->viewport() : editor;
}

}  // namespace

std::vector<NodeWidget*> PointerRouter::hit(QPoint pos) const {
    std::vector<NodeWidget*> path;
    if (NodeWidget* root = surface_.root()) collect(root, pos - root->pos(), path);
    return path;
}

bool PointerRouter::filter(QWidget* watched, const QMouseEvent& e) {
    const QPoint pos = surface_.mapFromGlobal(e.globalPosition().toPoint());
    // Our widgets let the pointer through, so Qt delivers it to the surface; an editor gets it
    // straight only when it was sent there directly, and then Qt's own grab keeps it there.
    const bool native = part_of_input(watched);
    const bool left = e.button() == Qt::LeftButton;
    switch (e.type()) {
        case QEvent::MouseMove:
            move(pos);
            if (!e.buttons().testFlag(Qt::LeftButton)) editor_ = nullptr;  // a release missed
            forward(e);
            return !native;
        case QEvent::MouseButtonRelease:
            if (left) {
                forward(e);
                editor_ = nullptr;
                release(pos);
            }
            return !native;
        default:  // a press, or the second press of a double click
            break;
    }
    if (!left) return !native;
    NodeWidget* target = press(pos);
    QWidget* input = target ? target->native_target() : nullptr;
    if (!input) return true;
    if (input == watched || input->isAncestorOf(watched)) return false;
    // Focus before the press, as Qt gives it: the editor places its cursor in a focused field.
    input->setFocus(Qt::MouseFocusReason);
    editor_ = pointer_receiver(input);
    forward(e);
    return true;
}

void PointerRouter::forward(const QMouseEvent& e) {
    if (!editor_) return;
    QMouseEvent copy(e.type(), editor_->mapFromGlobal(e.globalPosition()), e.scenePosition(),
                     e.globalPosition(), e.button(), e.buttons(), e.modifiers(),
                     e.pointingDevice());
    copy.setTimestamp(e.timestamp());
    const QScopedValueRollback<bool> guard(forwarding_, true);
    QApplication::sendEvent(editor_, &copy);
}

NodeWidget* PointerRouter::press(QPoint pos) {
    const auto path = hit(pos);
    update_hover(path);
    auto it = std::find_if(path.rbegin(), path.rend(), [&](NodeWidget* w) {
        return w->takes_press_at(local(w, pos, surface_));
    });
    captured_ = it == path.rend() ? nullptr : *it;
    if (!captured_ || !captured_->focusable())
        surface_.setFocus(Qt::MouseFocusReason);  // unfocus inputs
    if (captured_) captured_->press(local(captured_, pos, surface_));
    return captured_;
}

void PointerRouter::release(QPoint pos) {
    const auto path = hit(pos);
    auto it = std::find_if(path.rbegin(), path.rend(),
                           [](NodeWidget* w) { return w->handles_release(); });
    NodeWidget* receiver = it == path.rend() ? nullptr : *it;
    QPointer<NodeWidget> pressed = captured_;
    captured_ = nullptr;
    if (pressed && pressed != receiver) pressed->release(local(pressed, pos, surface_), false);
    if (receiver) receiver->release(local(receiver, pos, surface_), true);
    // Told to subscriptions after the receiver's own message, so a drag that no drop area took
    // can be ended.
    surface_.emit_event(event::LeftButtonReleased{},
                        receiver ? EventStatus::Captured : EventStatus::Ignored);
    update_hover(hit(pos));
}

void PointerRouter::move(QPoint pos) {
    const auto hits = hit(pos);
    update_hover(hits);
    // A scroll bar dragged here scrolls at once, and a lazy list then drops the rows that left:
    // some of those below the pointer may be gone before their turn.
    const std::vector<QPointer<NodeWidget>> path(hits.begin(), hits.end());
    for (const auto& w : path)
        if (w) w->move(local(w, pos, surface_));
    if (captured_ && captured_->follows_drag() &&
        std::find(path.begin(), path.end(), captured_) == path.end())
        captured_->move(local(captured_, pos, surface_));
    Qt::CursorShape shape = Qt::ArrowCursor;
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        if (*it && (*it)->cursor() != Qt::ArrowCursor) {
            shape = (*it)->cursor();
            break;
        }
    surface_.setCursor(shape);
}

void PointerRouter::leave() { update_hover({}); }

void PointerRouter::update_hover(const std::vector<NodeWidget*>& path) {
    std::vector<QPointer<NodeWidget>> old = std::move(hovered_);
    hovered_.assign(path.begin(), path.end());
    auto contains = [](const auto& list, NodeWidget* w) {
        return std::find(list.begin(), list.end(), w) != list.end();
    };
    // Exits of the old, innermost first, before enters of the new, outermost first.
    for (auto it = old.rbegin(); it != old.rend(); ++it) {
        NodeWidget* w = *it;
        if (w && !contains(path, w)) {
            w->set_hovered(false);
            w->exit();
        }
    }
    for (NodeWidget* w : path) {
        if (!contains(old, w)) {
            w->set_hovered(true);
            w->enter();
        }
    }
}

bool PointerRouter::wheel(QPoint pos, float dx, float dy) {
    const auto path = hit(pos);
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if ((*it)->take_wheel(dx, dy)) return true;
        if (auto* s = dynamic_cast<ScrollableWidget*>(*it); s && s->scroll_by(dx, dy)) return true;
    }
    return false;
}

}  // namespace varnolith::ui::qt
