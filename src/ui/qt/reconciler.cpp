#include "ui/qt/reconciler.hpp"

#include <QApplication>

#include <algorithm>
#include <cassert>
#include <unordered_map>
#include <utility>

#include "ui/qt/node_widget.hpp"
#include "ui/qt/scrollable_widget.hpp"
#include "ui/qt/surface.hpp"
#include "ui/same_subtree.hpp"

namespace varnolith::ui::qt {
namespace {

// A long list is compared row by row against widgets and nodes long out of cache: asking for
// the rows a little ahead overlaps their misses. Widgets first, their nodes once the widget is in.
void prefetch_ahead(const std::vector<NodeWidget*>& kids, const NodeList& next, std::size_t i) {
    constexpr std::size_t widgets_ahead = 8, nodes_ahead = 4;
    if (i + widgets_ahead < kids.size()) __builtin_prefetch(&kids[i + widgets_ahead]->node_ptr());
    if (i + nodes_ahead < kids.size()) {
        Node::prefetch_node(kids[i + nodes_ahead]->node_ptr().get());
        Node::prefetch_node(next[i + nodes_ahead].get());
    }
}

// Whether the user left something in the widget's subtree that must not pass to another row.
bool holds_user_state(const NodeWidget& widget) {
    if (widget.hovered() || widget.pressed()) return true;
    if (const auto* s = dynamic_cast<const ScrollableWidget*>(&widget);
        s && !(s->offset() == Point{}))
        return true;
    const QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == &widget || widget.isAncestorOf(focus))) return true;
    return std::any_of(widget.kids().begin(), widget.kids().end(),
                       [](const NodeWidget* kid) { return holds_user_state(*kid); });
}

// Keyed rows that found no widget of their key take, in order, the widgets of rows that have
// gone.
void take_spares(std::vector<NodeWidget*>& old, const NodeList& next,
                 std::vector<NodeWidget*>& kids) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < next.size(); ++i)
        if (!kids[i] && !next[i]->key.empty())
            if (!(kids[i] = take_spare(old, from, next[i]->kind))) return;
}

// A subtree about to be replaced hands over what the user left in it, before its replacement
// is built and can take it back.
void hand_over_all(const NodeWidget& widget) {
    widget.hand_over();
    for (const NodeWidget* kid : widget.kids()) hand_over_all(*kid);
}

}  // namespace

NodeWidget* take_spare(std::vector<NodeWidget*>& spares, std::size_t& from, Kind kind) {
    for (; from < spares.size(); ++from) {
        NodeWidget* w = spares[from];
        if (w && w->kind() == kind && !holds_user_state(*w)) {
            spares[from++] = nullptr;
            return w;
        }
    }
    return nullptr;
}

NodeWidget* build_widget(Surface& surface, QWidget* parent, NodePtr& next) {
    NodeWidget* fresh = create_widget(surface, parent, next->kind);
    fresh->apply(next);
    reconcile_children(surface, *fresh);
    fresh->show();
    return fresh;
}

NodeWidget* reuse(Surface& surface, NodeWidget& spare, NodePtr& next) {
    assert(spare.kind() == next->kind);
    if (spare.node_ptr() == next) return &spare;  // the same node as last pass: nothing changed
    // Decided on the nodes alone: a large list touches only the widgets of the rows that
    // changed. The tree keeps the shown subtree, so dropping it later does not walk it again.
    if (same_subtree(spare.node(), *next)) {
        surface.discard(std::exchange(next, spare.node_ptr()));
        return &spare;
    }
    spare.apply(next);
    reconcile_children(surface, spare);
    return &spare;
}

NodeWidget* reconcile(Surface& surface, QWidget* parent, NodeWidget* live, NodePtr& next) {
    if (live && live->kind() == next->kind &&
        ((!live->keyed() && next->key.empty()) || live->node().key == next->key))
        return reuse(surface, *live, next);
    if (live) hand_over_all(*live);
    NodeWidget* fresh = build_widget(surface, parent, next);
    if (NodeWidget* p = fresh->parent_node()) p->mark_layout_dirty();
    delete live;
    return fresh;
}

void reconcile_children(Surface& surface, NodeWidget& owner) {
    NodeList& next = owner.child_nodes();
    std::vector<NodeWidget*>& kids = owner.kids();
    // The common case, children by position with none keyed, needs no bookkeeping.
    if (kids.size() == next.size() &&
        std::none_of(next.begin(), next.end(), [](const NodePtr& n) { return !n->key.empty(); })) {
        bool changed = false;
        for (std::size_t i = 0; i < next.size(); ++i) {
            prefetch_ahead(kids, next, i);
            NodeWidget* before = kids[i];
            kids[i] = reconcile(surface, owner.child_parent(i), before, next[i]);
            changed |= kids[i] != before;
        }
        if (changed && owner.kind() == Kind::Stack)
            for (NodeWidget* kid : kids) kid->raise();
        return;
    }
    std::vector<NodeWidget*> old = std::move(kids);
    kids.assign(next.size(), nullptr);

    bool keyed = false;
    for (const auto& n : next) keyed |= !n->key.empty();
    if (keyed) {
        // Rows keyed by item id keep their widgets when others are inserted or removed.
        std::unordered_map<std::string_view, std::size_t> by_key;
        for (std::size_t i = 0; i < old.size(); ++i)
            if (!old[i]->node().key.empty()) by_key.emplace(old[i]->node().key, i);
        for (std::size_t i = 0; i < next.size(); ++i) {
            std::size_t from = i;
            if (!next[i]->key.empty()) {
                auto hit = by_key.find(next[i]->key);
                if (hit == by_key.end()) continue;
                from = hit->second;
            } else if (i >= old.size() || !old[i]->node().key.empty()) {
                continue;
            }
            if (old[from] && old[from]->kind() == next[i]->kind) std::swap(kids[i], old[from]);
        }
        take_spares(old, next, kids);
    } else {
        for (std::size_t i = 0; i < std::min(old.size(), next.size()); ++i)
            std::swap(kids[i], old[i]);
    }

    for (const NodeWidget* gone : old)
        if (gone) hand_over_all(*gone);
    bool changed = old.size() != next.size();
    for (std::size_t i = 0; i < next.size(); ++i) {
        NodeWidget* before = kids[i];
        const bool spare = before && before->keyed() && !next[i]->key.empty() &&
                           before->node().key != next[i]->key;
        kids[i] = spare ? reuse(surface, *before, next[i])
                        : reconcile(surface, owner.child_parent(i), before, next[i]);
        changed |= kids[i] != before || spare;
    }
    for (NodeWidget* gone : old) delete gone;
    if (changed) {
        // Later layers of a stack are drawn above earlier ones; rows and columns never overlap.
        if (owner.kind() == Kind::Stack)
            for (NodeWidget* kid : kids) kid->raise();
        owner.mark_layout_dirty();
    }
}

}  // namespace varnolith::ui::qt
