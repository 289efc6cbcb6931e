#include "platform/core/Time.h"
#include "platform/video/FullScreenVideo.h"
#include "tests/engine/look/LookWorld.h"
#include "tests/support/graphics/GraphicsTest.h"
#include "tests/support/video/SampleVideo.h"

namespace Nimbus {
namespace {

using namespace testing;

class VideoPlayers : public GraphicsTest {
protected:
    VideoPlayers() {
        WriteSampleVideo(folder / "clip.mkv");
        AddFlatCamera();
    }

    NBVideoPlayer& AddPlayer(Entity& holder) {
        NBVideoPlayer& player = holder.AddComponent<NBVideoPlayer>();
        player.videoName = folder / "clip.mkv";
        player.onPlayStart = [this] { told.push_back("start"); };
        player.onPlayFinish = [this] {
            told.push_back("finish");
            finishedAt = Time::FrameCount();
        };
        return player;
    }

    FreshLook look;
    std::vector<std::string> told;
    int finishedAt = -1;
};

TEST_F(VideoPlayers, PlaysToItsEndAndReportsTwoFrameEndsLater) {
    Entity& holder = Entity::Create("video");
    AddPlayer(holder);
    Step();
    EXPECT_THAT(told, ElementsAre("start"));
    Ref<FullScreenVideo> video = holder.GetComponent<FullScreenVideo>();
    ASSERT_TRUE(video);
    EXPECT_TRUE(StepUntil([&] { return video->Position() > 0.2; }));
    SaveScreenshot("look_video");
    EXPECT_THAT(PixelAt(32, 48), LooksLike(Colors::Red, 0.15f));
    EXPECT_THAT(PixelAt(32, 16), LooksLike(Colors::Blue, 0.15f));

    EXPECT_TRUE(StepUntil([&] { return !video->IsPlaying(); }));
    const int endedAt = Time::FrameCount();
    EXPECT_TRUE(told.size() == 1);
    Step(2);
    EXPECT_THAT(told, ElementsAre("start", "finish"));
    EXPECT_EQ(finishedAt, endedAt + 1);
    Step(5);
    EXPECT_THAT(told, SizeIs(2));
}

TEST_F(VideoPlayers, APlayerSwitchedOffBeforeItsFirstPassNeverPlays) {
    Entity& holder = Entity::Create("video");
    holder.SetActive(false);
    AddPlayer(holder);
    Step(5);
    EXPECT_THAT(told, IsEmpty());
    EXPECT_EQ(holder.GetComponent<FullScreenVideo>(), nullptr);
}

TEST_F(VideoPlayers, AFileThatCannotPlayStillFinishes) {
    Entity& holder = Entity::Create("video");
    AddPlayer(holder).videoName = folder / "missing.mkv";
    EXPECT_TRUE(StepUntil([&] { return told.size() == 2; }));
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
}

} // namespace
} // namespace Nimbus
