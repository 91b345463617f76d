#pragma once

// Nodes are allocated through the per-thread block cache: each pass builds a whole tree of them.

#include <memory>

#include "ui/block_cache.hpp"
#include "ui/node.hpp"

namespace varnolith::ui {

inline NodePtr make_node() { return std::allocate_shared<Node>(detail::CachingAllocator<Node>{}); }
inline NodePtr make_node(const Node& copy) {
    return std::allocate_shared<Node>(detail::CachingAllocator<Node>{}, copy);
}

}  // namespace varnolith::ui
