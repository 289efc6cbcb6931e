#include "battle/model/FightModes.h"
#include "config/GameConfig.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Voice.h"
#include "platform/core/Entity.h"
#include "tests/battle/view/ShownBattle.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

/// A boss whose entrance roars for 1.6 s; three sample heroes face it.
constexpr std::uint32_t Boss = 12;
constexpr std::uint32_t MultiWave = 262144;

class BossEntranceSound : public ShownBattle {
protected:
    BossEntranceSound() {
        Audio::UseLoopback();
        settings.SetIsOpenSound(true);
        settings.SetSoundVolume(0.65);
    }

    /// Starts the opening of a boss fight in that mode and runs frames until the boss has entered.
    void OpenOnBoss(std::uint32_t mode) {
        SetUp(mode, {1, 2, 3}, {Boss});
        shown.FightSignal().fightStart().AddListener([this](std::uint32_t step) { starts.push_back(step); });
        world.StartGame();
        ASSERT_TRUE(RunUntil([&] { return world.GetFightCharacter(CampIds(FightCamp::Def)[0]) != nullptr; }));
        boss = world.GetFightCharacter(CampIds(FightCamp::Def)[0])->sc();
        ASSERT_TRUE(boss);
    }

    /// The source that the boss's entrance plays on, under the boss, or null.
    AudioSource* EntranceSound() const {
        Entity* holder = boss && boss->GameObject() ? boss->GameObject()->FindChild("BossAppearAudio") : nullptr;
        return holder ? holder->GetComponent<AudioSource>() : nullptr;
    }

    bool RunUntilRoaring() {
        return RunUntil([&] {
            const AudioSource* source = EntranceSound();
            return source && source->IsPlaying();
        });
    }

    GameConfig& settings = GameConfig::instance();
    CharacterPtr boss;
    std::vector<std::uint32_t> starts;
};

TEST_F(BossEntranceSound, RoarsOnceAtTheSoundVolumeAndGoesAtTheFirstFixedStepAfterItsEnd) {
    OpenOnBoss(FightModes::BossDamage);
    ASSERT_TRUE(RunUntilRoaring());
    AudioSource* source = EntranceSound();
    EXPECT_FLOAT_EQ(source->Volume(), 0.65f);
    EXPECT_FALSE(source->Loop());
    const Nimbus::Ref<Entity> holder = &source->GetEntity();

    // While it plays, the fixed step leaves it.
    FixedStep(3);
    Step();
    ASSERT_TRUE(holder);
    ASSERT_TRUE(RunUntil([&] { return !source->IsPlaying(); }));
    Step();
    ASSERT_TRUE(holder);
    FixedStep();
    Step();
    EXPECT_FALSE(holder);
}

// Kept fighters stay into the next wave; the roar of the last one must not.
TEST_F(BossEntranceSound, AResetEndsARoarThatStillPlays) {
    OpenOnBoss(MultiWave);
    ASSERT_TRUE(RunUntilRoaring());
    AudioSource* source = EntranceSound();
    const Nimbus::Ref<Entity> holder = &source->GetEntity();

    Start(world.Reset(true));
    RunFrames(2);
    ASSERT_EQ(world.GetAllFightCharacter().Count(), 4u);
    EXPECT_TRUE(boss->GameObject());
    EXPECT_FALSE(holder);
}

struct Muting {
    bool on;
    double volume;
};

class MutedBossEntrance : public BossEntranceSound, public WithParamInterface<Muting> {};

TEST_P(MutedBossEntrance, MakesNoRoar) {
    settings.SetIsOpenSound(GetParam().on);
    settings.SetSoundVolume(GetParam().volume);
    OpenOnBoss(FightModes::BossDamage);
    ASSERT_TRUE(RunUntil([&] { return !starts.empty(); }));
    // The entrance and the dialogue's start take less than two seconds.
    RunFrames(60);
    EXPECT_EQ(EntranceSound(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Settings, MutedBossEntrance, Values(Muting{false, 0.65}, Muting{true, 0}));

} // namespace
} // namespace Vantor
