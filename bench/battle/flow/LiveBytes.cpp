/*
 * Replaces the program's global new and delete so that a thread can read how many heap bytes it
 * holds. Every form of new ends in Take, directly or through TryTake, which adds the block's size
 * to a thread-local counter, and every form of delete ends in Give, which subtracts it. Both ask
 * malloc for the size, so no header is stored with a block and the size given to a sized delete is
 * ignored. A block given back on another thread lowers that thread's count, which can so fall
 * below zero.
 */
#include "bench/battle/flow/LiveBytes.h"

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

/// Per thread, so that threads that allocate at once do not fight over one counter.
thread_local std::int64_t live = 0;

// 100 bytes aligned to 64 round up to (100 + 63) / 64 * 64 = 128, and 0 bytes with alignment 1
// become 1.
void* Take(std::size_t size, std::size_t alignment) {
    // aligned_alloc wants a multiple of the alignment, and no allocation may be empty.
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment;
    // malloc already aligns to max_align_t. Blocks of both calls go back through free, so Give
    // need not know which one was used.
    void* block =
        alignment <= alignof(std::max_align_t) ? std::malloc(rounded) : std::aligned_alloc(alignment, rounded);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    // The usable size may exceed the size asked for. Give has to subtract the same measure, or the
    // count would drift.
    live += static_cast<std::int64_t>(malloc_usable_size(block));
    return block;
}

void* TryTake(std::size_t size, std::size_t alignment) noexcept {
    try {
        return Take(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void Give(void* block) noexcept {
    if (block != nullptr) {
        // Asked before the free, after which the block may no longer be touched.
        live -= static_cast<std::int64_t>(malloc_usable_size(block));
        std::free(block);
    }
}

constexpr std::size_t Plain = 1;

} // namespace

std::int64_t Nimbus::Bench::LiveBytes() {
    return live;
}

// Every form of new and delete, so that none reaches the allocator uncounted.
void* operator new(std::size_t size) {
    return Take(size, Plain);
}
void* operator new[](std::size_t size) {
    return Take(size, Plain);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Take(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return Take(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return TryTake(size, Plain);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return TryTake(size, Plain);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return TryTake(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return TryTake(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* block) noexcept {
    Give(block);
}
void operator delete[](void* block) noexcept {
    Give(block);
}
void operator delete(void* block, std::size_t) noexcept {
    Give(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Give(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    Give(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    Give(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    Give(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    Give(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    Give(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    Give(block);
}
