/*
 * Checks that an entry which a view manager has finished with has no further effect: a body shown
 * again, a buff removed twice, a dead fighter's buffs, and deaths cut off by a reset. The
 * constructor opens a battle and takes its first attacker; the tests then call the managers'
 * AddAction, Tick, RemoveAction and Reset themselves. The managers are shared instances, so the
 * tests that leave buff entries behind reset them.
 */
#include "battle/buffs/BuffGroupInfo.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/model/UserInfo.h"
#include "battle/view/DieGameObjectMgr.h"
#include "battle/view/HideGameObjectBodyMgr.h"
#include "battle/view/render/RenderBuffMgr.h"
#include "tables/records/BuffTables.h"
#include "tests/battle/view/ShownBattle.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

/// The sample's shield, a buff effect that fades when its last buff ends.
constexpr std::uint32_t ShieldRow = 7;

/// What a presentation has finished with stays finished.
class FinishedEntries : public ShownBattle {
protected:
    FinishedEntries() {
        SetUp(4);
        // EXPECT rather than ASSERT, which returns from its function and so cannot stand in a
        // constructor.
        EXPECT_TRUE(Open());
        fighter = shown.Users().CampUsers(FightCamp::Atk)[0];
        character = world.GetFightCharacter(fighter->GetId());
    }

    // Gives back a plain reference, so the two lists keep the group and the buff alive for as long
    // as the fixture.
    BuffInfo& Shield() {
        const auto group = std::make_shared<BuffGroupInfo>();
        group->Init(*fighter, *fighter, groupRow, Fix64::Zero, {}, 0, 0);
        const auto buff = std::make_shared<BuffInfo>();
        buff->Init(*group, *fighter, *fighter, shieldRow, {});
        groups.push_back(group);
        made.push_back(buff);
        return *buff;
    }

    UserInfo* fighter = nullptr;
    NBFightCharacter* character = nullptr;
    CfgSkillBuffGroup groupRow;
    // A buff keeps its row by reference, as the tables keep theirs for the whole battle.
    const CfgSkillBuff shieldRow{.ID = 31, .EffectId = ShieldRow, .Follow = 1};
    std::vector<std::shared_ptr<BuffGroupInfo>> groups;
    std::vector<std::shared_ptr<BuffInfo>> made;
};

TEST_F(FinishedEntries, ABodyThatCameBackIsLeftAloneByTheEndOfTheBattle) {
    HideGameObjectBodyMgr& hiding = HideGameObjectBodyMgr::Instance();
    hiding.AddAction(*fighter, std::vector<std::string>{"0", "0"});
    hiding.Tick();
    hiding.Tick();
    ASSERT_TRUE(character->sc()->Visible());
    // Hidden for the next round, as a death in a wide imitate battle does.
    character->Hide();
    // By now the entry has run out, its body being visible after the second tick; neither a
    // further tick nor the reset may show the hidden body again.
    hiding.Tick();
    hiding.Reset();
    EXPECT_FALSE(character->sc()->Visible());
}

TEST_F(FinishedEntries, ABuffThatIsRemovedTwiceGivesUpItsShareOfTheEffectOnce) {
    RenderBuffMgr& buffs = RenderBuffMgr::Instance();
    BuffInfo& first = Shield();
    BuffInfo& second = Shield();
    buffs.AddAction(*fighter, first);
    buffs.AddAction(*fighter, second);
    // Both buffs share one effect entry, whose m_times counts them: 2 after the adds, 1 after the
    // first removal. If the repeated removal counted too, it would reach 0 and the shield would
    // start to fade under the second buff.
    const RenderBuffMgr::EffectInfoPtr shared = buffs.BuffEffects().TryGetValue(fighter)->at(0);
    buffs.RemoveAction(*fighter, first);
    buffs.RemoveAction(*fighter, first);
    EXPECT_EQ(shared->m_times, 1u);
    EXPECT_THAT(*buffs.BuffEffects().TryGetValue(fighter), ElementsAre(shared));
    EXPECT_THAT(buffs.Fades(), IsEmpty());
    ASSERT_THAT(*buffs.Buffs().TryGetValue(fighter), SizeIs(1));
    EXPECT_EQ(buffs.Buffs().TryGetValue(fighter)->at(0)->m_buff.buff.get(), &second);
    buffs.Reset();
}

TEST_F(FinishedEntries, ADeathTakesTheFightersBuffsWithIt) {
    RenderBuffMgr& buffs = RenderBuffMgr::Instance();
    buffs.AddAction(*fighter, Shield());
    const RenderBuffMgr::EffectInfoPtr shield = buffs.BuffEffects().TryGetValue(fighter)->at(0);
    DieGameObjectMgr::Instance().AddAction(*fighter);
    EXPECT_FALSE(buffs.BuffEffects().TryGetValue(fighter));
    EXPECT_FALSE(buffs.Buffs().TryGetValue(fighter));
    // The shield fades out rather than vanishing.
    EXPECT_THAT(buffs.Fades(), ElementsAre(shield));
    buffs.Reset();
}

TEST_F(FinishedEntries, AResetEndsEveryDeathSoThatLaterTicksLeaveItsBodyAlone) {
    DieGameObjectMgr& deaths = DieGameObjectMgr::Instance();
    deaths.AddAction(*fighter);
    ASSERT_EQ(deaths.ActionCount(), 1u);
    deaths.Reset();
    EXPECT_EQ(deaths.ActionCount(), 0u);
    // As many ticks as a whole death takes, so one that had outlived the reset would have time to
    // play out in this loop.
    for (std::uint32_t tick = 0; tick < DieGameObjectMgr::DieTicks; ++tick) {
        deaths.Tick();
    }
    EXPECT_TRUE(character->sc()->Visible());
}

} // namespace
} // namespace Vantor
