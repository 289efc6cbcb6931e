/*
 * Tests how the battle's sounds start, wait, sleep, end and get reused. The fixture opens a shown
 * battle with loopback audio, and tests send requests straight to the sound manager or, in one
 * case, through the show action queue. Ticks count delays down and clear finished sounds, while
 * clips become ready in the frames that SetUpAll runs. The manager, the settings and the time
 * scale are shared by all tests, so the fixture sets or resets what most of them touch.
 */
#include "battle/model/UserInfo.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "battle/view/render/RenderAudioMgr.h"
#include "config/GameConfig.h"
#include "engine/audio/NBU3dAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Voice.h"
#include "platform/core/Time.h"
#include "tests/battle/view/ShownBattle.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

/// Sample sounds: a swing of 0.35 s, a blast of 0.9 s that waits 100 ms, a roar of 1.6 s and a heavy hit of 0.33 s.
constexpr ShowActionAudioInfo Swing{10, 0.5f, BattleAudioType::Skill};
constexpr ShowActionAudioInfo Roar{12, 0.5f, BattleAudioType::Skill};
constexpr ShowActionAudioInfo Blast{11, 0.5f, BattleAudioType::Skill};
// The only Hurt sound here: removing by Skill type spares it, and effects quality 2 drops it.
constexpr ShowActionAudioInfo Crack{13, 0.5f, BattleAudioType::Hurt};

class BattleSounds : public ShownBattle {
protected:
    // Loopback is chosen before the battle opens, and sound is switched on at a known volume,
    // because an earlier test may have left it off or at 0.
    BattleSounds() {
        Audio::UseLoopback();
        settings.SetIsOpenSound(true);
        settings.SetSoundVolume(0.8);
        SetUp(4);
        EXPECT_TRUE(Open());
        // Works off the actions queued so far, so that a later Deal handles only what the test
        // itself adds.
        RenderGameObjectMgr::Instance().Deal();
        attackers = shown.Users().CampUsers(FightCamp::Atk);
        fighter = attackers[0];
    }
    // Tests change the time scale to 1.25 or 2, which would otherwise carry over into the next
    // one.
    ~BattleSounds() override {
        sounds.Reset();
        Time::SetScale(1);
    }

    // Ticks the sound manager alone; no frame of the battle runs.
    void Tick(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            sounds.Tick();
        }
    }

    // The index is the place in the list, not the sound's key. Once key 0 has gone, index 0 gives
    // the sound with key 1.
    const RenderAudioInfo& Sound(std::size_t index) { return sounds.Audios().GetTempList().at(index); }
    AudioSource& Source(std::size_t index) { return *Sound(index).AudioSource(); }

    /// Runs frames until every sound has its clip and has started.
    bool SetUpAll() {
        // An empty list counts as ready at once, and delayed sounds are not waited for, since they
        // are not in it yet.
        return RunUntil([&] {
            for (const RenderAudioInfo& entry : sounds.Audios().GetTempList()) {
                if (!entry.Init()) {
                    return false;
                }
            }
            return true;
        });
    }

    GameConfig& settings = GameConfig::instance();
    RenderAudioMgr& sounds = RenderAudioMgr::Instance();
    // Tests use up to the third attacker, so the camp needs at least three.
    std::vector<UserInfo*> attackers;
    UserInfo* fighter = nullptr;
};

TEST_F(BattleSounds, ASoundPlaysOnASourceOfItsOwnAtItsVolumeAndPitch) {
    // A scale other than 1 makes the pitch check below fail if the scale were left out.
    Time::SetScale(1.25f);
    sounds.AddAction(*fighter, Roar);
    sounds.AddAction(*attackers[1], Crack);
    ASSERT_THAT(sounds.Audios().GetList(), ElementsAre(0U, 1U));
    ASSERT_TRUE(SetUpAll());
    const AudioSource& source = Source(0);
    EXPECT_NE(&source.GetEntity(), &Source(1).GetEntity());
    EXPECT_EQ(source.GetEntity().Parent(), nullptr);
    // The request's 0.5 times the 0.8 from the settings.
    EXPECT_FLOAT_EQ(source.Volume(), 0.4f);
    EXPECT_FLOAT_EQ(source.Pitch(), 1.25f * fighter->AtkSpeed().ToFloat());
    EXPECT_FALSE(source.Loop());
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Sound(0).Character(), fighter);
    EXPECT_EQ(Sound(1).BattleAudioType(), BattleAudioType::Hurt);
    EXPECT_EQ(sounds.ResourceCount(), 2U);
}

TEST_F(BattleSounds, ADelayedSoundIsMadeAtTheFourthTick) {
    sounds.AddAction(*fighter, Blast);
    // 100, 67, 34, 1, then -32.
    Tick(3);
    ASSERT_THAT(sounds.Delays(), SizeIs(1));
    EXPECT_EQ(sounds.Delays()[0].Delay(), 1);
    // Until its delay ends, a request exists only among the delays and has no key or source.
    EXPECT_THAT(sounds.Audios().GetList(), IsEmpty());
    Tick(1);
    EXPECT_THAT(sounds.Delays(), IsEmpty());
    ASSERT_THAT(sounds.Audios().GetList(), SizeIs(1));
    EXPECT_EQ(Sound(0).Audio()->ID(), Blast.AudioID);
}

TEST_F(BattleSounds, DelaysThatEndTogetherMakeOneSoundEachFromTheLastRequestToTheFirst) {
    sounds.AddAction(*fighter, Blast);
    sounds.AddAction(*attackers[1], Blast);
    Tick(4);
    EXPECT_THAT(sounds.Delays(), IsEmpty());
    // Both delays run out at the fourth tick. The second request gets key 0 and the first gets key
    // 1.
    ASSERT_THAT(sounds.Audios().GetList(), ElementsAre(0U, 1U));
    EXPECT_EQ(Sound(0).Character(), attackers[1]);
    EXPECT_EQ(Sound(1).Character(), fighter);
    // One more tick shows that a delay which has ended does not make its sound again.
    Tick(1);
    EXPECT_THAT(sounds.Audios().GetList(), SizeIs(2));
}

TEST_F(BattleSounds, AFinishedSoundGoesAtTheNextTickButASleepingOneStaysAndItsObjectServesTheNextOfItsId) {
    sounds.AddAction(*fighter, Crack);
    sounds.AddAction(*attackers[1], Swing);
    ASSERT_TRUE(SetUpAll());
    Entity* holder = &Source(0).GetEntity();
    // The crack's fighter casts an ultimate, so the swing sleeps.
    shown.BigSkillManage().SetBigSkillCharacter(fighter);
    // Pauses everyone but the ultimate's caster, so the crack plays on to its end.
    sounds.SetState(false, false);
    shown.BigSkillManage().SetBigSkillCharacter(nullptr);
    ASSERT_TRUE(Sound(1).Sleep());
    // A sleeping source does not play either, so the tick must not take the swing for a finished
    // sound.
    Tick(1);
    EXPECT_THAT(sounds.Audios().GetList(), SizeIs(2));
    ASSERT_TRUE(RunUntil([&] { return !Source(0).IsPlaying(); }));
    // The reference turns false when its object is destroyed. It still holds after the frame run
    // by Step, so the object was kept and not merely waiting to be destroyed.
    const Nimbus::Ref<Entity> kept = holder;
    Tick(1);
    EXPECT_THAT(sounds.Audios().GetList(), ElementsAre(1U));
    Step();
    ASSERT_TRUE(kept);
    EXPECT_EQ(sounds.IdleAudioCount(), 1U);
    // Another id makes an object of its own; the same id plays again on the kept one, at its own volume and key.
    sounds.AddAction(*attackers[1], Roar);
    sounds.AddAction(*attackers[2], {Crack.AudioID, 0.25f, BattleAudioType::Hurt});
    // Keys go on from 2 although key 0 is free again. Index 0 is now the swing, 1 the roar and 2
    // the second crack.
    ASSERT_THAT(sounds.Audios().GetList(), ElementsAre(1U, 2U, 3U));
    EXPECT_NE(&Source(1).GetEntity(), holder);
    EXPECT_EQ(&Source(2).GetEntity(), holder);
    EXPECT_EQ(sounds.IdleAudioCount(), 0U);
    EXPECT_EQ(Sound(2).Audio()->Key(), 3U);
    EXPECT_EQ(Sound(2).Character(), attackers[2]);
    EXPECT_EQ(Sound(2).BattleAudioType(), BattleAudioType::Hurt);
    // 0.25 times 0.8: the volume comes from the new request, not from the first crack's 0.5.
    EXPECT_FLOAT_EQ(Source(2).Volume(), 0.2f);
    EXPECT_FLOAT_EQ(Source(2).Pitch(), attackers[2]->AtkSpeed().ToFloat());
    // Ready without another SetUpAll, because the kept object already has its clip.
    EXPECT_TRUE(Sound(2).Init());
    EXPECT_TRUE(Source(2).IsPlaying());
    // Counts the four requests, although the cracks share one object.
    EXPECT_EQ(sounds.ResourceCount(), 4U);
}

TEST_F(BattleSounds, APauseStopsOnlyWhatPlaysAndAResumeStartsOnlyWhatSlept) {
    Time::SetScale(1.25f);
    sounds.AddAction(*fighter, Crack);
    sounds.AddAction(*attackers[1], Roar);
    Tick(4);
    ASSERT_TRUE(SetUpAll());
    // The crack has ended, and no tick has cleaned it up yet. It is stopped here rather than waited for. The roar, the
    // longest sound, plays in real time too, so it loops: a loaded machine could let it end before the pause.
    Source(0).Stop();
    Source(1).SetLoop(true);
    ASSERT_TRUE(Source(1).IsPlaying());
    sounds.SetState(false, true);
    // Only a sound that was playing is put to sleep. This is what keeps the resume below from
    // starting the ended crack again.
    EXPECT_FALSE(Sound(0).Sleep());
    EXPECT_TRUE(Sound(1).Sleep());
    EXPECT_FALSE(Source(1).IsPlaying());

    // The fighter has stopped meanwhile, and the battle runs at another speed.
    attackers[1]->SetStopState(true);
    Time::SetScale(2);
    sounds.SetState(true, true);
    EXPECT_FALSE(Source(0).IsPlaying());
    EXPECT_TRUE(Source(1).IsPlaying());
    EXPECT_FALSE(Sound(1).Sleep());
    // The pitch is worked out again on resuming. It was set at a scale of 1.25 and has to follow
    // the new scale of 2.
    EXPECT_FLOAT_EQ(Source(1).Pitch(), 2);
    attackers[1]->SetStopState(false);
}

TEST_F(BattleSounds, DuringAnotherFightersUltimateASoundStartsAsleepAndWakesAfterIt) {
    UserInfo* caster = attackers[2];
    shown.BigSkillManage().SetBigSkillCharacter(caster);
    sounds.AddAction(*fighter, Swing);
    sounds.AddAction(*caster, Roar);
    sounds.AddAction(*attackers[1], Swing);
    ASSERT_TRUE(SetUpAll());
    // Sounds of the two other fighters sleep as soon as they are set up; the caster's roar between
    // them starts normally.
    EXPECT_TRUE(Sound(0).Sleep());
    EXPECT_FALSE(Source(0).IsPlaying());
    EXPECT_FALSE(Sound(1).Sleep());
    EXPECT_TRUE(Source(1).IsPlaying());
    EXPECT_TRUE(Sound(2).Sleep());
    // Asked to pause the others, the caster's own plays on, and each entry is decided alone.
    sounds.SetState(false, false);
    EXPECT_TRUE(Source(1).IsPlaying());
    EXPECT_TRUE(Sound(2).Sleep());
    // The tick clears none of the three: two are asleep and the roar is still running.
    Tick(1);
    EXPECT_THAT(sounds.Audios().GetList(), SizeIs(3));

    // With the caster gone, the resume wakes both sleepers.
    shown.BigSkillManage().SetBigSkillCharacter(nullptr);
    sounds.SetState(true, false);
    EXPECT_TRUE(Source(0).IsPlaying());
    EXPECT_TRUE(Source(2).IsPlaying());
    EXPECT_FALSE(Sound(0).Sleep());
}

TEST_F(BattleSounds, RemovingStopsTheFightersSkillSoundsAndDelaysButNotItsHurtOnes) {
    sounds.AddAction(*fighter, Swing);
    sounds.AddAction(*fighter, Crack);
    sounds.AddAction(*attackers[1], Swing);
    sounds.AddAction(*attackers[1], Blast);
    sounds.AddAction(*fighter, Blast);
    sounds.AddAction(*attackers[1], Blast);
    // The id and volume are 0 and match none of the requests; the fighter and the type decide what
    // goes.
    sounds.RemoveAction(*fighter, {0, 0, BattleAudioType::Skill});
    // Key 0, the fighter's swing, is gone. Its crack, key 1, and the other fighter's swing, key 2,
    // stay.
    ASSERT_THAT(sounds.Audios().GetList(), ElementsAre(1U, 2U));
    EXPECT_EQ(Sound(0).BattleAudioType(), BattleAudioType::Hurt);
    EXPECT_EQ(Sound(1).Character(), attackers[1]);
    // The fighter's blast stood between the other two, so this also covers a removal from the
    // middle.
    ASSERT_THAT(sounds.Delays(), SizeIs(2));
    EXPECT_EQ(sounds.Delays()[0].Character(), attackers[1]);
    EXPECT_EQ(sounds.Delays()[1].Character(), attackers[1]);
}

TEST_F(BattleSounds, AResetEndsEverySoundAndCountsKeysAfresh) {
    sounds.AddAction(*fighter, Crack);
    ASSERT_TRUE(SetUpAll());
    const Nimbus::Ref<Entity> finished = &Source(0).GetEntity();
    const std::shared_ptr<NBU3dAudio> kept = Sound(0).Audio();
    ASSERT_TRUE(RunUntil([&] { return !Source(0).IsPlaying(); }));
    Tick(1);
    ASSERT_EQ(sounds.IdleAudioCount(), 1U);
    sounds.AddAction(*fighter, Swing);
    // The reset now meets a sound in each state: the crack idle, the swing playing and the blast
    // still delayed.
    sounds.AddAction(*fighter, Blast);
    ASSERT_TRUE(SetUpAll());
    const Nimbus::Ref<Entity> holder = &Source(0).GetEntity();
    // Holding the audio objects keeps them alive past the reset, so the test can see that their
    // clips were let go.
    const std::shared_ptr<NBU3dAudio> audio = Sound(0).Audio();
    sounds.Reset();
    EXPECT_EQ(sounds.IdleAudioCount(), 0U);
    EXPECT_THAT(sounds.Audios().GetList(), IsEmpty());
    EXPECT_THAT(sounds.Delays(), IsEmpty());
    EXPECT_EQ(sounds.ResourceCount(), 0U);
    EXPECT_EQ(audio->AudioClip(), nullptr);
    EXPECT_EQ(kept->AudioClip(), nullptr) << "the finished sound kept for reuse";
    // The objects are checked only after a frame, in which their destruction takes effect.
    Step();
    EXPECT_FALSE(holder);
    EXPECT_FALSE(finished);
    sounds.AddAction(*fighter, Swing);
    EXPECT_THAT(sounds.Audios().GetList(), ElementsAre(0U));
}

TEST_F(BattleSounds, SwitchingSoundOffEndsTheBattlesSounds) {
    sounds.AddAction(*fighter, Swing);
    ASSERT_TRUE(SetUpAll());
    settings.SetIsOpenSound(false);
    sounds.Reset();
    EXPECT_THAT(sounds.Audios().GetList(), IsEmpty());
    // With the switch off, a request made after the reset is dropped as well.
    sounds.AddAction(*fighter, Swing);
    EXPECT_THAT(sounds.Audios().GetList(), IsEmpty());
}

// Each case departs from 4, true and 0.8 in one field, which shows that this field alone is enough
// for silence.
struct SilenceCase {
    std::uint32_t mode;
    bool on;
    double volume;
};

class Silences : public BattleSounds, public WithParamInterface<SilenceCase> {};

TEST_P(Silences, MakeNoSound) {
    const SilenceCase& test = GetParam();
    // The mode belongs to the battle, so it is put back before the fixture tears the battle down.
    // The checks are EXPECT and not ASSERT, so a failure still reaches that line.
    const std::uint32_t mode = shown.FightModel().BattleMode;
    shown.FightModel().BattleMode = test.mode;
    settings.SetIsOpenSound(test.on);
    settings.SetSoundVolume(test.volume);
    sounds.AddAction(*fighter, Swing);
    // Swing would play at once and Blast would wait, so both ways into the manager are covered.
    sounds.AddAction(*fighter, Blast);
    EXPECT_THAT(sounds.Audios().GetList(), IsEmpty());
    EXPECT_THAT(sounds.Delays(), IsEmpty());
    shown.FightModel().BattleMode = mode;
}

INSTANTIATE_TEST_SUITE_P(Cases, Silences,
                         Values(SilenceCase{512, true, 0.8}, SilenceCase{4, false, 0.8}, SilenceCase{4, true, 0}));

TEST_F(BattleSounds, AtQualityTwoHurtSoundsAreDroppedAndSkillSoundsPlay) {
    settings.SetSpecialEffectsQuality(2);
    // Sent through the show action queue, which Deal then works off, rather than straight to the
    // sound manager as in the other tests.
    shown.ShowActionManager().AddAudioAction(*fighter, Crack.AudioID, 1, BattleAudioType::Hurt, ShowActionState::Add);
    shown.ShowActionManager().AddAudioAction(*fighter, Swing.AudioID, 1, BattleAudioType::Skill, ShowActionState::Add);
    RenderGameObjectMgr::Instance().Deal();
    ASSERT_THAT(sounds.Audios().GetList(), SizeIs(1));
    EXPECT_EQ(Sound(0).Audio()->ID(), Swing.AudioID);
    // The fixture does not set the quality itself, so the test puts it back.
    settings.SetSpecialEffectsQuality(3);
}

TEST_F(BattleSounds, ASoundForAFighterThatIsNotShownIsReported) {
    // Never added to the battle, so nothing is shown for it. The error carries its id, and the
    // request leaves no sound behind.
    UserInfo stranger(9941);
    sounds.AddAction(stranger, Swing);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("战斗精灵数据错误9941")));
    EXPECT_THAT(sounds.Audios().GetList(), IsEmpty());
}

} // namespace
} // namespace Vantor
