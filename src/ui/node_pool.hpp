#pragma once

// Nodes are allocated through the per-thread block cache: each pass builds a whole tree of them.

#include <new>

#include "ui/block_cache.hpp"
#include "ui/node.hpp"

namespace varnolith::ui {

inline NodePtr make_node() { return NodePtr::adopt(::new (NodeAllocator().allocate(1)) Node()); }
inline NodePtr make_node(const Node& copy) {
    Node* block = NodeAllocator().allocate(1);
    try {
        return NodePtr::adopt(::new (block) Node(copy));
    } catch (...) {
        NodeAllocator().deallocate(block, 1);
        throw;
    }
}

}  // namespace varnolith::ui
