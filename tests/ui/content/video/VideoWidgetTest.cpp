/*
 * Plays a one-second clip, written to disk by the fixture, through NBUIVideoPlayer and checks the
 * screen, the slider and the listeners. The component sits on a picture's entity and drives the
 * VideoPlayer beside it; frames reach the screen through a raw image or as a sprite copied from
 * them. Tests that look at pixels or playback first step one frame to start the component, then
 * wait for a picture to arrive. The listener appends to one list, which hears "end" both when the
 * clip is over and when a source fails.
 */
#include "config/ServiceInfo.h"
#include "platform/audio/Voice.h"
#include "platform/video/VideoPlayer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Slider.h"
#include "tests/support/video/SampleVideo.h"
#include "tests/support/widgets/WidgetTest.h"
#include "ui/content/video/NBUIVideoPlayer.h"
#include "ui/content/video/Registration.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The sample is a second long at 20 frames a second: red over blue, and green over blue after half a second.
class VideoWidget : public WidgetTest {
protected:
    VideoWidget() {
        Audio::UseLoopback();
        RegisterVideoWidgetComponents();
        WriteSampleVideo(folder / "clip.mkv");
    }

    /// A player whose frames show in a 100 x 100 picture at (50, 50).
    /// It starts in the next frame.
    template <class Picture>
    NBUIVideoPlayer& AddPlayer(UIMode mode, bool withUrl = true) {
        Picture& picture = Add<Picture>({50, 50, 100, 100});
        Entity& entity = picture.GetEntity();
        entity.AddComponent<VideoPlayer>();
        auto& video = entity.AddComponent<NBUIVideoPlayer>();
        video.UGUI = mode;
        video.URL = withUrl ? "file://" + (folder / "clip.mkv") : "";
        video.AddListener(Heard());
        return video;
    }
    Action Heard() { return m_heard; }
    // The picture spans 50 to 150 both ways, so y = 125 and y = 75 are the middles of its upper
    // and lower halves.
    Color Top() { return PixelAt(100, 125); }
    Color Bottom() { return PixelAt(100, 75); }

    std::vector<std::string> heard;

private:
    Action m_heard = [this] { heard.push_back("end"); };
};

TEST_F(VideoWidget, ARawImageShowsTheFramesAsTheyPlay) {
    NBUIVideoPlayer& video = AddPlayer<RawImage>(UIMode::RawImage);
    Step();
    ASSERT_TRUE(StepUntil([&] { return video.player->Picture() != nullptr; }));
    Step();
    SaveScreenshot("video_raw_image");
    EXPECT_THAT(Top(), LooksLike(Colors::Red, 0.15f));
    EXPECT_THAT(Bottom(), LooksLike(Colors::Blue, 0.15f));
    // Adds 0.7 s of playing, which carries the clip past the half second where its upper half
    // turns green.
    Step(7, 0.1f);
    EXPECT_THAT(Top(), LooksLike(Colors::Green, 0.15f));
}

TEST_F(VideoWidget, AnImageShowsACopyOfTheFrames) {
    NBUIVideoPlayer& video = AddPlayer<Image>(UIMode::Image);
    Step();
    ASSERT_TRUE(StepUntil([&] { return video.image->GetSprite() != nullptr; }));
    Step();
    SaveScreenshot("video_image");
    EXPECT_THAT(Top(), LooksLike(Colors::Red, 0.15f));
    EXPECT_THAT(Bottom(), LooksLike(Colors::Blue, 0.15f));
    // Holding the sprite keeps it alive, so the last comparison cannot be met by a new sprite made
    // at the same address.
    const std::shared_ptr<Sprite> sprite = video.image->GetSprite();
    EXPECT_EQ(sprite->rect, Rect(0, 0, 200, 200)) << "the size of the screen";
    Step(7, 0.1f);
    EXPECT_THAT(Top(), LooksLike(Colors::Green, 0.15f));
    EXPECT_EQ(video.image->GetSprite(), sprite) << "reused while the size stays";
}

TEST_F(VideoWidget, TheSliderFollowsInWholeSecondsAndTheEndPausesWithoutSeeking) {
    Slider& slider = Add<Slider>({0, 0, 200, 10});
    NBUIVideoPlayer& video = AddPlayer<RawImage>(UIMode::RawImage);
    video.slider = slider;
    // Closes the loop: the player moves the slider and the slider's changes come back to the
    // player. The player's own moves must not seek, or reaching the end would start the clip
    // again.
    slider.onChanged.Add({&video, &NBUIVideoPlayer::OnValueChanged});
    Step();
    EXPECT_EQ(slider.most, 0) << "the length is not known yet";
    ASSERT_TRUE(StepUntil([&] { return video.player->Picture() != nullptr; }));
    Step();
    EXPECT_EQ(video.GetTime(), 1);
    EXPECT_EQ(slider.most, 1);
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }, 0.1f));
    // Two more seconds, twice the length of the clip, would bring out a second "end" or a restart.
    Step(20, 0.1f);
    EXPECT_THAT(heard, ElementsAre("end"));
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_FALSE(video.player->IsPlaying());

    // The slider moved by hand seeks and plays.
    slider.SetValue(0.9f);
    // 0.9 loses its fraction, so the seek goes to 0 and not near the end of the clip.
    EXPECT_TRUE(video.player->IsPlaying());
    EXPECT_EQ(video.player->Position(), 0);
}

TEST_F(VideoWidget, StepsPauseAndJumpByWholeSeconds) {
    NBUIVideoPlayer& video = AddPlayer<RawImage>(UIMode::RawImage);
    Step();
    ASSERT_TRUE(StepUntil([&] { return video.player->Picture() != nullptr; }));
    // From 0.7 back by 0.45 is about 0.25, which is cut to 0. The bound of 0.1 below allows for
    // the frame played in between and fails if the fraction were kept.
    video.progressValue = 0.45f;
    video.player->Seek(0.7);
    Step();
    video.ProgressSub();
    EXPECT_TRUE(video.player->IsPlaying());
    Step();
    EXPECT_LT(video.player->Position(), 0.1);
    video.PlayOrPause();
    EXPECT_FALSE(video.player->IsPlaying());
    video.PlayOrPause();
    EXPECT_TRUE(video.player->IsPlaying());
    Step(3, 0.1f);
    video.Stop();
    EXPECT_FALSE(video.player->IsPlaying());
    EXPECT_EQ(video.player->Position(), 0);
    EXPECT_FALSE(video.player->Picture());
}

// A step forward adds to the playing time and then drops the fraction: 0.2 + 0.7 lands on 0, 0.5 + 0.6 on 1.
TEST_F(VideoWidget, AStepForwardTruncatesTheSumToWholeSeconds) {
    NBUIVideoPlayer& video = AddPlayer<RawImage>(UIMode::RawImage);
    Step();
    ASSERT_TRUE(StepUntil([&] { return video.player->Picture() != nullptr; }));
    video.progressValue = 0.7f;
    video.player->Seek(0.2);
    video.ProgressPlus();
    EXPECT_TRUE(video.player->IsPlaying());
    // Read without a step in between, since the clip is playing and a frame would move the
    // position.
    EXPECT_EQ(video.player->Position(), 0);
    video.progressValue = 0.6f;
    video.player->Seek(0.5);
    video.ProgressPlus();
    EXPECT_EQ(video.player->Position(), 1);
}

TEST_F(VideoWidget, WithoutAVideoPlayerEveryOperationDoesNothing) {
    auto& video = Add<RawImage>({0, 0, 10, 10}).GetEntity().AddComponent<NBUIVideoPlayer>();
    video.UGUI = UIMode::RawImage;
    video.AddListener(Heard());
    Step(2);
    video.Play(true);
    video.SetTime(3);
    video.ProgressPlus();
    EXPECT_EQ(video.GetTime(), 0);
    video.SetVideoClip("clip.mkv", true);
    EXPECT_THAT(heard, ElementsAre("end")) << "a failure to set the source is told";
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(VideoWidget, AStreamingAddressUsesForwardSlashesAndAFailureTellsTheListeners) {
    ServiceInfo::streamingAssetsPath = "file://" + folder.Path();
    NBUIVideoPlayer& video = AddPlayer<RawImage>(UIMode::RawImage, false);
    video.LoadFromStreamingAssets = true;
    // AddPlayer has already added this listener; the single "end" below shows that adding it twice
    // does not make it heard twice.
    video.AddListener(Heard());
    Step();
    video.SetVideoClip("movies\\intro.mp4", true);
    EXPECT_EQ(video.player->Url(), "file://" + folder.Path() + "/movies/intro.mp4");
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, ElementsAre("end"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("intro.mp4")));

    video.RemoveListener(Heard());
    video.SetVideoClip("clip.mkv", true);
    // A length of one second shows that the real clip has loaded after the failed one.
    ASSERT_TRUE(StepUntil([&] { return video.GetTime() == 1; }));
}

} // namespace
} // namespace Nimbus
