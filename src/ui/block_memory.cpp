#include "ui/block_memory.hpp"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace varnolith::ui::detail {
namespace {

// A chunk counts its holds: one per block carved and not given back, and one while it is the
// thread's chunk to carve from. The last hold frees it, on whichever thread lets it go.
class Chunk {
public:
    static constexpr std::size_t bytes = std::size_t{2} << 20;

    static Chunk* make() {
        void* memory = std::aligned_alloc(bytes, bytes);
        if (!memory) throw std::bad_alloc();
        madvise(memory, bytes, MADV_HUGEPAGE);  // a hint: without huge pages it works the same
        return ::new (memory) Chunk();
    }
    static Chunk* of(void* block) {
        return reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(bytes - 1));
    }

    // A block carved from the rest of the chunk, or null when it does not fit.
    void* carve(std::size_t size, std::size_t align) {
        const std::size_t at = (used_ + align - 1) / align * align;
        if (at + size > bytes) return nullptr;
        used_ = at + size;
        holds_.fetch_add(1, std::memory_order_relaxed);
        return reinterpret_cast<char*>(this) + at;
    }
    void drop() {
        if (holds_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
        this->~Chunk();
        std::free(this);
    }

private:
    Chunk() = default;
    std::atomic<std::size_t> holds_{1};
    std::size_t used_ = 64;  // the first cache line holds this header
};

// The chunk this thread carves from.
struct Carver {
    Chunk* current = nullptr;
    bool gone = false;
    ~Carver() {
        if (current) current->drop();
        gone = true;
    }
    void* carve(std::size_t size, std::size_t align) {
        if (gone) {
            // Thread exit: a chunk for this block alone, freed with it.
            Chunk* own = Chunk::make();
            void* block = own->carve(size, align);
            own->drop();
            return block;
        }
        if (current)
            if (void* block = current->carve(size, align)) return block;
        Chunk* fresh = Chunk::make();
        if (current) current->drop();
        current = fresh;
        return current->carve(size, align);
    }
};

thread_local Carver carver;

}  // namespace

void* new_block(std::size_t bytes, std::size_t align) {
    if (bytes > largest_carved_block || align > 64)
        return ::operator new (bytes, std::align_val_t{align});
    return carver.carve(bytes, align);
}

void free_block(void* block, std::size_t bytes, std::size_t align) {
    // The unsized form: clang declares sized deallocation only with -fsized-deallocation.
    if (bytes > largest_carved_block || align > 64)
        ::operator delete (block, std::align_val_t{align});
    else
        Chunk::of(block)->drop();
}

}  // namespace varnolith::ui::detail
