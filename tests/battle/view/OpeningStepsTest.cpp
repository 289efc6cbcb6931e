/*
 * Runs a battle's opening frame by frame and checks when each step happens and what the boss's
 * entrance looks and sounds like. The fixture's OpenBossFight stops at the first fightStart
 * signal, when all stand in place, so a test can hook into the boss's body before it enters.
 * Listeners store steps and frame counts while RunUntil drives the frames. Audio settings outlive
 * a test, so the fixture reads them at construction and writes them back at the end.
 */
#include "battle/model/UserInfo.h"
#include "config/GameConfig.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Voice.h"
#include "platform/core/Entity.h"
#include "resources/loading/ResourceGroup.h"
#include "tables/records/FormationTables.h"
#include "tests/battle/view/ClipStates.h"
#include "tests/battle/view/ShownBattle.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

/// The sample boss: its entrance effect, 2.5 s long, and its roar.
constexpr std::uint32_t Boss = 12;
constexpr std::uint32_t BossEntrance = 240018;
constexpr std::uint32_t MultiWave = 262144;

class OpeningSteps : public ShownBattle {
protected:
    ~OpeningSteps() override {
        settings.SetIsOpenSound(wasOpen);
        settings.SetSoundVolume(volume);
    }

    /// Starts a boss fight and runs until all stand in place, the boss too, before its entrance.
    void OpenBossFight(std::uint32_t mode = FightModes::BossDamage) {
        SetUp(mode, {1, 2, 3}, {Boss});
        // Added before StartGame so that step 0 is caught. It stays attached, so later steps are
        // appended to the same list.
        shown.FightSignal().fightStart().AddListener([&](std::uint32_t step) { starts.push_back(step); });
        world.StartGame();
        ASSERT_TRUE(RunUntil([&] { return !starts.empty(); }));
        boss = world.GetFightCharacter(CampIds(FightCamp::Def)[0])->sc();
    }

    // Members are initialised in the order of declaration, so settings has to stay above the two
    // values that are read through it.
    GameConfig& settings = GameConfig::instance();
    const bool wasOpen = settings.IsOpenSound();
    const double volume = settings.SoundVolume();
    std::vector<std::uint32_t> starts;
    CharacterPtr boss;
};

TEST_F(OpeningSteps, TheSkillsArePreloadedThreeFramesAfterAllStandInPlace) {
    SetUp(4);
    // The optional tells a signal that has not come from a resource list that came empty.
    std::optional<ResourceList> opening;
    shown.FightSignal().fightStart().AddOnce([&](std::uint32_t) { opening = world.ResGroup()->Resources(); });
    world.StartGame();
    ASSERT_TRUE(RunUntil([&] { return opening.has_value(); }));
    ASSERT_THAT(*opening, Not(IsEmpty()));
    std::vector<bool> refilled;
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames(1);
        // Each frame is compared with the list of the opening, not with the frame before. So
        // false, false, true, true means that the list changes in the third frame and does not
        // return to the old one in the fourth.
        refilled.push_back(world.ResGroup()->Resources() != *opening);
    }
    EXPECT_THAT(refilled, ElementsAre(false, false, true, true));
}

TEST_F(OpeningSteps, OnlyFightersStillLoadingAreWaitedFor) {
    SetUp(4);
    int frame = 0;
    std::vector<int> appeared;
    std::optional<int> inPlace;
    shown.FightSignal().fightCharacterAppear().AddListener([&](std::uint32_t) { appeared.push_back(frame); });
    shown.FightSignal().fightStart().AddOnce([&](std::uint32_t) { inPlace = frame; });
    world.StartGame();
    ASSERT_TRUE(RunUntil([&] {
        // Both listeners read this one counter, so the difference of their stamps is a true number
        // of frames.
        ++frame;
        return inPlace.has_value();
    }));
    // A walk that spent a frame on each of the twelve fighters would need at least 12 frames after
    // the last appearance. A gap of 11 passes, 12 fails.
    ASSERT_THAT(appeared, SizeIs(12));
    // The sample avatars take a frame or two, so by the time the walk reaches the later fighters they have loaded.
    EXPECT_LT(*inPlace - appeared.back(), 12);
}

/// The entities whose name starts so.
std::vector<Entity*> Named(std::string_view prefix) {
    std::vector<Entity*> found;
    for (Transform* transform : Entity::FindAll<Transform>(Inactive::Include)) {
        if (transform->GetEntity().Name().starts_with(prefix)) {
            found.push_back(&transform->GetEntity());
        }
    }
    return found;
}

TEST_F(OpeningSteps, TheBossEntersFromTheStartOfItsClipWithItsEffectWhereItStands) {
    OpenBossFight();
    std::optional<ClipState> entrance;
    // The state is read inside the callback, at the moment the clip is played. Read after the
    // frame, the clip might have moved on from its start.
    boss->AnimAction = [&](EAnimName anim) {
        if (anim == EAnimName::Appear) {
            entrance = StateOf(*boss, EAnimName::Appear);
        }
    };
    // The closing underscore keeps a longer id, such as 2400181, from matching.
    const std::string effectName = "Effect_" + std::to_string(BossEntrance) + "_";
    ASSERT_TRUE(RunUntil([&] { return entrance.has_value() && !Named(effectName).empty(); }));
    EXPECT_EQ(entrance, (ClipState{true, 1, 0}));
    const std::vector<Entity*> effects = Named(effectName);
    ASSERT_THAT(effects, SizeIs(1));
    const Transform& placed = effects[0]->GetTransform();
    EXPECT_EQ(placed.Position(), boss->Position());
    EXPECT_EQ(placed.LocalScale(), Vector3(1));
    EXPECT_EQ(placed.EulerAngles(), Vector3(0));
    EXPECT_EQ(effects[0]->Layer(), ELayer::Layer_GameObject);
}

TEST_F(OpeningSteps, TheBossRoarsOnceUnderItAndAResetSilencesItAtOnce) {
    Audio::UseLoopback();
    settings.SetIsOpenSound(true);
    settings.SetSoundVolume(0.65);
    // A reset between waves keeps the boss, and the roar with it until the end of the frame.
    OpenBossFight(MultiWave);
    AudioSource* roar = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        const std::vector<Entity*> holders = Named("BossAppearAudio");
        // Looked up anew in every frame: the holder, its source and the playing sound need not
        // come together.
        roar = holders.empty() ? nullptr : holders[0]->GetComponent<AudioSource>();
        return roar && roar->IsPlaying();
    }));
    EXPECT_EQ(roar->GetEntity().Parent(), boss->GameObject());
    EXPECT_FALSE(roar->Loop());
    EXPECT_FLOAT_EQ(roar->Volume(), 0.65f);

    // The raw pointer would dangle once the entity is destroyed, while the reference then tests
    // false. No frame runs between the reset and the next two checks, so they show a source that
    // still exists but is already silent. One frame later it is gone.
    const Nimbus::Ref<AudioSource> held = *roar;
    Start(world.Reset(true));
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(held);
}

struct DialogueCase {
    /// The second camera clip of the formation's group.
    std::uint32_t secondClip;
    /// Frames from the end of the dialogue to the start of the battle.
    int frames;
};

class DialogueEnds : public OpeningSteps, public WithParamInterface<DialogueCase> {};

TEST_P(DialogueEnds, AMultiWaveBattleWaitsTwoSecondsOnlyForASecondCameraClip) {
    tables.Add(CfgCameraEffect{.group = CameraGroup,
                               .position = {0, 11, -21},
                               .rotation = {28, 0, 0},
                               .fieldOfView = 40,
                               .animationId = 2,
                               .animationId2 = GetParam().secondClip});
    // The camera row is added before the set-up, so the whole opening sees it.
    SetUp(MultiWave, {1, 2, 3}, {4, 5, 6});
    ASSERT_TRUE(Open());
    // Added only after Open, so the list holds nothing of the opening itself, and the single step
    // 1 comes from BossDialogEnd.
    shown.FightSignal().fightStart().AddListener([&](std::uint32_t step) { starts.push_back(step); });
    world.BossDialogEnd();
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] {
        ++frames;
        return !starts.empty();
    }));
    // With clip 3 the wait is 61 frames and the start comes in the next, 62. With 0 there is no
    // second clip and the first frame starts the battle. One frame of rounding is allowed.
    EXPECT_NEAR(frames, GetParam().frames, 1);
    EXPECT_THAT(starts, ElementsAre(1));
}

// Two seconds are about 61 frames of 33 ms.
INSTANTIATE_TEST_SUITE_P(Clips, DialogueEnds, Values(DialogueCase{3, 62}, DialogueCase{0, 1}));

} // namespace
} // namespace Vantor
