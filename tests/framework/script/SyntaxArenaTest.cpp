#include "framework/script/SyntaxArena.h"
#include "tests/support/allocations/Allocations.h"
#include "tests/support/allocations/CheckedMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace Nimbus {
namespace {

struct Piece {
    std::byte* start;
    std::size_t size;
    std::byte mark;
};

TEST(SyntaxArena, HandsOutAlignedPiecesThatNeverOverlap) {
    // The widest follows the narrowest, so that the odd end of a piece larger than any block is skipped.
    constexpr std::size_t Alignments[] = {1, 16, 2, 8, 4};
    // Enough for several blocks.
    constexpr int Count = 9'001;
    constexpr std::size_t Huge = 200'003;
    SyntaxArena* arena = SyntaxArena::Create();
    std::vector<Piece> pieces;
    for (int i = 0; i < Count; ++i) {
        const std::size_t size = i == Count / 2 ? Huge : 1 + static_cast<std::size_t>(i * 37 % 131);
        const std::size_t alignment = Alignments[i % std::size(Alignments)];
        auto* start = static_cast<std::byte*>(arena->Allocate(size, alignment));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(start) % alignment, 0u) << i;
        const auto mark = static_cast<std::byte>(i % 251);
        std::memset(start, static_cast<int>(mark), size);
        pieces.push_back({start, size, mark});
    }
    for (const Piece& piece : pieces) {
        for (std::size_t offset = 0; offset < piece.size; ++offset) {
            ASSERT_EQ(piece.start[offset], piece.mark) << offset;
        }
        arena->Free();
    }
    arena->EndParse();
}

// Freed arenas keep their blocks for the next file, which the C library's own checks would never see freed.
TEST(SyntaxArena, AFreedArenasMemoryReadsAsFreedUntilAnotherArenaTakesIt) {
#ifdef NIMBUS_CHECKED_MEMORY
    SyntaxArena* first = SyntaxArena::Create();
    void* old = first->Allocate(24, 8);
    first->Free();
    first->EndParse();
    EXPECT_TRUE(__asan_address_is_poisoned(old));
    SyntaxArena* second = SyntaxArena::Create();
    void* reused = second->Allocate(24, 8);
    EXPECT_EQ(reused, old);
    EXPECT_EQ(__asan_region_is_poisoned(reused, 24), nullptr);
    second->Free();
    second->EndParse();
#else
    GTEST_SKIP() << "only a build with the address checker sees freed room";
#endif
}

// A block's room is measured by one-byte pieces (a piece that does not follow the last one starts a block). The next
// block is then filled to a few bytes short of its end, which is where a wider alignment's padding would reach past
// it: the piece that does not fit must go to another block, not past the end of this one.
TEST(SyntaxArena, APieceThatDoesNotFitAfterItsPaddingGoesToAnotherBlock) {
    SyntaxArena* arena = SyntaxArena::Create();
    std::size_t pieces = 0;
    const auto take = [&](std::size_t size, std::size_t alignment) {
        ++pieces;
        return static_cast<std::byte*>(arena->Allocate(size, alignment));
    };
    std::byte* last = take(1, 1);
    // Takes one-byte pieces until one starts another block; gives the bytes of the block left.
    const auto nextBlock = [&] {
        std::size_t bytes = 1;
        for (;; ++bytes) {
            std::byte* piece = take(1, 1);
            const bool follows = piece == last + 1;
            last = piece;
            if (!follows) {
                return bytes;
            }
        }
    };
    nextBlock();
    const std::size_t room = nextBlock();
    ASSERT_GT(room, 1'000u);

    // The block's first byte is taken already.
    std::byte* const blockEnd = last + room;
    constexpr std::size_t Short = 5;
    std::byte* const filler = take(room - 1 - Short, 1);
    ASSERT_EQ(filler, last + 1);
    std::byte* const wide = take(2 * Short - 1, 16);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide) % 16, 0u);
    EXPECT_FALSE(wide >= filler && wide < blockEnd + 2 * Short) << "the piece runs past its block";
    for (std::size_t i = 0; i < pieces; ++i) {
        arena->Free();
    }
    arena->EndParse();
}

// A list freed in its arena gives up its use, so the arena goes with the last of them once its parse has ended, and
// the next arena takes its block instead of asking the heap for one.
TEST(SyntaxArena, GoesWithItsLastListAndLeavesItsBlockToTheNext) {
    SyntaxArena* first = SyntaxArena::Create();
    {
        std::vector<int, SyntaxAllocator<int>> list{SyntaxAllocator<int>(*first)};
        list.assign(1'001, 7);
        first->EndParse();
    }
    SyntaxArena* second = SyntaxArena::Create();
    const std::size_t before = AllocationCount();
    second->Allocate(37, 8);
    EXPECT_EQ(AllocationCount(), before);
    second->Free();
    second->EndParse();
}

} // namespace
} // namespace Nimbus
