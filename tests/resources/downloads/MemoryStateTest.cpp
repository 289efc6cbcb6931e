/*
 * Checks the running estimate of free space in MemoryState, which is plain arithmetic on freeSize
 * and needSize, and the answer PlatformMemoryState gets from the real disk.
 */
#include "resources/downloads/MemoryState.h"
#include "base/Files.h"
#include "platform/core/Folders.h"
#include "tests/support/Paths.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace Nimbus {
namespace {

TEST(MemoryState, CreditsTopLevelFilesOnlyAndOnlyWhileTheEstimateIsOn) {
    const TempFolder folder;
    WriteFile(folder / "a", std::string(10, 'a'));
    WriteFile(folder / "b", std::string(5, 'b'));
    WriteFile(folder / "deeper/c", std::string(1000, 'c'));

    // With freeSize at 0 the estimate is off: neither the 10 bytes of a nor the 3 used may change
    // it.
    MemoryState off;
    off.Recycle(folder / "a");
    off.UseFreeSize(3);
    EXPECT_EQ(off.freeSize, 0);

    MemoryState state;
    state.freeSize = 100;
    state.needSize = 30;
    state.UseFreeSize();
    EXPECT_EQ(state.freeSize, 70);
    state.Recycle(folder.Path());
    // 70 + 10 + 5 = 85; the 1000 bytes in the subfolder do not count.
    EXPECT_EQ(state.freeSize, 85);
    state.Recycle(folder / "a");
    state.Recycle(folder / "missing");
    EXPECT_EQ(state.freeSize, 95);
    EXPECT_TRUE(state.JudgeMemoryState(1LL << 50));
}

TEST(PlatformMemoryState, AsksTheDiskOfTheWritableFolderEvenBeforeTheFolderIsMade) {
    const TempFolder folder;
    const std::string previous = Folders::Writable();
    Folders::SetWritable(folder / "not/made/yet");
    const auto available = static_cast<std::int64_t>(std::filesystem::space(folder.Path()).available);
    // Other programs use the disk meanwhile, so the sizes may differ by 64 MiB.
    constexpr std::int64_t Slack = 64 << 20;
    PlatformMemoryState state;

    EXPECT_FALSE(state.JudgeMemoryState(available + 3 * Slack));
    EXPECT_EQ(state.needSize, available + 3 * Slack);
    EXPECT_NEAR(static_cast<double>(state.freeSize), static_cast<double>(available), Slack);
    EXPECT_TRUE(state.JudgeMemoryState(4097));
    EXPECT_EQ(state.needSize, 4097);
    EXPECT_FALSE(std::filesystem::exists(folder / "not")) << "asking makes nothing";
    // The writable folder is global, so later tests need the old one back.
    Folders::SetWritable(previous);
}

} // namespace
} // namespace Nimbus
