/*
 * Holds the single instantiation of Node's defaulted copy and move members.
 */
#include "ui/node.hpp"

namespace varnolith::ui {

Node::Node(const Node&) = default;
Node::Node(Node&&) noexcept = default;
Node& Node::operator=(const Node&) = default;
Node& Node::operator=(Node&&) noexcept = default;

}  // namespace varnolith::ui
