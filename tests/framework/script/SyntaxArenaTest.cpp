#include "framework/script/SyntaxArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define NIMBUS_CHECKED_MEMORY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NIMBUS_CHECKED_MEMORY 1
#endif
#endif
#ifdef NIMBUS_CHECKED_MEMORY
#include <sanitizer/asan_interface.h>
#endif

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

} // namespace
} // namespace Nimbus
