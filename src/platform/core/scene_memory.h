#pragma once

#include <cstddef>

namespace ombrevale {

/// Memory for the scene's objects and components: they are many and small, live long, and are visited every frame.
///
/// Blocks are handed out packed in the order they are asked for, on large pages, so that the parts of one object lie
/// together and a walk over thousands of them waits little for memory. A freed block goes to the next one of its
/// size, until `reclaim` takes back whole stretches that are free. Like the things it holds, it is for the main thread
/// only. Under the address sanitizer every block comes from the heap, which then still catches a use after free.
class SceneMemory {
public:
    static void* take(std::size_t size);
    static void give(void* block, std::size_t size) noexcept;
    /// Takes back the memory whose blocks have all been given back, so that what is made next is packed afresh rather
    /// than scattered over the gaps of what went before: for after a scene is unloaded. It walks every free block.
    static void reclaim();
};

}  // namespace ombrevale
