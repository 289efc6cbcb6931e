#include "resources/downloads/MemoryState.h"
#include "base/Files.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

namespace Nimbus {
namespace {

TEST(MemoryState, CreditsTopLevelFilesOnlyAndOnlyWhileTheEstimateIsOn) {
    const TempFolder folder;
    WriteFile(folder / "a", std::string(10, 'a'));
    WriteFile(folder / "b", std::string(5, 'b'));
    WriteFile(folder / "deeper/c", std::string(1000, 'c'));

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
    EXPECT_EQ(state.freeSize, 85);
    state.Recycle(folder / "a");
    state.Recycle(folder / "missing");
    EXPECT_EQ(state.freeSize, 95);
    EXPECT_TRUE(state.JudgeMemoryState(1LL << 50));
}

} // namespace
} // namespace Nimbus
