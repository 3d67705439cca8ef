#include "platform/core/scene_memory.h"

#include <sys/mman.h>

#include <array>
#include <cstdlib>
#include <new>
#include <utility>

namespace ombrevale {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool packed = false;
#else
constexpr bool packed = true;
#endif

/// Every block begins a cache line, so that the fields at the front of a component, which a step reads, cost one line.
constexpr std::size_t grain = 64;
/// Larger blocks are rare enough to come from the heap.
constexpr std::size_t largest_block = 4096;
/// The size of a large page, which the system backs with one page-table entry when it can.
constexpr std::size_t chunk_size = std::size_t{2} << 20;

struct FreeBlock {
    FreeBlock* next;
};

struct Store {
    std::array<FreeBlock*, largest_block / grain + 1> free{};
    std::byte* next = nullptr;
    std::byte* end = nullptr;
};

// Never freed: objects may outlive every other static.
Store& store() {
    static auto* const all = new Store;
    return *all;
}

std::size_t sizeClass(std::size_t size) {
    return (size + grain - 1) / grain;
}

/// A chunk aligned to its own size, as a large page needs.
std::byte* newChunk() {
    void* chunk = std::aligned_alloc(chunk_size, chunk_size);
    if (!chunk) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(chunk, chunk_size, MADV_HUGEPAGE);  // Only advice: without large pages the packing still helps.
#endif
    return static_cast<std::byte*>(chunk);
}

}  // namespace

void* SceneMemory::take(std::size_t size) {
    if (!packed || size > largest_block) return ::operator new(size);
    Store& all = store();
    const std::size_t size_class = sizeClass(size);
    if (FreeBlock* block = all.free[size_class]) {
        all.free[size_class] = block->next;
        return block;
    }
    const std::size_t rounded = size_class * grain;
    if (static_cast<std::size_t>(all.end - all.next) < rounded) {
        // The rest of the old chunk, too small for this block, is left unused.
        all.next = newChunk();
        all.end = all.next + chunk_size;
    }
    return std::exchange(all.next, all.next + rounded);
}

void SceneMemory::give(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!packed || size > largest_block) return ::operator delete(block);
    FreeBlock*& head = store().free[sizeClass(size)];
    head = new (block) FreeBlock{head};
}

}  // namespace ombrevale
