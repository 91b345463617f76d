#pragma once

// Walks a new element tree along the live widgets: the same kind (and key) at the same place is
// updated in place, so focus, cursor, selection, scroll offsets and hover survive; anything else
// is replaced. Keyed children are matched by key, the others by position.

#include "ui/node.hpp"

class QWidget;

namespace varnolith::ui::qt {

class NodeWidget;
class Surface;

// Returns the widget now showing `next`: `live` itself or its replacement (`live` is then deleted).
// When `live` already shows a subtree equal to `next`, it is left untouched and `next` is pointed
// at the nodes `live` shows, so the fresh copy is dropped at once and the tree keeps one copy.
NodeWidget* reconcile(Surface& surface, QWidget* parent, NodeWidget* live, NodePtr& next);

// Brings the children of `owner` in line with `owner.child_nodes()`.
void reconcile_children(Surface& surface, NodeWidget& owner);

NodeWidget* create_widget(Surface& surface, QWidget* parent, Kind kind);

}  // namespace varnolith::ui::qt
