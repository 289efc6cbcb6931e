/*
 * Drives the presentation of a running battle by hand and checks what becomes of bodies,
 * animations and effects. Tests put actions into the show action queue or hand them straight to a
 * manager, then call Deal or that manager's Tick and look at the result. The managers are shared
 * instances, so what one step leaves in them is still there for the next step of the same test.
 * Hides and deaths advance with the ticks a test gives, while effects load only as frames run, so
 * a test that needs their particle systems runs frames first.
 */
#include "base/Format.h"
#include "battle/model/UserInfo.h"
#include "battle/view/DieGameObjectMgr.h"
#include "battle/view/HideGameObjectBodyMgr.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "battle/view/render/RenderBuffEndMgr.h"
#include "battle/view/render/RenderFaceToMgr.h"
#include "engine/effects/NBU3dEffect.h"
#include "platform/particles/ParticleSystem.h"
#include "tests/battle/view/ClipStates.h"
#include "tests/battle/view/ShownBattle.h"
#include "tests/battle/view/ShownEffects.h"
#include "ui/content/delays/Delay.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

/// A running battle whose queue the test fills itself.
class Presentation : public ShownBattle {
protected:
    // Deal runs once before AnimAction is set, so whatever the opening queued is taken first and
    // neither the queue nor `played` starts with leftovers. The body is fetched only after Open.
    Presentation() {
        SetUp(4);
        EXPECT_TRUE(Open());
        Deal();
        fighter = shown.Users().CampUsers(FightCamp::Atk)[0];
        body = world.GetFightCharacter(fighter->GetId())->sc();
        body->AnimAction = [this](EAnimName anim) { played.push_back(anim); };
    }

    /// The sample's effect row of a buff's end.
    static constexpr std::uint32_t BuffEndRow = 9;

    /// A turn, a skill effect of a row that is missing, and a buff's end effect.
    void ActionsForEveryPresentation() {
        shown.ShowActionManager().AddFaceAction(*fighter, true, ShowActionState::Add);
        shown.ShowActionManager().AddSkillAction(*fighter, 310021, ShowActionState::Add);
        shown.ShowActionManager().AddBuffEndAction(*fighter, BuffEndRow, ShowActionState::Add);
    }

    void Deal() { RenderGameObjectMgr::Instance().Deal(); }

    // The first attacker, which most tests act on. It belongs to the battle, not to the fixture.
    UserInfo* fighter = nullptr;
    CharacterPtr body;
    // What the body reports through AnimAction, in order, so a stance that follows an attack shows
    // up as a second entry.
    std::vector<EAnimName> played;
};

// One queued animation and everything the body plays because of it. `played` has two entries when
// the stance follows the animation asked for.
struct AnimationCase {
    EAnimName asked;
    bool dizzy;
    std::vector<EAnimName> played;
};

class Animations : public Presentation, public WithParamInterface<AnimationCase> {};

// An attack is played whatever the fighter's state, and the stance comes after it: Attack1 gives
// Attack1 and Fight, or Attack1 and Faint when dizzy. Other animations give way to the state, so
// Run on a dizzy fighter leaves Faint alone, and without the flag Run is played with nothing after
// it.
TEST_P(Animations, AnAttackIsForcedAndTheStanceFollowsUnlessDizzy) {
    const AnimationCase& test = GetParam();
    if (test.dizzy) {
        // Dizziness is a flag on the fighter and no part of the action: the presentation reads it
        // from the fighter and picks Faint over Fight.
        fighter->SetStateFlag(OT_AddBit, CST_Vertigo);
    }
    shown.ShowActionManager().AddAnimationAction(*fighter, test.asked, ShowActionState::Add);
    Deal();
    EXPECT_EQ(played, test.played);
}

INSTANTIATE_TEST_SUITE_P(Cases, Animations,
                         Values(AnimationCase{EAnimName::Attack1, false, {EAnimName::Attack1, EAnimName::Fight}},
                                AnimationCase{EAnimName::Attack1, true, {EAnimName::Attack1, EAnimName::Faint}},
                                AnimationCase{EAnimName::Run, true, {EAnimName::Faint}},
                                AnimationCase{EAnimName::Run, false, {EAnimName::Run}},
                                AnimationCase{EAnimName::Fight, false, {EAnimName::Fight}}));

// At the fighter's attack speed of 1 + 30 / 200, at once and from its start, even while the body plays it already at
// that speed.
TEST_F(Presentation, AnAttackStartsAgainAtTheAttackSpeed) {
    // The second property is set to zero so that only the 30 adds to the speed: 1 + 30 / 200 =
    // 1.15. ReSetAtkSpeed has to come after both setters, as it works the speed out from them.
    fighter->ActualProperty().SetSpeed(OT_Absolute, Fix64(30));
    fighter->ActualProperty().SetAtkSpeedPer(OT_Absolute, Fix64::Zero);
    fighter->ReSetAtkSpeed();
    const float speed = fighter->AtkSpeed().ToFloat();
    ASSERT_NEAR(speed, 1.15f, 1e-6f);
    // StateOf gives nothing until the body has its clips, and the checks below need the state of
    // one.
    ASSERT_TRUE(RunUntil([&] { return StateOf(*body, EAnimName::Fight).has_value(); }));
    shown.ShowActionManager().AddAnimationAction(*fighter, EAnimName::Attack1, ShowActionState::Add);
    Deal();
    EXPECT_EQ(StateOf(*body, EAnimName::Attack1), (ClipState{true, speed, 0}));
    // Plays the same clip at the same speed and lets it run past 0.1, so that a time of 0 after
    // the next Deal can only mean that the attack was started over, not left running.
    body->PlayAnimation(EAnimName::Attack1, speed, false, 0, true);
    RunFrames(4);
    ASSERT_GT(StateOf(*body, EAnimName::Attack1)->time, 0.1f);
    shown.ShowActionManager().AddAnimationAction(*fighter, EAnimName::Attack1, ShowActionState::Add);
    Deal();
    EXPECT_EQ(StateOf(*body, EAnimName::Attack1), (ClipState{true, speed, 0}));
}

// The action is still taken from the queue, so it can't be played later should the fighter come
// back to life.
TEST_F(Presentation, ADeadFightersAnimationIsDropped) {
    fighter->ActualProperty().SetHp(OT_Absolute, Fix64::Zero, 0, nullptr);
    shown.ShowActionManager().AddAnimationAction(*fighter, EAnimName::Attack1, ShowActionState::Add);
    Deal();
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(QueueIsEmpty());
}

// The first round, with effects on, sets the numbers to compare with. The second repeats the same
// three actions with ShowEffect off, and the queue must be empty after it, or the actions left
// would be handled again by a later Deal.
TEST_F(Presentation, EffectsThatAreSwitchedOffAreDroppedButStillTakenFromTheQueue) {
    ActionsForEveryPresentation();
    Deal();
    EXPECT_THAT(RenderBuffEndMgr::Instance().BuffEndInfos(), SizeIs(1));
    // Forgets the turn of the first round, so that the one found at the end can only come from the
    // second.
    RenderFaceToMgr::Instance().Reset();

    RenderGameObjectMgr::Instance().ShowEffect = false;
    ActionsForEveryPresentation();
    Deal();
    // A buff's end is still noted with effects off: the first round's entry is kept and the second
    // adds one, which makes 2.
    EXPECT_THAT(RenderBuffEndMgr::Instance().BuffEndInfos(), SizeIs(2));
    // Turning is no effect.
    EXPECT_NE(RenderFaceToMgr::Instance().Turn(*fighter), nullptr);
    EXPECT_TRUE(QueueIsEmpty());
}

// A failing action must not take the rest of the queue with it: the attack queued behind it for
// the same fighter is still played. The second Deal logs nothing, which shows that the failed
// action was removed and is not tried again.
TEST_F(Presentation, AnActionThatFailsIsLoggedOnceAndNotShownAgain) {
    // Goes round AddFaceAction, which would fill in proper data, and puts a bare number into
    // CustomDatas so that handling the turn fails. The queue is keyed by CharacterInfo pointers,
    // hence the cast from UserInfo.
    auto& kinds = shown.ShowActionManager().GetActions().GetOrAdd(static_cast<CharacterInfo*>(fighter));
    kinds.GetOrAdd(ShowActionType::Face)
        .push_back({.Target = fighter, .showActionType = ShowActionType::Face, .CustomDatas = std::uint32_t(7)});
    shown.ShowActionManager().AddAnimationAction(*fighter, EAnimName::Attack1, ShowActionState::Add);
    Deal();
    // The message names the action by the number of its type, which is 2 for Face.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(Format("show action 2 of {0} failed", fighter->GetId()))));
    EXPECT_THAT(played, ElementsAre(EAnimName::Attack1, EAnimName::Fight));
    Deal();
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The stranger belongs to no battle, so the world has no character for its id. The action is
// reported by that id and dropped.
TEST_F(Presentation, AnActionForAFighterThatIsNotShownIsReported) {
    UserInfo stranger(9917);
    shown.ShowActionManager().AddPosAction(stranger, ShowActionState::Add);
    Deal();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("战斗精灵数据错误9917")));
    EXPECT_TRUE(QueueIsEmpty());
    // The queue is keyed by the fighter's address and the stranger is a local, so its key has to
    // go before the object does; otherwise a pointer to a dead object could stay in the queue.
    shown.ShowActionManager().GetActions().Remove(&stranger);
}

// The first string is the time until the body hides and the second how long it stays hidden. With
// 40 and 70 the body is seen on the first tick, hidden on the next three and back on the fifth. A
// second value of -1 keeps it hidden. A negative first value, text that is no number, or more or
// fewer than two strings leave the body visible.
struct HideCase {
    std::vector<std::string> data;
    /// Whether the body is visible after each tick.
    std::vector<bool> visible;
};

class Hiding : public Presentation, public WithParamInterface<HideCase> {};

TEST_P(Hiding, TheBodyHidesAndComesBackByTheBattleClock) {
    const HideCase& test = GetParam();
    HideGameObjectBodyMgr::Instance().AddAction(*fighter, test.data);
    std::vector<bool> visible;
    // The expected list also sets how many ticks are run, one for each entry.
    for (std::size_t tick = 0; tick < test.visible.size(); ++tick) {
        HideGameObjectBodyMgr::Instance().Tick();
        visible.push_back(body->Visible());
    }
    EXPECT_EQ(visible, test.visible);
}

INSTANTIATE_TEST_SUITE_P(Cases, Hiding,
                         Values(HideCase{{"0", "0"}, {false, true, true}},
                                HideCase{{"40", "70"}, {true, false, false, false, true}},
                                HideCase{{"40", "-1"}, {true, false, false, false, false, false}},
                                HideCase{{"-5", "50"}, {true, true, true}}, HideCase{{"x", "50"}, {true}},
                                HideCase{{"50", "7y"}, {true, true, true}}, HideCase{{"0"}, {true}},
                                HideCase{{"0", "0", "0"}, {true}}));

// The -1 would keep the body hidden for good. The next tick after the fighter has died shows it
// again, so that its death can be seen.
TEST_F(Presentation, ADeathComesBackIntoViewAtOnce) {
    HideGameObjectBodyMgr::Instance().AddAction(*fighter, std::vector<std::string>{"0", "-1"});
    HideGameObjectBodyMgr::Instance().Tick();
    ASSERT_FALSE(body->Visible());
    fighter->ActualProperty().SetHp(OT_Absolute, Fix64::Zero, 0, nullptr);
    HideGameObjectBodyMgr::Instance().Tick();
    EXPECT_TRUE(body->Visible());
}

// Hide and Show change only what is seen of the body, while DisAppear and Appear take it out of
// the scene and put the same body back. Both pairs send the same two signals, which is why four
// entries are expected.
TEST_F(Presentation, AFighterTellsWhenItComesAndGoes) {
    NBFightCharacter& character = *world.GetFightCharacter(fighter->GetId());
    std::vector<std::string> told;
    character.signals().Appear().AddListener([&](std::uint32_t id) { told.push_back(Format("appear {0}", id)); });
    character.signals().DisAppear().AddListener([&](std::uint32_t id) { told.push_back(Format("go {0}", id)); });
    const std::uint32_t id = fighter->GetId();

    // Until a clip is playing there is no speed to slow down or to read back.
    ASSERT_TRUE(RunUntil([&] { return PlayingSpeed(*body).has_value(); }));
    // Half speed, so that the 1.0 found after Show proves that the stance was started afresh at
    // normal speed.
    body->SetAnimationSpeed(0.5f);
    character.Hide();
    EXPECT_FALSE(body->Visible());
    character.Show(*fighter);
    EXPECT_TRUE(body->Visible());
    EXPECT_THAT(played, ElementsAre(EAnimName::Fight));
    EXPECT_EQ(PlayingSpeed(*body), 1.0f);
    character.DisAppear();
    EXPECT_FALSE(scene->GetCharacterById(id));
    character.Appear();
    EXPECT_EQ(scene->GetCharacterById(id), body);
    EXPECT_THAT(told, ElementsAre(Format("go {0}", id), Format("appear {0}", id), Format("go {0}", id),
                                  Format("appear {0}", id)));
}

// SetEffectState takes either a speed or a switch, where false stands for speed 0 and true for 1.
TEST_F(Presentation, AnEffectPlaysAtTheSpeedItIsGiven) {
    const EffectPtr effect = NBU3dEffect::Create(240003, Vector3(0));
    // The particle systems come with the loaded effect; searching earlier would find none to
    // check.
    ASSERT_TRUE(RunUntil([&] { return effect->BDone(); }));
    // An inactive child with a particle system and a delay. The search below skips inactive
    // entities, so `asleep` is not in `particles`.
    Entity& hidden = Entity::Create("hidden", effect->GameObject());
    hidden.SetActive(false);
    ParticleSystem& asleep = hidden.AddComponent<ParticleSystem>();
    Delay& delay = hidden.AddComponent<Delay>();
    const std::vector<ParticleSystem*> particles = effect->GameObject()->GetComponentsInChildren<ParticleSystem>();
    ASSERT_THAT(particles, Not(IsEmpty()));

    RenderGameObjectMgr::SetEffectState(effect, 0.37f);
    for (const ParticleSystem* system : particles) {
        EXPECT_EQ(system->simulationSpeed, 0.37f);
    }
    // The delay gets the speed even though its entity is inactive, while the particle system
    // beside it keeps its speed of 1.
    EXPECT_EQ(delay.TimeScale, 0.37f);
    EXPECT_EQ(asleep.simulationSpeed, 1);
    RenderGameObjectMgr::SetEffectState(effect, false);
    EXPECT_EQ(particles[0]->simulationSpeed, 0);
    RenderGameObjectMgr::SetEffectState(effect, true);
    EXPECT_EQ(particles[0]->simulationSpeed, 1);

    // The test still holds the effect when its object is destroyed. Setting its state then must
    // simply do nothing; there is no value left to check.
    effect->Destroy(true);
    RunFrames(1);
    RenderGameObjectMgr::SetEffectState(effect, false);
}

// The action is queued for the summoner and carries the id of the fighter to bring in. That
// fighter is taken out of the scene first, so finding its own body there afterwards shows that the
// summon put it back.
TEST_F(Presentation, ASummonAppearsInItsStance) {
    NBFightCharacter& character = *world.GetFightCharacter(fighter->GetId());
    character.DisAppear();
    std::vector<std::uint32_t> appeared;
    shown.FightSignal().fightCharacterAppear().AddListener([&](std::uint32_t id) { appeared.push_back(id); });
    UserInfo& summoner = *shown.Users().CampUsers(FightCamp::Atk)[1];
    shown.ShowActionManager().AddSummonObjectAction(summoner, fighter->GetId(), ShowActionState::Add);
    Deal();
    EXPECT_EQ(scene->GetCharacterById(fighter->GetId()), body);
    EXPECT_TRUE(body->Visible());
    EXPECT_THAT(appeared, ElementsAre(fighter->GetId()));
    EXPECT_THAT(played, Contains(EAnimName::Fight));
}

// The tick after the reset proves that the hide itself was dropped: had it only been undone, its
// -1 would hide the body again.
TEST_F(Presentation, AResetShowsEveryHiddenBody) {
    HideGameObjectBodyMgr::Instance().AddAction(*fighter, std::vector<std::string>{"0", "-1"});
    HideGameObjectBodyMgr::Instance().Tick();
    ASSERT_FALSE(body->Visible());
    RenderGameObjectMgr::Instance().Reset();
    EXPECT_TRUE(body->Visible());
    HideGameObjectBodyMgr::Instance().Tick();
    EXPECT_TRUE(body->Visible());
}

// The world reacts within Dispatch itself, so no frame has to run before the state is read.
TEST_F(Presentation, TheUltimateStateFollowsItsSignal) {
    shown.FightSignal().setBigSkillState().Dispatch(true);
    EXPECT_TRUE(world.BigSkillState());
    shown.FightSignal().setBigSkillState().Dispatch(false);
    EXPECT_FALSE(world.BigSkillState());
}

struct DeathCase {
    std::uint32_t mode;
    /// Ticks before the fighter goes; 0 for at once.
    std::uint32_t ticks;
    // Whether the Dead animation is started as soon as the death is added.
    bool playsDead;
    /// Taken out of the scene, or else only hidden for the next round.
    bool leaves;
};

class Deaths : public ShownBattle, public WithParamInterface<DeathCase> {};

// The disappearance is announced by AddAction itself, before any tick, with `died` true. The body
// goes later, on the last of the ticks, and the character keeps its pointer to it even when the
// scene no longer has it.
TEST_P(Deaths, TheDeadPlayTheirDeathAndGoAsTheModeSays) {
    const DeathCase& test = GetParam();
    SetUp(test.mode);
    world.SetIsImitateSceneSwitchComplete(true);
    ASSERT_TRUE(Open());
    UserInfo& fighter = *shown.Users().CampUsers(FightCamp::Def)[0];
    const CharacterPtr body = world.GetFightCharacter(fighter.GetId())->sc();
    std::vector<EAnimName> played;
    body->AnimAction = [&](EAnimName anim) { played.push_back(anim); };
    std::vector<std::pair<std::uint32_t, bool>> gone;
    shown.FightSignal().fightCharacterDisappear().AddListener(
        [&](std::uint32_t id, bool died) { gone.emplace_back(id, died); });

    DieGameObjectMgr::Instance().AddAction(fighter);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_THAT(gone, ElementsAre(Pair(fighter.GetId(), true)));
    EXPECT_EQ(played, test.playsDead ? std::vector{EAnimName::Dead} : std::vector<EAnimName>());
    // Gives one tick fewer than the case asks for, so the body must still be there; the single
    // Tick after the checks is the one that ends the death. With 0 ticks the loop doesn't run and
    // the two checks behind it pass without looking at the body.
    for (std::uint32_t tick = 1; tick < test.ticks; ++tick) {
        DieGameObjectMgr::Instance().Tick();
    }
    EXPECT_TRUE(test.ticks == 0 || body->Visible());
    EXPECT_TRUE(test.ticks == 0 || scene->GetCharacterById(fighter.GetId()) == body);
    DieGameObjectMgr::Instance().Tick();
    EXPECT_EQ(scene->GetCharacterById(fighter.GetId()) == body, !test.leaves);
    EXPECT_TRUE(test.leaves || !body->Visible());
    EXPECT_EQ(world.GetFightCharacter(fighter.GetId())->sc(), body);
    EXPECT_EQ(DieGameObjectMgr::Instance().ActionCount(), 0u);
}

// Mode 4 takes the dead out of the scene. WideImitate plays the death too but only hides the body,
// and Imitate hides it at once without playing anything.
INSTANTIATE_TEST_SUITE_P(Modes, Deaths,
                         Values(DeathCase{4, DieGameObjectMgr::DieTicks, true, true},
                                DeathCase{FightModes::WideImitate, DieGameObjectMgr::DieTicks, true, false},
                                DeathCase{FightModes::Imitate, 0, false, false}));

/// The names of what hangs under a body's main point; an effect's name carries its id.
std::vector<std::string> Attached(const SceneCharacter& body) {
    std::vector<std::string> names;
    for (const Entity* child : body.GetSkeleton(ESkeleton::eMainObject)->GetEntity().Children()) {
        names.push_back(child->Name());
    }
    return names;
}

// The first attacker gets effect 100034 and the first defender 100033. Only the start of each name
// is compared, as the rest differs from effect to effect.
TEST_F(Presentation, EachCampFallsInItsOwnDustWhichGoesWithTheBody) {
    UserInfo& defender = *shown.Users().CampUsers(FightCamp::Def)[0];
    const CharacterPtr fallen = world.GetFightCharacter(defender.GetId())->sc();
    DieGameObjectMgr::Instance().AddAction(*fighter);
    DieGameObjectMgr::Instance().AddAction(defender);
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_THAT(Attached(*body), ElementsAre(StartsWith("Effect_100034_")));
    EXPECT_THAT(Attached(*fallen), ElementsAre(StartsWith("Effect_100033_")));
    // The death plays at its own speed, whatever the fighter's attack speed.
    EXPECT_EQ(PlayingSpeed(*fallen), 1.0f);
    for (std::uint32_t tick = 0; tick < DieGameObjectMgr::DieTicks; ++tick) {
        DieGameObjectMgr::Instance().Tick();
    }
    RunFrames(1);
    EXPECT_THAT(Attached(*body), IsEmpty());
    EXPECT_THAT(Attached(*fallen), IsEmpty());
}

TEST_F(Presentation, APauseFreezesTheDeathsAndAResumeLetsThemGoOn) {
    DieGameObjectMgr::Instance().AddAction(*fighter);
    Entity& point = body->GetSkeleton(ESkeleton::eMainObject)->GetEntity();
    // Searches anew on each call, since the particle systems appear only when the effect has
    // loaded.
    const auto speeds = [&] {
        std::vector<float> found;
        for (const ParticleSystem* particles : point.GetComponentsInChildren<ParticleSystem>()) {
            found.push_back(particles->simulationSpeed);
        }
        return found;
    };
    // Each accepts an empty list, so without this wait the checks below could pass with nothing to
    // look at.
    ASSERT_TRUE(RunUntil([&] { return !speeds().empty(); }));
    world.PauseGame(true);
    EXPECT_THAT(speeds(), Each(0.0f));
    world.PauseGame(false);
    EXPECT_THAT(speeds(), Each(1.0f));
}

/// The death effects hung under a body's main point.
std::vector<Entity*> DeathEffects(const SceneCharacter& body) {
    return body.GetSkeleton(ESkeleton::eMainObject)->GetEntity().Children();
}

/// A world scale of 1.
MATCHER(OfTheWorldsSize, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    // The world scale is multiplied together from the scales above the effect, so a small rounding
    // difference is allowed.
    return glm::distance(arg, Vector3(1)) < 1e-4f;
}

/// Every particle system under the effect, hidden ones too.
std::vector<float> Speeds(const Entity& effect) {
    std::vector<float> speeds;
    for (const ParticleSystem* particles : effect.GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        speeds.push_back(particles->simulationSpeed);
    }
    return speeds;
}

// Bodies of the sample's small and large heroes: a death effect is as large on either, whether new or kept.
TEST_F(Presentation, AnEndedDeathComesBackWholeUnderTheNextToFallOfItsCamp) {
    UserInfo& next = *shown.Users().CampUsers(FightCamp::Atk)[1];
    const CharacterPtr nextBody = world.GetFightCharacter(next.GetId())->sc();
    // With one body at 0.6 and the other at 2.5, an effect that simply took over its parent's
    // scale would be far too small or too large. Keeping the world scale at 1 takes a local scale
    // of about 1.67 under the first and 0.4 under the second, if nothing else between them scales.
    body->SetScale(Vector3(0.6f));
    nextBody->SetScale(Vector3(2.5f));
    DieGameObjectMgr& deaths = DieGameObjectMgr::Instance();
    deaths.AddAction(*fighter);
    ASSERT_THAT(DeathEffects(*body), SizeIs(1));
    // A Ref turns false once its entity is destroyed, so it can tell later whether the effect was
    // kept or not.
    const Nimbus::Ref<Entity> effect = DeathEffects(*body)[0];
    EXPECT_THAT(effect->GetTransform().WorldScale(), OfTheWorldsSize());
    ASSERT_TRUE(RunUntil([&] { return !effect->GetComponentsInChildren<ParticleSystem>().empty(); }));
    // A large fighter's death leaves its effect at its size once it is taken off the body.
    body->GetSkeleton(ESkeleton::eMainObject)->SetLocalScale(Vector3(1.3f));
    for (std::uint32_t tick = 0; tick < DieGameObjectMgr::DieTicks; ++tick) {
        deaths.Tick();
    }
    RunFrames(1);
    ASSERT_TRUE(effect);
    // A kept effect is inactive and hangs under nothing, so it neither shows nor goes away with
    // the body it was on.
    EXPECT_FALSE(effect->IsActive());
    EXPECT_EQ(effect->Parent(), nullptr);
    EXPECT_EQ(deaths.Caches().Count(), 1u);

    // The next one falls during an ultimate, which a new death effect would wait out too.
    UserInfo& caster = *shown.Users().CampUsers(FightCamp::Def)[0];
    shown.BigSkillManage().SetBigSkillCharacter(&caster);
    deaths.AddAction(next);
    // Clearing the caster does not start the effect by itself, so the speed of 0 given to it by
    // AddAction can still be seen below.
    shown.BigSkillManage().SetBigSkillCharacter(nullptr);
    // The very same entity must come back, and it leaves the cache when it does; otherwise two
    // deaths could share one effect.
    EXPECT_THAT(DeathEffects(*nextBody), ElementsAre(effect.Get()));
    EXPECT_EQ(deaths.Caches().Count(), 0u);
    EXPECT_TRUE(effect->IsActive());
    // The position is set back as well, so the effect sits right on the new body's main point.
    EXPECT_EQ(effect->GetTransform().LocalPosition(), Vector3(0));
    EXPECT_THAT(effect->GetTransform().WorldScale(), OfTheWorldsSize());
    EXPECT_THAT(Speeds(*effect), AllAtSpeed(0));
}

// A death may end before its effect has loaded: the effect is kept all the same, and pauses when it loads during an
// ultimate. The next to fall after the ultimate sees it play.
TEST_F(Presentation, AKeptDeathThatLoadedDuringAnUltimatePlaysForTheNextToFall) {
    UserInfo& next = *shown.Users().CampUsers(FightCamp::Atk)[1];
    const CharacterPtr nextBody = world.GetFightCharacter(next.GetId())->sc();
    DieGameObjectMgr& deaths = DieGameObjectMgr::Instance();
    deaths.AddAction(*fighter);
    const Nimbus::Ref<Entity> effect = DeathEffects(*body)[0];
    // The effect's entity is there at once, but its particle systems are not loaded yet.
    ASSERT_THAT(Speeds(*effect), IsEmpty());
    // These ticks run no frames, so the death ends while the effect is still loading.
    for (std::uint32_t tick = 0; tick < DieGameObjectMgr::DieTicks; ++tick) {
        deaths.Tick();
    }
    ASSERT_EQ(deaths.Caches().Count(), 1u);
    UserInfo& caster = *shown.Users().CampUsers(FightCamp::Def)[0];
    shown.BigSkillManage().SetBigSkillCharacter(&caster);
    ASSERT_TRUE(RunUntil([&] { return !Speeds(*effect).empty(); }));
    ASSERT_THAT(Speeds(*effect), AllAtSpeed(0));
    shown.BigSkillManage().SetBigSkillCharacter(nullptr);

    // The ultimate is over by now, so taking the effect from the cache has to set its speed to 1
    // again; the 0 it got on loading would otherwise freeze it under the next body.
    deaths.AddAction(next);
    EXPECT_THAT(DeathEffects(*nextBody), ElementsAre(effect.Get()));
    EXPECT_THAT(Speeds(*effect), AllAtSpeed(1));
}

TEST_F(ShownBattle, EndedDeathsKeepAtMostAWholeSideOfEffectsUntilTheReset) {
    SetUp(FightModes::WideImitate);
    ASSERT_TRUE(Open());
    UserInfo& fallen = *shown.Users().CampUsers(FightCamp::Def)[0];
    const CharacterPtr body = world.GetFightCharacter(fallen.GetId())->sc();
    DieGameObjectMgr& deaths = DieGameObjectMgr::Instance();
    // One more than the cache holds, so that exactly one effect finds no place when the deaths
    // end.
    constexpr std::size_t Deaths = DieGameObjectMgr::CacheCount + 1;
    for (std::size_t i = 0; i < Deaths; ++i) {
        // The same fighter falls again and again. Each call adds a death of its own, so all the
        // effects hang under one body and can be collected from there.
        deaths.AddAction(fallen);
    }
    std::vector<Nimbus::Ref<Entity>> effects;
    for (Entity* effect : DeathEffects(*body)) {
        effects.emplace_back(effect);
    }
    ASSERT_THAT(effects, SizeIs(Deaths));
    for (std::uint32_t tick = 0; tick < DieGameObjectMgr::DieTicks; ++tick) {
        deaths.Tick();
    }
    RunFrames(1);
    EXPECT_EQ(deaths.Caches().Count(), DieGameObjectMgr::CacheCount);
    // The surplus effect is destroyed rather than left in the scene, which its Ref shows by
    // turning false.
    EXPECT_EQ(std::ranges::count_if(effects, [](const Nimbus::Ref<Entity>& effect) { return !effect; }), 1);

    // The reset destroys the kept effects too and doesn't just empty the cache.
    deaths.Reset();
    RunFrames(1);
    EXPECT_EQ(deaths.Caches().Count(), 0u);
    EXPECT_TRUE(std::ranges::none_of(effects, [](const Nimbus::Ref<Entity>& effect) { return !!effect; }));
}

} // namespace
} // namespace Vantor
