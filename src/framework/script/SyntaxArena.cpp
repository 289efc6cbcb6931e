#include "framework/script/SyntaxArena.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <new>
#include <sanitizer/asan_interface.h>

namespace Nimbus {

namespace {

// Below the size at which the C library maps memory of its own.
constexpr std::size_t BlockSize = 64 * 1024;
// Four mebibytes kept for the next file.
constexpr std::size_t MaxKeptBlocks = 64;

std::size_t Padding(const std::byte* address, std::size_t alignment) {
    const auto value = reinterpret_cast<std::uintptr_t>(address);
    return (alignment - value % alignment) % alignment;
}

} // namespace

struct SyntaxArena::Block {
    Block* previous = nullptr;
    std::size_t size = 0;
};

namespace {

/// The blocks that freed arenas leave for the next ones. Without it, a file loaded after a file would get memory that
/// the C library gave back to the system in between, and fault every page of it in again.
class KeptBlocks {
public:
    static KeptBlocks& Instance() {
        // Never destroyed, since a node in a static may outlive every other static.
        static auto* instance = new KeptBlocks();
        return *instance;
    }

    SyntaxArena::Block* Take() {
        const std::lock_guard lock(m_mutex);
        SyntaxArena::Block* block = m_first;
        if (block) {
            m_first = block->previous;
            --m_count;
            ASAN_UNPOISON_MEMORY_REGION(block + 1, block->size - sizeof(SyntaxArena::Block));
        }
        return block;
    }

    /// Keeps what it has room for, of the standard size, in the order of the chain: its first, the arena's last
    /// block, was freed last and is the likeliest to be still in the cache.
    void GiveBack(SyntaxArena::Block* chain) {
        const std::lock_guard lock(m_mutex);
        SyntaxArena::Block** place = &m_first;
        while (chain) {
            SyntaxArena::Block* block = chain;
            chain = chain->previous;
            if (block->size != BlockSize || m_count == MaxKeptBlocks) {
                ::operator delete(block);
                continue;
            }
            // A node read after its arena is gone reads as freed to the address checker.
            ASAN_POISON_MEMORY_REGION(block + 1, block->size - sizeof(SyntaxArena::Block));
            block->previous = *place;
            *place = block;
            place = &block->previous;
            ++m_count;
        }
    }

private:
    std::mutex m_mutex;
    SyntaxArena::Block* m_first = nullptr;
    std::size_t m_count = 0;
};

} // namespace

SyntaxArena* SyntaxArena::Create() {
    return new SyntaxArena();
}

SyntaxArena::~SyntaxArena() {
    KeptBlocks::Instance().GiveBack(m_lastBlock);
}

void* SyntaxArena::Allocate(std::size_t size, std::size_t alignment) {
    if (!m_parsed.load(std::memory_order_relaxed)) {
        return Take(size, alignment);
    }
    const std::lock_guard lock(m_mutex);
    return Take(size, alignment);
}

void* SyntaxArena::Take(std::size_t size, std::size_t alignment) {
    const auto room = static_cast<std::size_t>(m_end - m_next);
    std::size_t padding = Padding(m_next, alignment);
    if (!m_next || padding > room || size > room - padding) {
        AddBlock(size + alignment);
        padding = Padding(m_next, alignment);
    }
    std::byte* start = m_next + padding;
    m_next = start + size;
    m_uses.fetch_add(1, std::memory_order_relaxed);
    return start;
}

void SyntaxArena::Free() noexcept {
    if (m_uses.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete this;
    }
}

void SyntaxArena::EndParse() noexcept {
    m_parsed.store(true, std::memory_order_relaxed);
    Free();
}

void SyntaxArena::AddBlock(std::size_t size) {
    Block* block = nullptr;
    if (sizeof(Block) + size <= BlockSize) {
        block = KeptBlocks::Instance().Take();
    }
    if (!block) {
        const std::size_t total = std::max(BlockSize, sizeof(Block) + size);
        block = new (::operator new(total)) Block{nullptr, total};
    }
    block->previous = m_lastBlock;
    m_lastBlock = block;
    m_next = reinterpret_cast<std::byte*>(block + 1);
    m_end = reinterpret_cast<std::byte*>(block) + block->size;
}

} // namespace Nimbus
