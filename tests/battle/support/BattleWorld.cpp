/*
 * Runs fighters without the real battle manager. AddFighter ties each one to the shared clock,
 * dice, buff engine and action recorder, and points its HP and power callbacks back here.
 * OnHpChange then stores a change, credits the damage and hands a new death to Die, which ends
 * movement, skill, buffs and bound bullets in turn. Time moves only through AdvanceClock, on which
 * StepMovement builds.
 */
#include "tests/battle/support/BattleWorld.h"

#include "base/Numbers.h"
#include "battle/model/BulletInfo.h"
#include "battle/model/IBuffSystem.h"
#include "battle/model/ISkillController.h"
#include "battle/model/MoveHelper.h"
#include "battle/model/WalkStep.h"
#include "battle/model/ai/AiSystem.h"
#include "battle/skills/SkillInfo.h"
#include "battle/skills/SkillInfoManage.h"

namespace Vantor {

BattleWorld::BattleWorld() {
    Start();
}

BattleWorld::BattleWorld(const std::string& folder) : tables(folder) {
    Start();
}

BattleWorld::~BattleWorld() = default;

// The clock is set up with half a frame, 66 / 2 = 33, which is why AdvanceClock updates it twice
// for each frame.
void BattleWorld::Start() {
    clock.Init(FrameTime / 2, 2);
    clock.Run();
    random.SetSeed(1, true);
    context.SetMarkPos(false);
}

UserInfo& BattleWorld::AddFighter(const FighterSpec& spec) {
    // A given id does not use up the counter: specs with 0, 500 and 0 get 101, 500 and 102.
    // Callers keep their own ids apart from the counted ones.
    UserInfo& fighter = context.CreateUser(spec.id != 0 ? spec.id : m_nextId++, spec.kind, spec.camp, spec.typeId,
                                           spec.level, spec.summonId);
    fighter.SetSyncTimeUtils(&clock);
    fighter.SetRandomHelper(&random);
    fighter.SetBuffSystem(buffSystem);
    fighter.SetShowActionManager(&shown);
    fighter.SetHpChangeDel({this, &BattleWorld::OnHpChange});
    fighter.SetPowerChangeDel({this, &BattleWorld::OnPowerChange});
    fighter.AiStateInfo().SetAiLogic(CommonMeleeAiLogic);

    CharacterProperty& base = fighter.BaseProperty();
    base.SetPos(spec.slot);
    base.SetAtk(OT_Absolute, Fix64(spec.atk));
    base.SetDef(OT_Absolute, Fix64(spec.def));
    base.SetHpMax(OT_Absolute, Fix64(spec.hp));
    base.SetHp(OT_Absolute, Fix64(spec.hp), 0, nullptr);
    // 5 / 1000 is 0.005 units a millisecond, so a frame of 66 covers 0.33 units.
    base.SetMoveSpeed(OT_Absolute, Fix64(5) / Fix64::Thousand);
    base.SetCritDamageOdds(OT_Absolute, Fix64(2000));
    // The actual values are a copy of the base ones, so everything above has to be set before this
    // line to reach them.
    base.Clone(fighter.ActualProperty());
    fighter.ReSetSpeed();

    fighter.MovementStateInfo().SetPosition(spec.at);
    fighter.MovementStateInfo().SetRotate(
        Fix64Vector3::Yaw(spec.camp == FightCamp::Atk ? Fix64::HalfRound : Fix64::Zero));
    OnFighterAdded(fighter);
    return fighter;
}

SkillInfo& BattleWorld::AddSkill(UserInfo& fighter, CfgSkillBase row) {
    // A row already in the table wins and the given one is ignored, so several fighters can be
    // given the same skill.
    if (!DBConfigManager::Instance().cfgSkillBaseMgr().GetConfig(row.ID)) {
        for (std::string* list : {&row.Sign, &row.TriggerInterVal, &row.MarkJob, &row.CorrectID}) {
            if (list->empty()) {
                *list = "0";
            }
        }
        tables.Add(row);
    }
    SkillStateInfo& skills = fighter.SkillStateInfo();
    skills.SetDymaicData(DBConfigManager::Instance().BattleDisPlayData());
    // The slot is worked out before the skill is added: with two skills present the new one gets
    // 3.
    const auto skill =
        context.SkillPool().NewSkillInfo(row.ID, static_cast<std::uint32_t>(skills.GetAllSkill().size()) + 1);
    skills.AddSkill(skill);
    return *skill;
}

void BattleWorld::AdvanceClock(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock.Update();
        clock.Update();
        clock.SetFrame(clock.Frame() + 1);
    }
}

void BattleWorld::StepMovement(int frames) {
    for (int i = 0; i < frames; ++i) {
        AdvanceClock();
        Characters().UserMgr().ForEachUser([&](UserInfo& user) { WalkStep::Step(user, clock.FixLogicInterval()); });
        for (BulletInfo* bullet : Characters().BulletMgr().Bullets().GetTempList()) {
            WalkStep::Step(*bullet, clock.FixLogicInterval());
        }
    }
}

// Takes away the whole HP, so 1000 becomes a change of -1000. The fighter is its own sender, which
// keeps OnHpChange from crediting damage.
void BattleWorld::Kill(CharacterInfo& fighter) {
    fighter.SetHp(&fighter, OT_Relative, -fighter.ActualProperty().Hp(), false, false, false, false);
}

// Reads the number behind the marker, so "random num:42" gives 42, and skips lines without it. The
// whole trace is emptied, skipped lines included.
std::vector<int> BattleWorld::TakeDraws() {
    constexpr std::string_view Marker = "random num:";
    std::vector<int> draws;
    for (const std::string_view line : Split(trace.des, '\n')) {
        if (const std::size_t found = line.find(Marker); found != std::string_view::npos) {
            draws.push_back(ParseNumber<int>(line.substr(found + Marker.size())).value());
        }
    }
    trace.des.clear();
    return draws;
}

void BattleWorld::OnHpChange(CharacterInfo& owner, CharacterInfo* sender, Operate_Type opType, Fix64 tVal, bool, bool,
                             bool, bool) {
    if (owner.IsDead()) {
        return;
    }
    const Fix64 before = owner.ActualProperty().Hp();
    owner.ActualProperty().SetHp(opType, tVal, 0, sender);
    // Credits the full amount asked for, even beyond the HP left: -100 against 30 HP counts as
    // 100. Healing, absolute changes and self-inflicted damage are not credited.
    if (opType == OT_Relative && tVal < Fix64::Zero && sender && sender != &owner) {
        sender->CombatStatisticInfo().AddDamage(owner, -tVal);
    }
    const Fix64 change = owner.ActualProperty().Hp() - before;
    // Dead is set by Die, so a fighter that is already marked does not die twice.
    if (owner.IsDead() && !owner.Dead()) {
        Die(*owner.AsUser(), sender);
    }
    // A hit that took nothing counts too, since a change of zero passes.
    if (owner.BuffSystem() && change <= Fix64::Zero) {
        owner.BuffSystem()->ClearBuffsOnDamage(owner, change);
    }
}

void BattleWorld::OnPowerChange(CharacterInfo& owner, Operate_Type opType, Fix64 tVal, std::uint8_t valType) {
    if (!owner.IsDead()) {
        owner.ActualProperty().SetPower(opType, tVal, valType);
    }
}

void BattleWorld::Die(UserInfo& fighter, CharacterInfo* killer) {
    // Marked first, so that whatever the steps below call already finds the fighter dead.
    fighter.SetDead(true);
    MoveHelper::StopMove(fighter);
    // A summon neither lowers its camp's number nor counts as a kill below.
    if (fighter.SummonID() == 0) {
        Characters().UserMgr().RemoveUserNum(fighter.CampId());
    }
    if (fighter.SkillController()) {
        fighter.SkillController()->InterruptSkill();
    }
    shown.AddDieAction(fighter, ShowActionState::Add);
    if (fighter.BuffSystem()) {
        fighter.BuffSystem()->ClearBuffsOnDead(fighter);
    }
    BulletManager& bullets = Characters().BulletMgr();
    // The loop works on its own list, so taking bullets out of the manager does not upset it.
    for (auto bound = bullets.SenderBuffs(fighter); !bound.empty(); bound.pop_back()) {
        bullets.RemoveBullet(bound.back()->GetId());
        bound.back()->Stop();
    }
    if (killer && fighter.SummonID() == 0) {
        killer->CombatStatisticInfo().AddKill(fighter);
    }
}

} // namespace Vantor
