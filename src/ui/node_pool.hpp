#pragma once

// Nodes are allocated through the per-thread block cache: each pass builds a whole tree of them.

#include <memory>

#include "ui/block_cache.hpp"
#include "ui/node.hpp"

namespace varnolith::ui {

// Node blocks start on a cache line: a node and its reference count take exactly three.
using NodeAllocator = detail::CachingAllocator<Node, 64>;
static_assert(sizeof(Node) <= 176, "a node and its 16-byte reference count fit three cache lines");

inline NodePtr make_node() { return std::allocate_shared<Node>(NodeAllocator{}); }
inline NodePtr make_node(const Node& copy) {
    return std::allocate_shared<Node>(NodeAllocator{}, copy);
}

}  // namespace varnolith::ui
