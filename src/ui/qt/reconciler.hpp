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

// Shows `next` in `spare`, a live widget of the same kind, in place whatever its key was: a row
// that has gone makes way for a new one at a fraction of the cost of new widgets.
NodeWidget* reuse(Surface& surface, NodeWidget& spare, NodePtr& next);
// Whether the user left something in the widget's subtree (hover, a press, focus, a scroll
// offset) that must not pass to another row.
bool holds_user_state(const NodeWidget& widget);

// Brings the children of `owner` in line with `owner.child_nodes()`.
void reconcile_children(Surface& surface, NodeWidget& owner);

NodeWidget* create_widget(Surface& surface, QWidget* parent, Kind kind);

}  // namespace varnolith::ui::qt
