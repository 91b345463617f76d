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
// `was` is the node `live` showed last pass, when known; an equal subtree is left untouched.
NodeWidget* reconcile(Surface& surface, QWidget* parent, NodeWidget* live, const NodePtr& next,
                      const Node* was = nullptr);

// Brings the children of `owner` in line with `owner.child_nodes()`; `prev` is the owner's node of
// the last pass, if it had one.
void reconcile_children(Surface& surface, NodeWidget& owner, const Node* prev);

NodeWidget* create_widget(Surface& surface, QWidget* parent, Kind kind);

}  // namespace varnolith::ui::qt
