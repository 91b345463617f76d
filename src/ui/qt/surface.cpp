/*
 * Keeps one live widget tree in step with the element trees handed to show_view() and feeds it
 * input. A pass reconciles the tree, gives the focus back and ends in relayout(), which settles
 * geometry first and then does what depends on it: shadow hosts, an open menu, lazy rows. Input
 * comes in through an event filter on the whole application, where an open menu is asked before
 * the key and pointer routers. State that widgets leave behind under their id waits in kept_ until
 * the layout of the pass is done.
 */
#include "ui/qt/surface.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>
#include <QWheelEvent>

#include <algorithm>

#include "ui/qt/input_widgets.hpp"
#include "ui/qt/key_router.hpp"
#include "ui/qt/lazy_column_widget.hpp"
#include "ui/qt/node_widget.hpp"
#include "ui/qt/paint.hpp"
#include "ui/qt/pick_menu.hpp"
#include "ui/qt/pointer_router.hpp"
#include "ui/qt/reconciler.hpp"
#include "ui/qt/scrollable_widget.hpp"
#include "ui/qt/wheel_step.hpp"

namespace varnolith::ui::qt {
namespace {

// Appends in tree order, a parent before its children, which makes this the Tab order. An
// invisible widget ends the walk for its whole subtree.
void collect_focusable(NodeWidget* w, std::vector<NodeWidget*>& out) {
    if (!w || !w->isVisible()) return;
    if (w->focusable()) out.push_back(w);
    for (NodeWidget* kid : w->kids()) collect_focusable(kid, out);
}

// A layer that fills the window and draws or takes presses there (a dialog's backdrop) keeps the
// keys from the layers under it, as it keeps the pointer from them.
bool blocks(const NodeWidget* w, QSize area) {
    // Tests isHidden() rather than isVisible(), so the answer does not depend on the window being
    // shown yet. The size must match exactly, and a smaller wrapper also rules out whatever it
    // contains.
    if (w->isHidden() || w->size() != area) return false;
    if (w->draws() || w->handles_press()) return true;
    const auto& kids = w->kids();
    return std::any_of(kids.begin(), kids.end(),
                       [&](const NodeWidget* kid) { return blocks(kid, area); });
}

// Depth first, so with duplicate ids the first one in tree order wins.
NodeWidget* find_in(NodeWidget* w, std::string_view id) {
    if (!w) return nullptr;
    if (w->node().id == id) return w;
    for (NodeWidget* kid : w->kids())
        if (NodeWidget* hit = find_in(kid, id)) return hit;
    return nullptr;
}

}  // namespace

Surface::Surface(QWidget* parent)
    : QWidget(parent),
      pointer_(std::make_unique<PointerRouter>(*this)),
      keys_(std::make_unique<KeyRouter>(*this)) {
    // paintEvent() fills the whole rectangle, so Qt can skip erasing it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    overlay_ = new QWidget(this);
    overlay_->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay_->setAttribute(Qt::WA_NoSystemBackground);
    // A filter on the application sees events before their target does, including those for
    // editors nested inside input widgets, which a filter on this widget alone would miss.
    qApp->installEventFilter(this);
}

Surface::~Surface() {
    qApp->removeEventFilter(this);
    // Left to QWidget, the tree would be deleted as a child only after the members here are
    // destroyed, while forget() and watch_lazy() still work on them.
    delete root_;
    root_ = nullptr;
}

void Surface::set_theme(const Theme& theme) {
    // Themes are compared by address and held by pointer: the theme must outlive its use here, and
    // one edited in place causes no repaint.
    if (theme_ == &theme) return;
    theme_ = &theme;
    // Every style takes the theme at paint time: one repaint of the window repaints every widget
    // in it. Asking each widget instead costs Qt time that grows with the square of their number.
    update();
}

void Surface::show_view(NodePtr root) {
    // A focused element the pass builds anew gets the focus back.
    const std::string focused = focused_id();
    // The widgets hold the nodes they show; the tree needs no other owner.
    root_ = reconcile(*this, this, root_, root);
    // Only after reconcile() has returned, since subtrees are handed to discard() while it is
    // still walking the new tree.
    Node::release_all(discarded_);
    if (!focused.empty() && focused_id() != focused) focus_id(focused);
    // A root built anew is a younger child of this window and would otherwise stack above tooltips
    // and menus.
    overlay_->raise();
    relayout();  // responsive content and lazy rows are built here
    // Not earlier: rows built during the layout may still take back what their predecessors left.
    kept_.clear();
    // Needs the finished layout, because blocks() compares the layers' sizes with the window's.
    drop_covered_focus();
}

// Searches from the top for a blocking layer. The base() of a reverse iterator points one past its
// element, hence the prev(): with layers A, B, C and B blocking, base() is at C, prev() gives B,
// and the result is B and C. A root that is no stack counts as a single layer.
std::vector<NodeWidget*> Surface::key_layers() const {
    if (!root_) return {};
    if (root_->kind() != Kind::Stack) return {root_};
    const auto& layers = root_->kids();
    auto top = std::find_if(layers.rbegin(), layers.rend(),
                            [&](const NodeWidget* l) { return blocks(l, root_->size()); });
    const auto first = top == layers.rend() ? layers.begin() : std::prev(top.base());
    return {first, layers.end()};
}

bool Surface::in_key_layers(const QWidget* w) const {
    const auto layers = key_layers();
    return std::any_of(layers.begin(), layers.end(),
                       [&](const NodeWidget* l) { return l == w || l->isAncestorOf(w); });
}

void Surface::drop_covered_focus() {
    const QWidget* focused = QApplication::focusWidget();
    // Focus outside this tree, such as in another window, is left alone.
    if (!focused || !root_ || !(root_ == focused || root_->isAncestorOf(focused))) return;
    // The surface takes the focus itself, so key presses still arrive in this window but no
    // covered widget receives them.
    if (!in_key_layers(focused)) setFocus(Qt::OtherFocusReason);
}

void Surface::publish(const AnyMessage& message) const {
    if (message.has_value() && publish_) publish_(message);
}

void Surface::emit_event(const Event& event, EventStatus status) const {
    if (event_sink_) event_sink_(event, status);
}

void Surface::report_key(const QKeyEvent* e, bool used) const {
    const EventStatus status = used ? EventStatus::Captured : EventStatus::Ignored;
    emit_event(event::KeyPressed{to_key(*e), to_modifiers(*e)}, status);
}

void Surface::show_menu(PickMenu* menu) {
    // Passing the menu already recorded leaves it open; passing null closes the current one.
    if (menu_ && menu_ != menu) menu_->close_menu();
    menu_ = menu;
}

PickMenu* Surface::open_menu() const {
    // menu_ turns null when the menu is destroyed, and a hidden menu counts as none.
    return menu_ && menu_->isVisible() ? menu_.data() : nullptr;
}

// Any number of requests before control returns to the event loop lead to one layout. The flag is
// tested again in the queued call because a direct relayout() may have done the work meanwhile.
void Surface::request_layout() {
    if (layout_requested_) return;
    layout_requested_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (layout_requested_) relayout();
        },
        Qt::QueuedConnection);
}

void Surface::relayout() {
    layout_requested_ = false;
    overlay_->setGeometry(rect());
    if (!root_) return;
    root_->layout(layout::Limits::loose({float(width()), float(height())}));
    root_->place({});
    root_->snap({});
    // Requests raised while measuring and placing are answered by this very layout. Those raised
    // by the steps below stay pending and get a layout of their own.
    layout_requested_ = false;
    assign_shadow_hosts();
    if (PickMenu* menu = open_menu()) menu->refresh();  // its pick list may have moved
    update_lazy_rows();
}

// Repeats until a round finds no column it has not updated. If column A builds a row holding
// column B, the first round updates A, the second B, and the third finds nothing new. Each column
// is updated once per call, which keeps the rounds from repeating over the same ones.
void Surface::update_lazy_rows() {
    // Rows built now may hold lazy columns of their own, and rows dropped may take some along.
    std::vector<QPointer<LazyColumnWidget>> done;
    for (bool fresh = true; fresh;) {
        fresh = false;
        // A copy, since update_rows() can add to or remove from lazy_ through watch_lazy(). The
        // guarded pointers turn null for columns deleted on the way, so a new column at a reused
        // address is not mistaken for a finished one.
        const std::vector<QPointer<LazyColumnWidget>> now(lazy_.begin(), lazy_.end());
        for (const auto& lazy : now) {
            if (!lazy || std::find(done.begin(), done.end(), lazy) != done.end()) continue;
            done.push_back(lazy);
            lazy->update_rows();
            fresh = true;
        }
    }
}

void Surface::watch_lazy(LazyColumnWidget* widget, bool alive) {
    if (alive)
        lazy_.push_back(widget);
    else
        std::erase(lazy_, widget);
}

// Clears the raw pointers to a widget that is going away. shadow_hosts_ needs no such care, as its
// pointers are guarded.
void Surface::forget(NodeWidget* widget) {
    if (widget == root_) root_ = nullptr;
    shadowed_.erase(std::remove(shadowed_.begin(), shadowed_.end(), widget), shadowed_.end());
}

std::string Surface::focused_id() const {
    // The focus may sit in a plain Qt editor inside an element, so the walk goes up to the nearest
    // element. That one's id is the answer even when empty; ancestors further up are not asked.
    for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget())
        if (auto* node = dynamic_cast<NodeWidget*>(w)) return std::string(node->node().id.view());
    return {};
}

void Surface::keep(std::string_view id, const KeptState& state) {
    // Merges field by field: a later call with only a selection does not wipe an offset kept
    // before.
    KeptState& kept = kept_[std::string(id)];
    if (state.offset) kept.offset = state.offset;
    if (state.selection) kept.selection = state.selection;
}

std::optional<KeptState> Surface::take_kept(std::string_view id) {
    if (kept_.empty()) return std::nullopt;
    auto it = kept_.find(std::string(id));
    if (it == kept_.end()) return std::nullopt;
    KeptState state = std::move(it->second);
    // Removed once taken, so a second widget with the same id in the pass starts fresh.
    kept_.erase(it);
    return state;
}

void Surface::note_shadow(NodeWidget* widget, bool has_shadow) {
    auto it = std::find(shadowed_.begin(), shadowed_.end(), widget);
    if (has_shadow && it == shadowed_.end()) shadowed_.push_back(widget);
    if (!has_shadow && it != shadowed_.end()) shadowed_.erase(it);
    // Requested even if the list did not change, since the shadow itself may have, and with it the
    // ancestor that can hold it.
    request_layout();
}

// Starts over on each layout: the old hosts drop their guests and repaint, then every shadowed
// widget looks for a host again. Hosts can have been destroyed since the last time, hence the null
// test.
void Surface::assign_shadow_hosts() {
    for (const auto& host : shadow_hosts_)
        if (host) {
            host->shadow_guests().clear();
            host->update();
        }
    shadow_hosts_.clear();
    for (NodeWidget* guest : shadowed_) {
        const auto s = guest->shadow();
        if (!s) continue;
        const QRect reach =
            QRectF(QRectF(guest->rect()).marginsAdded(shadow_margins(s->second))).toAlignedRect();
        // The nearest ancestor the whole shadow fits in paints it, right after its own background.
        NodeWidget* host = root_;
        for (NodeWidget* a = guest->parent_node(); a; a = a->parent_node()) {
            // For a guest of 100 by 40 with margins of 8, the reach is 116 by 56 from (-8, -8).
            // Placed at (4, 10) in its parent it would begin at x = -4, so the parent is passed
            // over and the next ancestor tried. If none fits, the root paints what it can.
            if (a->rect().contains(QRect(guest->mapTo(a, reach.topLeft()), reach.size()))) {
                host = a;
                break;
            }
        }
        if (host && host != guest) {
            // Recorded with its first guest only, so a host appears once in the list.
            if (host->shadow_guests().empty()) shadow_hosts_.emplace_back(host);
            host->shadow_guests().push_back(guest);
            host->update();
        }
    }
}

NodeWidget* Surface::find_id(std::string_view id) const { return find_in(root_, id); }

bool Surface::focus_id(std::string_view id) {
    NodeWidget* w = find_id(id);
    if (!w || !w->focusable()) return false;
    w->take_focus();
    return true;
}

void Surface::focus_next() { move_focus(1); }
void Surface::focus_previous() { move_focus(-1); }

void Surface::move_focus(int step) {
    std::vector<NodeWidget*> order;
    for (NodeWidget* layer : key_layers()) collect_focusable(layer, order);
    if (order.empty()) return;
    const QWidget* focused = QApplication::focusWidget();
    auto it = std::find_if(order.begin(), order.end(), [&](NodeWidget* w) {
        // An element whose inner editor has the focus counts as focused.
        return focused && (w == focused || w->isAncestorOf(focused));
    });
    const int n = static_cast<int>(order.size());
    // Without a focused element, forward starts at the first and backward at the last: -1 + 1
    // gives 0, and 0 - 1 wraps round.
    const int at = it == order.end() ? (step > 0 ? -1 : 0) : static_cast<int>(it - order.begin());
    // The remainder of a negative number is negative in C++, so n is added before the second one.
    // With three elements, stepping back from 0 gives -1, then 2.
    order[static_cast<std::size_t>(((at + step) % n + n) % n)]->take_focus();
}

bool Surface::scroll_by(std::string_view id, float dx, float dy) {
    // An unknown id and an element of another kind both give null here, and so false, the same
    // answer as a panel already at its end.
    auto* s = dynamic_cast<ScrollableWidget*>(find_id(id));
    return s && s->scroll_by(dx, dy);
}

bool Surface::scroll_to(std::string_view id, float x, float y) {
    auto* s = dynamic_cast<ScrollableWidget*>(find_id(id));
    return s && s->scroll_to({x, y});
}

bool Surface::scroll_lines(std::string_view id, float lines) {
    auto* editor = dynamic_cast<InputWidget*>(find_id(id));
    return editor && editor->scroll_lines(lines);
}

void Surface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), to_qcolor(theme_->toolkit.background));
}

void Surface::resizeEvent(QResizeEvent*) {
    if (PickMenu* menu = open_menu()) menu->close_menu();
    // Laid out at once rather than queued, so the tree already fits the new size when the event
    // goes out.
    relayout();
    emit_event(event::WindowResized{float(width()), float(height())}, EventStatus::Ignored);
}

// Tests and records in one step. The address alone is not enough, as a later event can be built at
// the same one; type, time and position tell them apart.
bool Surface::already_routed(const QEvent* e, quint64 timestamp, QPointF global) {
    const Routed now{e, int(e->type()), timestamp, global};
    if (now == last_routed_) return true;
    last_routed_ = now;
    return false;
}

bool Surface::route_wheel(QWidget*, QWheelEvent* we) {
    if (already_routed(we, we->timestamp(), we->globalPosition())) return true;
    const bool lines = we->pixelDelta().isNull();
    // A wheel notch is 120 units in Qt. A turn of -120 becomes -1, and the sign flip below makes
    // it a move of one pixels_per_notch towards the end of the content.
    const QPointF delta = lines ? QPointF(we->angleDelta()) / 120.0 : QPointF(we->pixelDelta());
    // Shift turns the wheel sideways, for content that scrolls horizontally.
    const QPointF scroll =
        we->modifiers() & Qt::ShiftModifier ? QPointF(delta.y(), delta.x()) : delta;
    const QPoint pos = mapFromGlobal(we->globalPosition().toPoint());
    // Every turn is routed here, also one Qt hands an editor: an editor under the pointer
    // scrolls by the same step as a panel, and what it cannot scroll goes to the panels around.
    const float scale = lines ? pixels_per_notch : 1;
    const bool moved = pointer_->wheel(pos, float(-scroll.x()) * scale, float(-scroll.y()) * scale);
    // The application gets the delta as the device gave it, before the Shift swap and the scaling.
    emit_event(event::WheelScrolled{float(delta.x()), float(delta.y()), lines},
               moved ? EventStatus::Captured : EventStatus::Ignored);
    // Consumed even if nothing moved, or Qt would deliver the turn to the widget as well.
    return true;
}

bool Surface::eventFilter(QObject* watched, QEvent* e) {
    // Every event of the application passes here (paints of every widget too): the type test
    // comes before the cost of finding the widget's window.
    switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::Leave:
            break;
        default:
            return false;
    }
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != window() || !(w == this || isAncestorOf(w))) return false;
    if (PickMenu* menu = open_menu(); menu && menu->take(e)) return true;
    switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return keys_->filter(w, static_cast<QKeyEvent*>(e));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(e);
            if (pointer_->forwarding()) return false;  // the router's copy for an input's editor
            // An event an input did not use travels on to its parents: it was routed already.
            if (already_routed(me, me->timestamp(), me->globalPosition())) return true;
            return pointer_->filter(w, *me);
        }
        case QEvent::Wheel:
            return route_wheel(w, static_cast<QWheelEvent*>(e));
        case QEvent::Leave:
            // Leaving a child only means crossing to another part of the window; the pointer is
            // gone when the surface itself is left.
            if (w == this) pointer_->leave();
            return false;
        default:
            return false;
    }
}

}  // namespace varnolith::ui::qt
