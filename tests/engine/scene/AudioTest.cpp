/*
 * Plays sample sounds through a loopback output and judges the audio manager by peak loudness and
 * by which nodes exist or sound. The fixture takes down the manager and the settings after each
 * test and counts Reset calls on itself. Play waits until a sound has started; Listen then drives
 * manager and scene together while it measures. Tests change the settings in between and compare
 * the peaks.
 */
#include "config/GameConfig.h"
#include "engine/audio/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "resources/loading/ResourceMgr.h"
#include "tests/engine/scene/SceneFixture.h"
#include "tests/support/audio/Loudness.h"

namespace Nimbus {
namespace {

using namespace testing;

// Hit is the 2 in the error text expected in the last test.
enum : std::uint32_t { Click = 1, Hit, Tune };

class Sounds : public EngineTest, public BattleSounds {
protected:
    Sounds() {
        Clock::Freeze(Clock::UtcNow());
        Audio::UseLoopback();
        StartSampleSceneEngine();
        audio.Init(true, 1, true, 1);
    }

    ~Sounds() override {
        AudioManager::DestroyInstance();
        GameConfig::DestroyInstance();
        Clock::Thaw();
    }

    void Reset() override { ++battleResets; }

    /// Gives the loudest that was heard meanwhile.
    float Listen(int frames) {
        float peak = 0;
        for (int i = 0; i < frames; ++i) {
            audio.Breathe();
            Step();
            peak = std::max(peak, Loudness());
        }
        return peak;
    }

    bool Sounding(std::uint32_t id) const { return audio.IsAudioSourcePlayingE(static_cast<int>(id)); }

    void Play(std::uint32_t id, bool music) {
        audio.PlayAudio(id, music, music);
        EXPECT_TRUE(StepUntil([&] { return Sounding(id); }));
    }

    AudioManager& audio = AudioManager::instance();
    GameConfig& settings = GameConfig::instance();
    int battleResets = 0;
    const Wiring wiring{*this};
};

constexpr float Silence = 1e-3f;

TEST_F(Sounds, MusicObeysItsSwitchAndVolume) {
    settings.SetIsOpenBgMusic(false);
    audio.PlayAudio(Tune, true, true);
    EXPECT_FALSE(audio.GetAudio(Tune));
    // The request made while music was off has been remembered: switching it on starts Tune
    // without a second PlayAudio.
    settings.SetIsOpenBgMusic(true);
    ASSERT_TRUE(StepUntil([&] { return Sounding(Tune); }));
    const float full = Listen(10);
    EXPECT_GT(full, 0.05f);

    // Off and on again before the node is freed starts it from the beginning.
    settings.SetBgMusicVolume(0.25);
    settings.SetIsOpenBgMusic(false);
    settings.SetIsOpenBgMusic(true);
    // The restart makes these ten frames cover the same opening as the first ten, so the peaks
    // compare: 0.2 before would have to be 0.05 now, give or take 0.02.
    EXPECT_NEAR(Listen(10), full / 4, full / 10);
    settings.SetIsOpenBgMusic(false);
    // The peak includes the first of the three frames, so the music has to stop at once and not
    // fade.
    EXPECT_LT(Listen(3), Silence);
    EXPECT_FALSE(audio.GetAudio(Tune));
}

TEST_F(Sounds, SoundsObeyTheirSwitchAndVolume) {
    Play(Hit, false);
    // Lets the first run pass, so that both measured runs start from a clip that is already
    // loaded.
    Listen(30);
    audio.PlayAudio(Hit);
    const float full = Listen(30);
    EXPECT_GT(full, 0.05f);
    settings.SetSoundVolume(0.5);
    audio.PlayAudio(Hit);
    EXPECT_NEAR(Listen(30), full / 2, full / 8);
    audio.PlayAudio(Hit);
    settings.SetIsOpenSound(false);
    audio.PlayAudio(Click);
    EXPECT_LT(Listen(3), Silence);
    EXPECT_FALSE(audio.GetAudio(Click));
    EXPECT_EQ(battleResets, 1);
    Play(Tune, true);
}

TEST_F(Sounds, ASoundLowersTheMusicUntilItEnds) {
    settings.SetBgMusicVolume(0.9);
    Play(Click, true);
    Play(Tune, false);
    const AudioSource& music = *audio.GetAudio(Click)->m_audioSource;
    Listen(8);
    // Another sound cuts the music to a third of its set volume: 0.9 becomes 0.3.
    EXPECT_NEAR(music.Volume(), 0.3f, 1e-4f);
    Listen(static_cast<int>(audio.GetAudio(Tune)->m_audioSource->Clip()->Length() / FrameSeconds) + 2);
    EXPECT_NEAR(music.Volume(), 0.9f, 1e-4f);
}

TEST_F(Sounds, OneMusicPlaysAtATimeAndOneNodeGoesPerFrame) {
    Play(Tune, true);
    Play(Hit, true);
    audio.PlayAudio(Tune, true, true);
    EXPECT_TRUE(Sounding(Tune) && !Sounding(Hit));
    audio.PlayUIAudio(Click, true);
    ASSERT_TRUE(StepUntil([&] { return Sounding(Click); }));
    EXPECT_FALSE(Sounding(Tune));
    // Tune and Hit are both idle here, yet one call frees one node.
    audio.Breathe();
    EXPECT_TRUE(!audio.GetAudio(Tune) && audio.GetAudio(Hit));
    audio.StopUIAudio(Click);
    EXPECT_TRUE(Sounding(Click));
}

TEST_F(Sounds, SleepPausesAllAndWakesWhatStillPlays) {
    Play(Tune, true);
    audio.SleepAudio();
    audio.PlayAudio(Hit);
    ASSERT_TRUE(StepUntil([&] { return audio.GetAudio(Hit)->m_isLoadCompleted; }));
    EXPECT_LT(Listen(3), Silence);
    // Hit loaded during the sleep without sounding; stopped before the wake, it must not start
    // with the rest.
    audio.StopAudio(Hit);
    audio.ResumeAudio();
    EXPECT_TRUE(Sounding(Tune) && !Sounding(Hit));
}

TEST_F(Sounds, ARepeatComesAnIntervalAfterTheEnd) {
    Play(Hit, false);
    audio.PlayAdjustAudio(Hit, 1);
    // Interval and clip length add up: a clip of 0.5 s gives frames for 1.5 s. One frame short of
    // that Hit must still be silent, and two past it sound again.
    const int frames = static_cast<int>((1 + audio.GetAudio(Hit)->m_audioSource->Clip()->Length()) / FrameSeconds);
    Listen(frames - 1);
    EXPECT_FALSE(Sounding(Hit));
    Listen(3);
    EXPECT_TRUE(Sounding(Hit));
}

TEST_F(Sounds, BadIdsAreLoggedAndBlockNothing) {
    using namespace ResourceMgr;
    audio.PlayAudio(55);
    EXPECT_THAT(TakeErrors(), ElementsAre("找不到声音资源配置，audioID = 55"));
    // Redirecting Hit to a missing asset makes its load fail, after which its node must go by
    // itself.
    m_AudioMgr()->GetResourceById(Hit)->SetMainAsset("absent", "audio", "absent", 1);
    audio.PlayAudio(Hit);
    EXPECT_TRUE(StepUntil([&] { return !audio.GetAudio(Hit); }));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("找不到音效资源,ID: 2")));

    // Templates stand for the sounds, and the sounds for the language pack.
    NBEngine::InitRes(nullptr, nullptr, m_ResMgr(), nullptr, m_AudioMgr());
    audio.PlayAudio(Sample::Hat);
    EXPECT_TRUE(StepUntil([&] { return audio.GetAudio(Sample::Hat)->m_xAudio->IsResLoadFail(); }));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    audio.PlayAudio(Tune, false, false, true);
    EXPECT_TRUE(StepUntil([&] { return Sounding(Tune); }));
}

} // namespace
} // namespace Nimbus
