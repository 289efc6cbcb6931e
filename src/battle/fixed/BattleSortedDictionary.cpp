#include "battle/fixed/BattleSortedDictionary.h"

#include <atomic>

namespace Vantor {

std::uint64_t NewKeyStamp() {
    // Each thread takes stamps from a block of its own, so that battles on several threads do not share a counter.
    constexpr std::uint64_t BlockSize = 1 << 16;
    static std::atomic<std::uint64_t> s_nextBlock{BlockSize};
    thread_local std::uint64_t next = 0;
    thread_local std::uint64_t end = 0;
    if (next == end) {
        next = s_nextBlock.fetch_add(BlockSize, std::memory_order_relaxed);
        end = next + BlockSize;
    }
    return next++;
}

} // namespace Vantor
