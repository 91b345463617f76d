#include "ui/block_cache.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "ui/block_memory.hpp"

namespace varnolith::ui {
namespace {

using Alloc = detail::CachingAllocator<std::uint64_t, 64>;

TEST(CachingAllocator, ReusesBlocksOfTheSameSizeClassAndKeepsTheAlignment) {
    struct Case {
        const char* name;
        std::size_t n;
        std::size_t same_class;  // another count served by the same block, or 0
    };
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
        std::fill(q, q + again, 9u);
        alloc.deallocate(q, again);
    }
}

TEST(CachingAllocator, ArraysBeyondTheLargestClassComeFromTheHeap) {
    Alloc alloc;
    std::uint64_t* p = alloc.allocate(65537);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 64, 0u);
    std::fill(p, p + 65537, 1u);
    alloc.deallocate(p, 65537);
}

// Small blocks are carved from shared chunks: they must not overlap, must keep their alignment
// across chunk boundaries, and a chunk must outlive the thread that carved it while any of its
// blocks is still in use.
TEST(BlockMemory, CarvedBlocksAreDistinctAlignedAndOutliveTheirThread) {
    constexpr std::size_t size = 192, count = 3 * (std::size_t{2} << 20) / size;  // 3+ chunks
    std::vector<void*> blocks;
    std::thread([&] {
        for (std::size_t i = 0; i < count; ++i) {
            void* b = detail::new_block(size, 64);
            std::memset(b, int(i % 251), size);
            blocks.push_back(b);
        }
    }).join();  // the carving thread is gone; its chunks must not be
    std::set<char*> starts;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        char* b = static_cast<char*>(blocks[i]);
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(b) % 64, 0u);
        ASSERT_EQ(b[0], char(i % 251));
        ASSERT_EQ(b[size - 1], char(i % 251));
        starts.insert(b);
    }
    ASSERT_EQ(starts.size(), count);
    for (auto it = starts.begin(); std::next(it) != starts.end(); ++it)
        ASSERT_GE(*std::next(it) - *it, std::ptrdiff_t(size));  // no two overlap
    for (void* b : blocks) detail::free_block(b, size, 64);
}

TEST(BlockMemory, LargeBlocksComeFromTheHeap) {
    const std::size_t size = detail::largest_carved_block * 4;
    void* b = detail::new_block(size, 64);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % 64, 0u);
    std::memset(b, 1, size);
    detail::free_block(b, size, 64);
}

}  // namespace
}  // namespace varnolith::ui
