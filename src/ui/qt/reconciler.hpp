#pragma once

// Walks a new element tree along the live widgets: the same kind (and key) at the same place is
// updated in place, so focus, cursor, selection, scroll offsets and hover survive; anything else
// is replaced. Keyed children are matched by key, the others by position; a keyed child whose key
// has no widget takes, in place, the widget of one that has gone, when the user left nothing in it.

#include <cstddef>
#include <vector>

#include "ui/node.hpp"

class QWidget;

namespace varnolith::ui::qt {

class NodeWidget;
class Surface;

// Returns the widget now showing `next`: `live` itself or its replacement (`live` is then deleted).
// When `live` already shows a subtree equal to `next`, it is left untouched and `next` is pointed
// at the nodes `live` shows, so the fresh copy is dropped at once and the tree keeps one copy.
NodeWidget* reconcile(Surface& surface, QWidget* parent, NodeWidget* live, NodePtr& next);

// A new widget showing `next`, shown.
NodeWidget* build_widget(Surface& surface, QWidget* parent, NodePtr& next);

// Rows that have gone lend their widgets to new rows: updating a tree of widgets in place costs a
// fraction of dropping it and building another. Takes from `spares`, at `from` or after, the
// first widget of `kind` in which the user left nothing (hover, a press, focus, a scroll offset);
// null when none is left.
NodeWidget* take_spare(std::vector<NodeWidget*>& spares, std::size_t& from, Kind kind);
// Shows `next` in `spare`, a live widget of the same kind, in place whatever its key was.
NodeWidget* reuse(Surface& surface, NodeWidget& spare, NodePtr& next);

// Brings the children of `owner` in line with `owner.child_nodes()`.
void reconcile_children(Surface& surface, NodeWidget& owner);

NodeWidget* create_widget(Surface& surface, QWidget* parent, Kind kind);

}  // namespace varnolith::ui::qt
