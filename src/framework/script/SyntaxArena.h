#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <type_traits>

namespace Nimbus {

/// The memory of the nodes parsed from one file: handed out in order from large blocks, and given back all at once
/// when the last thing made in it is freed, on whichever thread that happens. A node may so outlive its file, and
/// keeps the whole arena until it goes.
class SyntaxArena {
public:
    /// The creator holds one use, to give up with `EndParse`.
    static SyntaxArena* Create();

    SyntaxArena(const SyntaxArena&) = delete;
    SyntaxArena& operator=(const SyntaxArena&) = delete;

    /// Each allocation is one more use. Only the parse allocates without a lock: after it, a list of the tree may
    /// still grow on any thread.
    void* Allocate(std::size_t size, std::size_t alignment);
    /// Gives up one use; the last frees the arena.
    void Free() noexcept;
    /// Gives up the creator's use.
    void EndParse() noexcept;

    /// The header of a block of memory.
    struct Block;

private:
    SyntaxArena() = default;
    ~SyntaxArena();

    void* Take(std::size_t size, std::size_t alignment);
    void AddBlock(std::size_t size);

    std::atomic<std::size_t> m_uses = 1;
    std::atomic<bool> m_parsed = false;
    std::mutex m_mutex;
    Block* m_lastBlock = nullptr;
    std::byte* m_next = nullptr;
    std::byte* m_end = nullptr;
};

/// Allocates from an arena, or from the heap when it has none: a node made alone keeps its lists on the heap. Freeing
/// in an arena returns nothing at once; it only counts the arena's uses.
template <class T>
class SyntaxAllocator {
public:
    using value_type = T;
    /// A list moved or exchanged into another takes its allocator along, so that its memory always goes back to where
    /// it came from, even between two arenas or an arena and the heap.
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    SyntaxAllocator() = default;
    explicit SyntaxAllocator(SyntaxArena& arena) : m_arena(&arena) {}
    template <class Other>
    SyntaxAllocator(const SyntaxAllocator<Other>& other) : m_arena(other.Arena()) {}

    T* allocate(std::size_t count) {
        if (!m_arena) {
            return std::allocator<T>().allocate(count);
        }
        return static_cast<T*>(m_arena->Allocate(count * sizeof(T), alignof(T)));
    }

    void deallocate(T* memory, std::size_t count) noexcept {
        if (!m_arena) {
            std::allocator<T>().deallocate(memory, count);
            return;
        }
        m_arena->Free();
    }

    SyntaxArena* Arena() const { return m_arena; }
    /// A copied list is on the heap.
    SyntaxAllocator select_on_container_copy_construction() const { return {}; }

    template <class Other>
    bool operator==(const SyntaxAllocator<Other>& other) const {
        return m_arena == other.Arena();
    }

private:
    SyntaxArena* m_arena = nullptr;
};

} // namespace Nimbus
