#pragma once

#include "battle/fixed/BattleRandomHelper.h"
#include "battle/fixed/SyncTimeUtils.h"
#include "battle/model/SceneContextInfo.h"
#include "battle/model/UserInfo.h"
#include "tables/records/SkillTables.h"
#include "tests/battle/support/FixedMatchers.h"
#include "tests/battle/support/ShowActionRecorder.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/tables/TestTables.h"

namespace Vantor {

struct FighterSpec {
    /// 0 takes the next from 101.
    std::uint32_t id = 0;
    std::int32_t camp = FightCamp::Atk;
    Fix64Vector3 at;
    int hp = 1000;
    int atk = 100;
    int def = 0;
    std::uint32_t slot = 1;
    EudType kind = EudType::Hero;
    std::uint32_t typeId = 0;
    std::uint32_t level = 1;
    std::uint32_t summonId = 0;
};

/// A running battle without its manager: tables, clock, dice, context and fighters. Derive from it, or from it and
/// `testing::Test`, to add a buff engine and skill controllers. A class whose own members point to fighters calls
/// `context.Reset` in its destructor, after it has emptied them.
class BattleWorld {
public:
    static constexpr std::uint32_t FrameTime = 66;

    /// The clock runs; the seed is 1, and every draw is traced.
    BattleWorld();
    /// With the tables of a content folder.
    explicit BattleWorld(const std::string& folder);
    virtual ~BattleWorld();

    /// It has the battle's services, moves 5 units a second, faces the other camp and is driven by the AI.
    UserInfo& AddFighter(const FighterSpec& spec = {});
    UserInfo& AddAttacker(Fix64Vector3 at = {}) { return AddFighter({.camp = FightCamp::Atk, .at = at}); }
    UserInfo& AddDefender(Fix64Vector3 at = {}) { return AddFighter({.camp = FightCamp::Def, .at = at}); }
    /// Puts the skill into the next slot, from 1. Its row is added unless the table has one with that id; empty
    /// lists in it become "0".
    SkillInfo& AddSkill(UserInfo& fighter, CfgSkillBase row);

    void AdvanceClock(int frames = 1);
    /// A new frame in which only the fighters and then the bullets move.
    void StepMovement(int frames = 1);
    static void Kill(CharacterInfo& fighter);
    /// The draws since the last call.
    std::vector<int> TakeDraws();

    CharacterManager& Characters() { return context.Characters(); }

    TestTables tables;
    LogCapture log;
    FightLogCache trace;
    SyncTimeUtils clock;
    BattleRandomHelper random{trace};
    SceneContextInfo context{clock};
    ShowActionRecorder shown;
    /// Given to the fighters that are added afterwards.
    IBuffSystem* buffSystem = nullptr;

protected:
    /// The last step of `AddFighter`: the place to give it a controller.
    virtual void OnFighterAdded(UserInfo&) {}
    /// Stores the HP, credits damage and carries a death out. It raises no correction and applies no damage buff.
    virtual void OnHpChange(CharacterInfo& owner, CharacterInfo* sender, Operate_Type opType, Fix64 tVal, bool bCrit,
                            bool showFlowText, bool skillDamage, bool bearChangeDamageBuff);
    virtual void OnPowerChange(CharacterInfo& owner, Operate_Type opType, Fix64 tVal, std::uint8_t valType);

private:
    void Start();
    void Die(UserInfo& fighter, CharacterInfo* killer);

    std::uint32_t m_nextId = 101;
};

} // namespace Vantor
