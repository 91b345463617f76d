/*
 * Checks that a freed block is handed out again for a request of the same size class, and that
 * arrays too large for the classes still come aligned to 64 bytes.
 */
#include "ui/block_cache.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace varnolith::ui {
namespace {

using Alloc = detail::CachingAllocator<std::uint64_t, 64>;

TEST(CachingAllocator, ReusesBlocksOfTheSameSizeClassAndKeepsTheAlignment) {
    struct Case {
        const char* name;
        std::size_t n;
        std::size_t same_class;  // another count served by the same block, or 0
    };
    // The pairs share a block because counts round up to a common class: 9 and 16, 17 and 32,
    // 40000 and 65536.
    for (const Case& c : {Case{"one", 1, 0}, Case{"eight", 8, 0}, Case{"nine", 9, 16},
                          Case{"seventeen", 17, 32}, Case{"largest_class", 65536, 40000}}) {
        SCOPED_TRACE(c.name);
        Alloc alloc;
        std::uint64_t* p = alloc.allocate(c.n);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 64, 0u);
        std::fill(p, p + c.n, 7u);
        alloc.deallocate(p, c.n);
        const std::size_t again = c.same_class ? c.same_class : c.n;
        std::uint64_t* q = alloc.allocate(again);
        EXPECT_EQ(q, p);  // the block just freed, large enough for `again` elements
        // Writes past the count first asked for, 16 elements after 9, so the block must have been
        // sized for its class.
        std::fill(q, q + again, 9u);
        alloc.deallocate(q, again);
    }
}

TEST(CachingAllocator, ArraysBeyondTheLargestClassComeFromTheHeap) {
    Alloc alloc;
    // One element more than the largest class holds.
    std::uint64_t* p = alloc.allocate(65537);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 64, 0u);
    std::fill(p, p + 65537, 1u);
    alloc.deallocate(p, 65537);
}

}  // namespace
}  // namespace varnolith::ui
