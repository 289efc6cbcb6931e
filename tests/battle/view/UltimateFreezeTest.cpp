/*
 * Checks which effects stand still while an ultimate runs, by reading the simulation speed of
 * their particle systems. One test plays the battle until an attacker's ultimate is ready, puts a
 * spark on the caster and on a defender, and starts the ultimate through the world. The other sets
 * the caster by hand and lets a death effect finish loading in that state. Both depend on the
 * caster held by BigSkillManage, which the fixture clears at the end.
 */
#include "battle/buffs/BuffGroupInfo.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/model/UserInfo.h"
#include "battle/skills/SkillInfo.h"
#include "battle/view/DieGameObjectMgr.h"
#include "battle/view/render/RenderBuffMgr.h"
#include "tables/records/BuffTables.h"
#include "tests/battle/view/ShownBattle.h"
#include "tests/battle/view/ShownEffects.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

/// The sample's spark, a buff effect that vanishes when its buff ends.
constexpr std::uint32_t SparkRow = 5;

class UltimateFreeze : public ShownBattle {
protected:
    UltimateFreeze() {
        SetUp(4);
        EXPECT_TRUE(Open());
    }
    ~UltimateFreeze() override { shown.BigSkillManage().SetBigSkillCharacter(nullptr); }

    /// Runs the battle until an attacker may cast its ultimate.
    UserInfo* RunUntilAnUltimateIsReady() {
        // Gives up after 900 rounds and returns null, so callers must check the result. A fighter
        // counts only while it lives, its ultimate is active and nobody else is casting one.
        for (int frame = 0; frame < 900; ++frame) {
            FixedStep(2);
            for (UserInfo* fighter : shown.Users().CampUsers(FightCamp::Atk)) {
                const SkillInfo* ultimate = fighter->SkillStateInfo().BigSkillInfo();
                if (!fighter->IsDead() && ultimate && ultimate->ActiveSkillState() &&
                    !shown.BigSkillManage().BigSkillCharacter()) {
                    return fighter;
                }
            }
        }
        return nullptr;
    }

    /// A spark buff on the fighter, made as the buff engine makes it, once its effect has loaded.
    EffectPtr Spark(CharacterInfo& on) {
        const auto group = std::make_shared<BuffGroupInfo>();
        group->Init(on, on, groupRow, Fix64::Zero, {}, 0, 0);
        const auto buff = std::make_shared<BuffInfo>();
        buff->Init(*group, on, on, sparkRow, {});
        groups.push_back(group);
        made.push_back(buff);
        RenderBuffMgr::Instance().AddAction(on, *buff);
        // The newest effect of this fighter is the last in its list, so back() is the one that
        // AddAction has just made.
        const EffectPtr effect = RenderBuffMgr::Instance().BuffEffects().TryGetValue(&on)->back()->m_effect;
        // The particle systems come with the loaded content, so their speeds mean something only
        // from here on.
        EXPECT_TRUE(RunUntil([&] { return effect->BDone(); }));
        return effect;
    }

    CfgSkillBuffGroup groupRow;
    // A buff keeps its row by reference, as the tables keep theirs for the whole battle.
    const CfgSkillBuff sparkRow{.ID = 32, .EffectId = SparkRow, .Follow = 1};
    // AddAction gets a plain reference to the buff, so these lists keep buffs and groups alive
    // after Spark returns. Being declared after the rows, they are destroyed before them.
    std::vector<std::shared_ptr<BuffGroupInfo>> groups;
    std::vector<std::shared_ptr<BuffInfo>> made;
};

TEST_F(UltimateFreeze, AnUltimateThatStartsAtTheBoundaryPausesAllButTheCastersEffects) {
    UserInfo* caster = RunUntilAnUltimateIsReady();
    ASSERT_TRUE(caster);
    UserInfo* other = nullptr;
    for (UserInfo* fighter : shown.Users().CampUsers(FightCamp::Def)) {
        // Keeps the first living defender: once other is set, the condition is false and other is
        // assigned to itself.
        other = !other && !fighter->IsDead() ? fighter : other;
    }
    ASSERT_TRUE(other);
    const EffectPtr casters = Spark(*caster);
    const EffectPtr others = Spark(*other);

    FixedStep();
    world.StarBigSkill(*caster, caster->SkillStateInfo().BigSkillInfo()->SkillId());
    FixedStep();
    ASSERT_EQ(shown.BigSkillManage().BigSkillCharacter(), caster);
    ASSERT_TRUE(world.BigSkillState());
    EXPECT_THAT(ParticleSpeeds(*casters), AllAtSpeed(1));
    EXPECT_THAT(ParticleSpeeds(*others), AllAtSpeed(0));

    // A pause stops the caster too; the end of the pause lets only the caster go on.
    world.PauseGame(true);
    EXPECT_THAT(ParticleSpeeds(*casters), AllAtSpeed(0));
    EXPECT_THAT(ParticleSpeeds(*others), AllAtSpeed(0));
    world.PauseGame(false);
    EXPECT_THAT(ParticleSpeeds(*casters), AllAtSpeed(1));
    EXPECT_THAT(ParticleSpeeds(*others), AllAtSpeed(0));
}

TEST_F(UltimateFreeze, ADeathWhoseEffectLoadsDuringAnUltimateStandsStill) {
    UserInfo& caster = *shown.Users().CampUsers(FightCamp::Atk)[0];
    UserInfo& fallen = *shown.Users().CampUsers(FightCamp::Def)[0];
    shown.BigSkillManage().SetBigSkillCharacter(&caster);
    DieGameObjectMgr::Instance().AddAction(fallen);
    Entity& point = world.GetFightCharacter(fallen.GetId())->sc()->GetSkeleton(ESkeleton::eMainObject)->GetEntity();
    std::vector<float> speeds;
    // The effect loads over several frames, so the speeds are collected afresh on each poll until
    // there are some. The test therefore sees the speed the particles have when first found, and
    // the list is not empty, which Each would accept.
    ASSERT_TRUE(RunUntil([&] {
        speeds.clear();
        for (const ParticleSystem* particles : point.GetComponentsInChildren<ParticleSystem>()) {
            speeds.push_back(particles->simulationSpeed);
        }
        return !speeds.empty();
    }));
    EXPECT_THAT(speeds, Each(0.0f));
}

} // namespace
} // namespace Vantor
