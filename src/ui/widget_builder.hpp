#pragma once

// The setters every element kind shares. Builders are values: setters chain on temporaries
// (`button(...).padding(8).style(...)`) and move the node on.

#include <memory>
#include <string>
#include <utility>

#include "ui/digest.hpp"
#include "ui/node.hpp"
#include "ui/node_pool.hpp"

namespace varnolith::ui {

template <class M>
class Element;

namespace detail {
// A child is finished when a parent takes it: its digest is taken then, while its nodes are still
// in cache, rather than by a later walk over the whole tree.
inline NodePtr adopt(NodePtr child) {
    subtree_digest(*child);
    return child;
}
}  // namespace detail

template <class Derived>
class WidgetBuilder {
public:
    using Self = Derived;
    explicit WidgetBuilder(Kind kind) : node_(make_node()) { node_->kind = kind; }

#define VARNOLITH_UI_SETTER(name, Type, body)   \
    Self& name(Type value)& {                   \
        [[maybe_unused]] Node& n = this->mut(); \
        body;                                   \
        return static_cast<Self&>(*this);       \
    }                                           \
    Self&& name(Type value)&& { return std::move(this->name(std::move(value))); }

    VARNOLITH_UI_SETTER(width, Length, n.width = value)
    VARNOLITH_UI_SETTER(height, Length, n.height = value)
    VARNOLITH_UI_SETTER(padding, Padding, n.padding = value)
    VARNOLITH_UI_SETTER(max_width, float, n.max_width = value)
    VARNOLITH_UI_SETTER(max_height, float, n.max_height = value)
    VARNOLITH_UI_SETTER(align_x, Alignment, n.align_x = value)
    VARNOLITH_UI_SETTER(align_y, Alignment, n.align_y = value)
    VARNOLITH_UI_SETTER(clip, bool, n.clip = value)
    VARNOLITH_UI_SETTER(key, std::string, n.key = std::move(value))
    VARNOLITH_UI_SETTER(id, std::string, n.id = std::move(value))

    const Node& node() const { return *node_; }
    NodePtr take() && { return std::move(node_); }
    NodePtr share() const { return node_; }

protected:
    // Copy on write: a builder that was copied must not change the copy's node.
    Node& mut() {
        if (node_.use_count() > 1) node_ = make_node(*node_);
        node_->digest = 0;  // the node is changing: a digest taken of it no longer holds
        return *node_;
    }
    template <class P>
    P& props() {
        return mut().template get<P>();
    }

private:
    NodePtr node_;
};

// Kinds that hold no message convert to an element of any message type.
template <class Derived>
class UntypedBuilder : public WidgetBuilder<Derived> {
public:
    using WidgetBuilder<Derived>::WidgetBuilder;
    using message_type = void;
};

// Kinds that hold messages or children of message type M.
template <class Derived, class M>
class TypedBuilder : public WidgetBuilder<Derived> {
public:
    using WidgetBuilder<Derived>::WidgetBuilder;
    using message_type = M;
};

}  // namespace varnolith::ui
