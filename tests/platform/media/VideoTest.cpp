/*
 * Plays a one-second sample clip and checks its pictures, its sound on the loopback, its end and
 * its errors. The Video fixture starts the clip and waits for the first picture, so its tests
 * begin at picture 0 with the player running. The tests move time on with Step and StepUntil, and
 * the player's callbacks record what happened for the checks that follow.
 */
#include "base/Files.h"
#include "platform/render/Camera.h"
#include "platform/video/FullScreenVideo.h"
#include "tests/support/audio/Loudness.h"
#include "tests/support/graphics/GraphicsTest.h"
#include "tests/support/http/UnboundedReplies.h"
#include "tests/support/video/SampleVideo.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;

class Video : public EngineTest {
protected:
    Video() {
        Audio::UseLoopback();
        WriteSampleVideo(folder / "clip.mkv");
        player.SetUrl("file://" + (folder / "clip.mkv"));
        player.onEnd = [this] { ++ends; };
        player.onFrame = [this](int number) { frame = number; };
        player.Play();
        EXPECT_TRUE(StepUntil([&] { return frame == 0; }));
    }

    // Rows count upward from the bottom, so y = 40 lies in the upper part of the picture and y = 8
    // in the lower. The sample opens with red above blue, which tells upright from upside down.
    Color Top() const { return player.Picture()->GetPixel(32, 40); }

    VideoPlayer& player = Entity::Create().AddComponent<VideoPlayer>();
    int ends = 0;
    int frame = -1;
};

TEST_F(Video, PlaysUprightWithSoundToItsEnd) {
    EXPECT_NEAR(player.Length(), 1, 0.01);
    EXPECT_GT(Top().r, 0.9f);
    EXPECT_GT(player.Picture()->GetPixel(32, 8).b, 0.9f);
    Step(7, 0.1f);
    // The clip has 20 pictures a second, so 0.7 seconds after picture 0 comes picture 14.
    EXPECT_EQ(frame, 14);
    EXPECT_GT(Top().g, 0.9f);
    EXPECT_GT(Loudness(), 0.2f);
    Step(2, 0.1f);
    EXPECT_EQ(ends, 0);
    Step(10, 0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_LT(Loudness(), 1e-3f);
}

TEST_F(Video, PausesSeeksAndLoops) {
    player.Pause();
    player.Seek(0.8);
    Step(20, 0.1f);
    // Two seconds of steps do not move a paused player: it stays where the seek put it, at 0.8 *
    // 20 = picture 16.
    EXPECT_EQ(frame, 16);
    EXPECT_LT(Loudness(), 1e-3f);
    player.Seek(-5);
    Step();
    EXPECT_GT(Top().r, 0.9f);
    player.loop = true;
    player.Play();
    // These 2.5 seconds from the start pass the end twice. With loop set, onEnd is called at the
    // end of each pass, and the third pass is still sounding.
    Step(25, 0.1f);
    EXPECT_EQ(ends, 2);
    EXPECT_GT(Loudness(), 0.2f);
}

TEST_F(Video, AMissingOrDamagedFileIsAnErrorThatNamesIt) {
    WriteFile(folder / "damaged", ReadFile(folder / "clip.mkv").substr(0, 100));
    for (const std::string& path : {folder / "missing", folder / "damaged"}) {
        std::string error;
        player.onError = [&](const std::string& message) { error = message; };
        player.SetUrl(path);
        player.Play();
        ASSERT_TRUE(StepUntil([&] { return !player.IsPlaying(); }));
        EXPECT_THAT(error, testing::HasSubstr(path));
    }
}

TEST_F(Video, AClipCutWhereASoundPacketBeginsPlaysWhatItHoldsAndEnds) {
    // The reader jumps between the pictures and the sound, which lie apart, and so looks for the eleventh sound packet
    // exactly at the end of the bytes: there is nothing more to read, which is an end and not an error.
    constexpr std::size_t SoundBytes = 64000;
    constexpr std::size_t SoundPacketBytes = 2048;
    WriteSampleVideo(folder / "apart.mov", SampleLayout::TracksApart);
    const std::string whole = ReadFile(folder / "apart.mov");
    // The sound is the last 64000 bytes of this layout. Of these, 10 * 2048 = 20480 stay, so the
    // file loses its last 43520 bytes and ends exactly between two packets.
    WriteFile(folder / "cut.mov", whole.substr(0, whole.size() - SoundBytes + 10 * SoundPacketBytes));
    std::string error;
    player.onError = [&](const std::string& message) { error = message; };
    player.SetUrl(folder / "cut.mov");
    player.Play();
    ASSERT_TRUE(StepUntil([&] { return !player.IsPlaying(); }, 0.1f));
    EXPECT_EQ(error, "");
    EXPECT_EQ(ends, 1);
}

using VideoLimits = ReplyLimitsOf<Video>;

TEST_F(VideoLimits, AStreamPastItsBufferOrSilentTooLongIsAnErrorThatNamesIt) {
    using namespace std::chrono_literals;
    const std::string url = replies.Url("/clip.mkv");
    std::vector<std::string> errors;
    player.onError = [&](const std::string& message) { errors.push_back(message); };
    // Hands over the errors gathered so far and empties the list, so that the second check below
    // sees only its own.
    failures = [&] { return std::exchange(errors, {}); };
    const auto play = [&] {
        player.SetUrl(url);
        player.Play();
    };
    const std::string prefix = "The video " + url + " cannot be played: ";
    EXPECT_THAT(FailuresPastTheSize(134217728, play),
                ElementsAre(prefix + "An answer of 134217729 bytes is more than the 134217728 allowed: " + url));
    EXPECT_THAT(FailuresPastTheSilence(30s, play), ElementsAre(prefix + "Timeout was reached: " + url));
    EXPECT_FALSE(player.IsPlaying());
}

using Movie = GraphicsTest;

TEST_F(Movie, CoversTheScreenUntilItEnds) {
    Audio::UseLoopback();
    AddFlatCamera().backgroundColor = Colors::White;
    WriteSampleVideo(folder / "clip.mkv");
    auto& movie = Entity::Create().AddComponent<FullScreenVideo>();
    movie.SetUrl(folder / "clip.mkv");
    movie.Play();
    ASSERT_TRUE(StepUntil([&] { return movie.Picture() != nullptr; }));
    // Near opposite corners of the screen, so the video must reach the edges and not just show
    // somewhere in the middle.
    EXPECT_THAT(PixelAt(1, 62), LooksLike(Colors::Red));
    EXPECT_THAT(PixelAt(62, 1), LooksLike(Colors::Blue));
    Step(11, 0.1f);
    EXPECT_THAT(PixelAt(1, 62), LooksLike(Colors::White));
}

} // namespace
} // namespace Nimbus
