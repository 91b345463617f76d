#pragma once

// The window content: holds the live widget tree, reconciles each new element tree into it, lays
// it out for the window size, paints the theme background and routes pointer and keys.

#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/event.hpp"
#include "ui/node.hpp"
#include "ui/theme/theme.hpp"

class QKeyEvent;
class QWheelEvent;

namespace varnolith::ui::qt {

class LazyColumnWidget;
class NodeWidget;
class PickMenu;
class PointerRouter;
class KeyRouter;

// What the user left in a widget with an id. A widget built again with that id in the same pass
// takes it back, so a subtree the view rebuilt keeps its scroll offsets, cursors and selections.
struct KeptState {
    std::optional<Point> offset{};  // a scrollable's
    // A text input's selection as anchor and cursor, in the editor's own (UTF-16) positions.
    std::optional<std::pair<int, int>> selection{};
};

class Surface : public QWidget {
public:
    explicit Surface(QWidget* parent = nullptr);
    ~Surface() override;

    void set_theme(const Theme& theme);
    const Theme& theme() const { return *theme_; }

    // Reconciles `root` into the live tree and lays it out again where needed.
    void show_view(NodePtr root);
    NodeWidget* root() const { return root_; }

    // Where widgets send their messages and where window and input events go.
    void set_publish(std::function<void(const AnyMessage&)> publish) {
        publish_ = std::move(publish);
    }
    void set_event_sink(std::function<void(const Event&, EventStatus)> sink) {
        event_sink_ = std::move(sink);
    }
    // Offers a key that a focused terminal would take to the application first: true when the
    // application used it (one of its own shortcuts).
    void set_key_offer(std::function<bool(const Event&)> offer) { key_offer_ = std::move(offer); }
    bool offer_key(const Event& event) const { return key_offer_ && key_offer_(event); }
    void publish(const AnyMessage& message) const;
    void emit_event(const Event& event, EventStatus status) const;
    // An input reports whether it used a key press.
    void report_key(const QKeyEvent* e, bool used) const;

    // Widget operations addressed by tasks.
    // Tab order runs over the layers that take keys only.
    void focus_next();
    void focus_previous();
    // The layers of the root stack that take keys: the topmost one that covers the window with
    // a backdrop, and those above it; all of them when none does.
    std::vector<NodeWidget*> key_layers() const;
    bool focus_id(std::string_view id);
    bool scroll_by(std::string_view id, float dx, float dy);
    // Scrolls to the offset (x, y) from the content's top-left, within bounds.
    bool scroll_to(std::string_view id, float x, float y);
    // Scrolls a multi-line editor's view by whole lines.
    bool scroll_lines(std::string_view id, float lines);
    NodeWidget* find_id(std::string_view id) const;

    void request_layout();
    void relayout();
    // Lazy columns build the rows near what is seen now; after every layout and scroll.
    void update_lazy_rows();
    void watch_lazy(LazyColumnWidget* widget, bool alive);
    // Floating content (tooltips, open menus) above the tree.
    QWidget* overlay() const { return overlay_; }
    // The open menu of a pick list takes the pointer and the keys before the widgets; one at a
    // time, so showing one closes another.
    void show_menu(PickMenu* menu);
    PickMenu* open_menu() const;

    void forget(NodeWidget* widget);
    // A widget with an id that goes hands over what the user left in it; one built with that
    // id takes it (once).
    void keep(std::string_view id, const KeptState& state);
    std::optional<KeptState> take_kept(std::string_view id);
    // The id of the element that has the keyboard focus; empty when it has none or no id.
    std::string focused_id() const;
    // A subtree of the new pass the widgets need not keep (they show an equal one): released
    // together with the others at the end of the pass.
    void discard(NodePtr subtree) { discarded_.push_back(std::move(subtree)); }
    // Widgets with a shadow get it painted by an ancestor large enough to hold it.
    void note_shadow(NodeWidget* widget, bool has_shadow);
    PointerRouter& pointer() { return *pointer_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }  // Tab reaches the key filter

private:
    void assign_shadow_hosts();
    void move_focus(int step);
    bool in_key_layers(const QWidget* w) const;
    // A layer came over the focused widget: it loses the keys, as it lost the pointer.
    void drop_covered_focus();

    const Theme* theme_ = &Theme::light();
    NodeWidget* root_ = nullptr;
    QWidget* overlay_ = nullptr;
    QPointer<PickMenu> menu_;
    std::unique_ptr<PointerRouter> pointer_;
    std::unique_ptr<KeyRouter> keys_;
    std::function<void(const AnyMessage&)> publish_;
    std::function<void(const Event&, EventStatus)> event_sink_;
    std::function<bool(const Event&)> key_offer_;
    bool layout_requested_ = false;
    NodeList discarded_;
    // Kept until the end of the pass the widgets went in (lazy rows drop theirs between passes).
    std::unordered_map<std::string, KeptState> kept_;
    std::vector<NodeWidget*> shadowed_;
    std::vector<LazyColumnWidget*> lazy_;
    std::vector<QPointer<NodeWidget>> shadow_hosts_;
    // The last pointer event routed, to tell an event passed on to a parent from a new one.
    struct Routed {
        const QEvent* event = nullptr;
        int type = 0;
        quint64 timestamp = 0;
        QPointF global;
        bool operator==(const Routed&) const = default;
    };
    Routed last_routed_{};
    bool already_routed(const QEvent* e, quint64 timestamp, QPointF global);
    // Scrolls what is under the pointer; true when the event was handled here.
    bool route_wheel(QWidget* target, QWheelEvent* we);
};

}  // namespace varnolith::ui::qt
