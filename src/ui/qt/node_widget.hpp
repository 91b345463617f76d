#pragma once

// The live widget of one element. It keeps the node of the last pass, lays itself out with the
// shared flex rules (cached until its layout props change) and answers the pointer router.

#include <QPointer>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

#include "ui/layout/flex.hpp"
#include "ui/node.hpp"

namespace varnolith::ui::qt {

class Surface;

class NodeWidget : public QWidget, public layout::Item {
public:
    NodeWidget(Surface& surface, QWidget* parent);
    ~NodeWidget() override;

    Kind kind() const { return kind_; }
    bool keyed() const { return keyed_; }
    const Node& node() const { return *node_; }
    const NodePtr& node_ptr() const { return node_; }
    std::vector<NodeWidget*>& kids() { return kids_; }
    const std::vector<NodeWidget*>& kids() const { return kids_; }
    NodeWidget* parent_node() const;

    // Takes the props of the new pass. Layout is invalidated only when layout props changed.
    void apply(NodePtr next);
    void mark_layout_dirty();

    Length width_length() const override { return node_->width; }
    Length height_length() const override { return node_->height; }
    Size layout(const layout::Limits& limits) override;
    // Keeps the place in the parent; the geometry follows in `snap`, once the parent's own place
    // in the window is known.
    void place(Point position) override;
    Size laid_out_size() const { return size_; }
    // Computed once until the layout props below change.
    float min_width() override;
    float word_min_width() override;
    // What a button keeps for this content: a label's whole line, not only its widest word.
    virtual float label_width() { return min_width(); }

    // Sets the pixel geometry of this widget and of those below it from their float places: each
    // edge is rounded where it lies in the window (see pixel_edges.hpp). `parent_phase` is how far
    // the parent's float top-left lies from its pixel one. Subtrees whose places did not change
    // keep their geometry untouched.
    void snap(QPointF parent_phase);
    // Snaps the kids placed anew since this widget's last snap: after a layout pass, and after
    // placing them outside one (a scroll, rows built late).
    void snap_kids();
    // Whether the widget got its geometry from a layout yet.
    bool snapped() const { return snapped_.width >= 0; }

    // The live children and the Qt parent each of them lives in (a tooltip's tip lives above all).
    virtual QWidget* child_parent(std::size_t index) {
        (void)index;
        return this;
    }
    // The element children to reconcile; responsive content builds its own. The reconciler may
    // point an entry at an equal subtree the widgets already show.
    virtual NodeList& child_nodes() { return node_->children; }
    // Offset of the children inside this widget (scrolled content), for hit testing.
    virtual QPoint child_offset() const { return {}; }

    // Pointer routing.
    virtual bool handles_press() const { return false; }
    // Whether a press at `local` is this widget's (a scroll bar takes only presses on itself).
    virtual bool takes_press_at(QPointF local) const {
        (void)local;
        return handles_press();
    }
    // A part drawn over the children at `local` (a scroll bar): the pointer stops here.
    virtual bool covers_children_at(QPointF local) const {
        (void)local;
        return false;
    }
    // While dragging, pointer moves reach the widget wherever the pointer is.
    virtual bool follows_drag() const { return false; }
    virtual bool handles_release() const { return false; }
    // Draws something at its place, so a layer holding it stops the pointer there.
    virtual bool draws() const { return false; }
    virtual void press(QPointF) {}
    virtual void release(QPointF, bool over) { (void)over; }
    virtual void enter() {}
    virtual void exit() {}
    virtual void move(QPointF) {}
    // A wheel turn of (dx, dy) pixels over the widget; true when it used it (a terminal).
    virtual bool take_wheel(float dx, float dy) {
        (void)dx, (void)dy;
        return false;
    }
    virtual Qt::CursorShape cursor() const { return Qt::ArrowCursor; }
    // The Qt editor a press this widget captures goes on to (text inputs and editors), if any.
    virtual QWidget* native_target() { return nullptr; }
    virtual bool focusable() const { return false; }
    // Hands what the user left in the widget to the surface, kept by its id for a widget built
    // in its place (before this one is dropped).
    virtual void hand_over() const {}
    virtual void take_focus() {}
    bool hovered() const { return hovered_; }
    bool pressed() const { return pressed_; }
    void set_hovered(bool on);
    void set_pressed(bool on);

    // A widget whose look has a shadow lets an ancestor large enough paint it.
    virtual std::optional<std::pair<Radius, Shadow>> shadow() const { return std::nullopt; }
    std::vector<QPointer<NodeWidget>>& shadow_guests() { return shadow_guests_; }
    // The text colour this widget gives the texts inside it, if it sets one.
    virtual std::optional<Color> text_color() const { return std::nullopt; }
    // The colour it fills its box with in its current status, if any: what its texts stand on.
    virtual std::optional<Color> fill() const { return std::nullopt; }

protected:
    virtual Size measure(const layout::Limits& limits) = 0;
    // The least width of the kind; a fixed width is its own.
    virtual float measure_min_width() {
        return node_->width.kind() == Length::Kind::Fixed ? node_->width.value() : 0;
    }
    virtual float measure_word_min_width() { return min_width(); }
    // Props of the kind that change the widget's size (the common ones are compared here).
    virtual bool layout_changed(const Node& prev, const Node& next) const {
        (void)prev, (void)next;
        return false;
    }
    // Called after `node_` became the new node; `prev` is null on the first pass.
    virtual void on_apply(const Node* prev) { (void)prev; }
    void paint_shadow_guests(QPainter& painter);
    void paintEvent(QPaintEvent*) override;

    Surface& surface_;
    NodePtr node_;

private:
    std::vector<NodeWidget*> kids_;
    std::vector<QPointer<NodeWidget>> shadow_guests_;
    Kind kind_ = Kind::Space;
    bool keyed_ = false;
    bool kids_keep_sizes();

    // Whether the layout must be redone: for the widget itself (its props or kids changed), or
    // only for the kids listed in `dirty_kids_`.
    bool layout_dirty_ = true;
    bool self_dirty_ = true;
    std::vector<NodeWidget*> dirty_kids_;
    bool hovered_ = false, pressed_ = false;
    layout::Limits last_limits_{};
    Size size_{};
    float min_width_ = -1, word_min_width_ = -1;  // not measured

    // The parent's phase plus the place in it, and the size, the geometry was last set from.
    struct Snapped {
        double x = 0, y = 0;
        float width = -1, height = -1;  // never snapped
        bool operator==(const Snapped&) const = default;
    };
    Point pos_{};
    Snapped snapped_{};
    QPointF phase() const;
    // Kids placed anew, or with such kids below them, since the last snap: a long list whose one
    // row changed snaps that row alone.
    std::vector<NodeWidget*> moved_kids_;
    bool in_moved_ = false;  // listed in the parent's `moved_kids_`
    void clear_moved_kids();
};

layout::BoxProps box_props(const Node& node);

}  // namespace varnolith::ui::qt
