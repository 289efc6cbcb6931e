#include "tools/MemoryHelper.h"
#include "base/Files.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/BundleFile.h"
#include "platform/assets/Texture.h"
#include "platform/core/Folders.h"
#include "tests/support/engine/EngineTest.h"

#include <filesystem>

namespace Nimbus {
namespace {

namespace fs = std::filesystem;

struct MemoryHelperTest : EngineTest {};

TEST_F(MemoryHelperTest, ClearingTheCacheEmptiesItsFolderButFollowsNoLink) {
    const std::string cache = Folders::Cache();
    const std::string outside = folder.Path() + "/outside";
    WriteFile(cache + "/bundles/ui/login.ab", "bundle bytes");
    WriteFile(cache + "/version.txt", "1043");
    WriteFile(outside + "/keep.txt", "keep me");
    fs::create_directory_symlink(outside, cache + "/linked");

    MemoryHelper::ClearCache();
    EXPECT_TRUE(fs::is_directory(cache));
    EXPECT_TRUE(fs::is_empty(cache));
    EXPECT_EQ(ReadFile(outside + "/keep.txt"), "keep me");

    fs::remove(cache);
    MemoryHelper::ClearCache();
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(MemoryHelperTest, ClearingMemoryFreesWhatNothingUsesAndEndsTwoFramesLater) {
    const std::string png = Texture(3, 2, Colors::Red).ToPng();
    WriteFile(folder.Path() + "/art.asset", BundleFile::Write({{{"kept.png", png}, {"dropped.png", png}}}));
    const auto bundle = Bundle::Open(folder.Path() + "/art.asset");
    const std::shared_ptr<Asset> kept = bundle->Load("kept.png");
    const std::weak_ptr<Asset> dropped = bundle->Load("dropped.png");
    ASSERT_FALSE(dropped.expired());

    const RoutineHandle routine = Start(MemoryHelper::ClearMemoryIE());
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(bundle->Load("kept.png"), kept);
    EXPECT_TRUE(routine.IsRunning());
    Step();
    EXPECT_TRUE(routine.IsRunning());
    Step();
    EXPECT_FALSE(routine.IsRunning());
}

} // namespace
} // namespace Nimbus
