#pragma once

// Where the block caches get their blocks. Small blocks are carved from 2 MiB chunks that the
// kernel may back with huge pages: a tree of tens of thousands of nodes then spans a handful of
// page-table entries instead of thousands. Larger blocks come from the heap.

#include <cstddef>

namespace varnolith::ui::detail {

inline constexpr std::size_t largest_carved_block = 1024;

// A block of `bytes` aligned to `align` (at most 64 for carved blocks).
void* new_block(std::size_t bytes, std::size_t align);
// Gives back a block from `new_block` with the same size and alignment, from any thread.
void free_block(void* block, std::size_t bytes, std::size_t align);

}  // namespace varnolith::ui::detail
