#pragma once

// Every pass builds a fresh element tree and drops the one before: tens of thousands of nodes,
// child lists and messages of a few sizes. Their blocks are kept in a per-thread cache and reused
// last-freed-first while still warm, instead of going back and forth through the general heap.

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace varnolith::ui::detail {

inline void* new_block(std::size_t bytes, std::size_t align) {
    return ::operator new (bytes, std::align_val_t{align});
}
// The unsized form: clang only offers sized deallocation with -fsized-deallocation.
inline void free_block(void* block, std::size_t /*bytes*/, std::size_t align) {
    ::operator delete (block, std::align_val_t{align});
}

// Set when this thread's caches are gone (thread exit): blocks are then taken and given back
// directly.
inline thread_local bool block_caches_gone = false;

// Freed blocks of one size. Per thread, so no lock; a block freed on another thread joins that
// thread's cache, which is fine for plain memory. The free blocks are listed in an array rather
// than linked through themselves: taking one then reads the array, not the block, so the blocks
// of a large tree (long out of cache) are not visited one dependent miss after another.
class BlockCache {
public:
    explicit BlockCache(std::size_t size, std::size_t align = __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        : size_((size + align - 1) / align * align), align_(align) {}
    BlockCache(const BlockCache&) = delete;
    BlockCache& operator=(const BlockCache&) = delete;
    ~BlockCache() {
        block_caches_gone = true;
        for (void* block : free_) release(block);
    }

    void* take() {
        if (free_.empty()) return new_block(size_, align_);
        void* block = free_.back();
        free_.pop_back();
        return block;
    }
    void give(void* block) {
        if (free_.size() >= limit_) {
            release(block);
            return;
        }
        try {
            free_.push_back(block);
        } catch (const std::bad_alloc&) {
            release(block);  // no room to list it: freeing must not fail
        }
    }

private:
    void release(void* block) const { free_block(block, size_, align_); }
    // Up to 16 MiB per size, enough for the largest trees views build; beyond it blocks go back
    // to the heap.
    std::size_t size_;
    std::size_t align_;
    std::size_t limit_ = std::max<std::size_t>(64, (std::size_t{16} << 20) / size_);
    std::vector<void*> free_;
};

// Arrays of up to 8 elements come from the cache of their exact size; longer ones (a list's
// growing child vector, layout scratch) from the cache of the next power of two, up to 64Ki
// elements; anything longer from the heap. `Align` (a power of two) aligns the cached blocks,
// so that a node block starts on a cache line.
template <class T, std::size_t Align = __STDCPP_DEFAULT_NEW_ALIGNMENT__>
struct CachingAllocator {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = CachingAllocator<U, Align>;
    };

    CachingAllocator() = default;
    template <class U>
    CachingAllocator(const CachingAllocator<U, Align>&) {}  // NOLINT: rebinding

    T* allocate(std::size_t n) {
        const std::size_t b = bucket(n);
        if (b == none)
            return static_cast<T*>(::operator new (n * sizeof(T), std::align_val_t{Align}));
        // Every block of a class has the class's full size, wherever it came from: one allocated
        // while this thread's caches are gone may be freed into another thread's cache.
        if (block_caches_gone) return static_cast<T*>(new_block(block_bytes(b), Align));
        return static_cast<T*>(cache(b).take());
    }
    void deallocate(T* p, std::size_t n) {
        const std::size_t b = bucket(n);
        if (b == none)
            ::operator delete (p, std::align_val_t{Align});
        else if (block_caches_gone)
            free_block(p, block_bytes(b), Align);  // a cached block may hold more than n
        else
            cache(b).give(p);
    }
    friend bool operator==(CachingAllocator, CachingAllocator) { return true; }

private:
    static_assert(alignof(T) <= Align && (Align & (Align - 1)) == 0);
    static constexpr std::size_t exact = 8, largest_shift = 16;
    static constexpr std::size_t buckets = exact + (largest_shift - 3), none = buckets;
    static constexpr std::size_t element = sizeof(T) < sizeof(void*) ? sizeof(void*) : sizeof(T);

    // Buckets 0..7 hold 1..8 elements; bucket 8 + k holds 2^(k+4) elements.
    static constexpr std::size_t bucket(std::size_t n) {
        if (n == 0) return none;
        if (n <= exact) return n - 1;
        std::size_t shift = 4;
        while ((std::size_t{1} << shift) < n) ++shift;
        return shift > largest_shift ? none : exact + shift - 4;
    }
    static constexpr std::size_t capacity(std::size_t b) {
        return b < exact ? b + 1 : std::size_t{1} << (b - exact + 4);
    }
    static constexpr std::size_t block_bytes(std::size_t b) {
        return (capacity(b) * element + Align - 1) / Align * Align;
    }
    template <std::size_t... I>
    static auto make_caches(std::index_sequence<I...>) {
        return std::array<BlockCache, sizeof...(I)>{BlockCache(block_bytes(I), Align)...};
    }
    static BlockCache& cache(std::size_t b) {
        thread_local std::array<BlockCache, buckets> caches =
            make_caches(std::make_index_sequence<buckets>{});
        return caches[b];
    }
};

}  // namespace varnolith::ui::detail
