#include "platform/core/scene_memory.h"

#include <sys/mman.h>

#include <array>
#include <bit>
#include <cstdint>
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

/// The first line of each chunk.
struct Chunk {
    std::size_t live = 0;  ///< Its blocks that are handed out.
    Chunk* next_spare = nullptr;
    bool spare = false;
};

struct Store {
    std::array<FreeBlock*, largest_block / grain + 1> free{};
    Chunk* current = nullptr;
    std::byte* next = nullptr;
    std::byte* end = nullptr;
    /// Chunks whose blocks were all given back, taken out of the lists of free blocks to be filled afresh.
    Chunk* spare = nullptr;
};

// Never freed: objects may outlive every other static.
Store& store() {
    static auto* const all = new Store;
    return *all;
}

std::size_t sizeClass(std::size_t size) {
    return (size + grain - 1) / grain;
}

/// Steps back from the block itself, so that no pointer is made of a number. (clang-tidy's analyzer also crashes on
/// a mask of a `bit_cast` pointer.)
Chunk& chunkOf(void* block) {
    const std::size_t offset = reinterpret_cast<std::uintptr_t>(block) & (chunk_size - 1);
    return *reinterpret_cast<Chunk*>(static_cast<std::byte*>(block) - offset);
}

/// A chunk aligned to its own size, as a large page needs, and as finding a block's chunk does.
Chunk* newChunk() {
    void* chunk = std::aligned_alloc(chunk_size, chunk_size);
    if (!chunk) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(chunk, chunk_size, MADV_HUGEPAGE);  // Only advice: without large pages the packing still helps.
#endif
    return new (chunk) Chunk;
}

void fillFrom(Store& all, Chunk* chunk) {
    all.current = chunk;
    all.next = std::bit_cast<std::byte*>(chunk) + grain;
    all.end = std::bit_cast<std::byte*>(chunk) + chunk_size;
}

}  // namespace

void* SceneMemory::take(std::size_t size) {
    if (!packed || size > largest_block) return ::operator new(size);
    Store& all = store();
    const std::size_t size_class = sizeClass(size);
    if (FreeBlock* block = all.free[size_class]) {
        all.free[size_class] = block->next;
        ++chunkOf(block).live;
        return block;
    }
    const std::size_t rounded = size_class * grain;
    if (static_cast<std::size_t>(all.end - all.next) < rounded) {
        // The rest of the old chunk, too small for this block, is left unused.
        Chunk* chunk = all.spare;
        if (chunk) {
            all.spare = std::exchange(chunk->next_spare, nullptr);
            chunk->spare = false;
        } else {
            chunk = newChunk();
        }
        fillFrom(all, chunk);
    }
    ++all.current->live;
    return std::exchange(all.next, all.next + rounded);
}

void SceneMemory::give(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!packed || size > largest_block) return ::operator delete(block);
    --chunkOf(block).live;
    FreeBlock*& head = store().free[sizeClass(size)];
    head = new (block) FreeBlock{head};
}

void SceneMemory::reclaim() {
    if (!packed) return;
    Store& all = store();
    for (FreeBlock*& head : all.free) {
        FreeBlock** link = &head;
        while (FreeBlock* block = *link) {
            Chunk& chunk = chunkOf(block);
            if (chunk.live > 0) {
                link = &block->next;
                continue;
            }
            *link = block->next;
            if (std::exchange(chunk.spare, true)) continue;
            chunk.next_spare = std::exchange(all.spare, &chunk);
            if (&chunk == all.current) {
                all.current = nullptr;
                all.next = all.end = nullptr;
            }
        }
    }
}

}  // namespace ombrevale
