/*
 * Decides when ultimates start and runs them one at a time where they hold up the fight. Taps,
 * automatic play, the waiting queue and recorded steps all go through `StarBigSkillDirect`, which
 * refuses, queues or starts. While `m_bigSkillCharacter` is set, exclusive requests of other
 * fighters wait in the queue; `Tick` ends that phase, starts the next in line and then asks for
 * automatic or recorded ultimates, never both. Live starts outside auto play are stored with their
 * frame, and a replay starts them again at that frame.
 */
#include "battle/flow/FightBigSkillManage.h"

#include "base/Numbers.h"
#include "battle/flow/FightManage.h"
#include "battle/model/ISkillController.h"
#include "battle/skills/GfxSkillSystem.h"
#include "battle/skills/SkillInfo.h"
#include "tables/records/SkillTables.h"

namespace Vantor {

namespace {

// Silence is left out because it stops only magic ultimates, which `CanStart` looks at.
constexpr std::int32_t DisablingStates = CST_Low_Enchantment | CST_High_Enchantment | CST_Forget | CST_Vertigo |
                                         CST_Shackles | CST_Frozen | CST_Sleep | CST_Banishment | CST_Taunt;

/// What an automatic ultimate waits for in its first target.
enum class Priority : std::uint8_t { Always = 0, HpBelow = 1, PowerBelow = 3, PowerAbove = 4 };

const CharacterInfo* FirstTarget(const SkillInfo& skill) {
    const TargetList* targets = skill.ActiveSkillTargets();
    return targets && !targets->empty() ? targets->front().CharacterInfo : nullptr;
}

bool IsMagic(const SkillInfo& skill) {
    const std::string* text = skill.DisplayData()->TryGetValue("DamageEnemyType");
    const auto kind = text ? ParseNumber<std::uint8_t>(*text) : std::nullopt;
    // A missing or unreadable entry equals neither kind, so such a skill counts as not magic.
    return kind == DamageKind::Magic || kind == DamageKind::AimedMagic;
}

bool CanStart(const CharacterInfo& fighter, const SkillInfo& skill) {
    const CharacterInfo* target = FirstTarget(skill);
    // A dead first target refuses the skill, but having no target does not; `StartSkill` then
    // passes an empty list.
    if ((target && target->IsDead()) || !skill.ActiveSkillState()) {
        return false;
    }
    return !(fighter.IsHaveStateFlag(CST_Silent) && IsMagic(skill)) && !fighter.MovementStateInfo().InImpact();
}

} // namespace

void FightBigSkillManage::AddBigSkillCharacter(CharacterInfo& fighter, std::uint32_t skillId) {
    // Removed first, so that a fighter waits once at most, with the skill asked for last.
    m_bigSkillCharacterCache.Remove(&fighter);
    m_bigSkillCharacterCache.Add(&fighter, skillId);
}

void FightBigSkillManage::StarBigSkillDirectByOut(CharacterInfo& fighter, std::uint32_t skillId) {
    // A tap may arrive after its battle has ended, while its end is still shown, or after it has been reset. An
    // ultimate started then would spend power and join the steps of an end message that the server cannot replay.
    if (m_fightManage.FrameTick() || m_fightManage.IsEnd() ||
        fighter.BelongContextInfo() != &m_fightManage.ContextInfo()) {
        return;
    }
    const FightManage::Busy busy(m_fightManage);
    StarBigSkillDirect(fighter, skillId);
}

// True means the request is dealt with: started, queued, or made by the fighter whose phase is
// already running. The queue stops at the first true, and a replay strikes the step off its list.
bool FightBigSkillManage::StarBigSkillDirect(CharacterInfo& fighter, std::uint32_t skillId) {
    const bool isExclusive = IsExclusive(fighter);
    if (isExclusive && m_bigSkillCharacter) {
        if (m_bigSkillCharacter != &fighter) {
            AddBigSkillCharacter(fighter, skillId);
        }
        return true;
    }
    SkillInfo* skill = fighter.SkillStateInfo().GetSkill(skillId);
    if (fighter.IsHaveStateFlag(DisablingStates) || !skill) {
        return false;
    }
    // The replacement is checked, started and recorded, while `CheckBigSkillTimes` still gets the
    // id that was asked for.
    if (skill->ReplaceSkill()) {
        skill = skill->ReplaceSkill();
    }
    if (!CanStart(fighter, *skill)) {
        return false;
    }

    StartSkill(fighter, *skill, skillId);
    FightModel& model = m_fightManage.FightModel();
    // A replay must not add its own steps to the record again.
    if (!m_fightManage.IsAutoPlay() && !model.PlayBack && !model.PlayBackHistory) {
        model.AddBigSkillActiveInfo(model.CurBattleTimes, fighter.GetId(), skill->SkillId(),
                                    m_fightManage.SyncTimeUtils().Frame());
    }
    if (isExclusive) {
        BeginExclusivePhase(fighter);
    }
    return true;
}

bool FightBigSkillManage::IsExclusive(const CharacterInfo& fighter) const {
    const std::uint32_t mode = m_fightManage.BattleMode();
    if (mode == FightModes::Imitate) {
        return false;
    }
    return fighter.CampId() == FightCamp::Atk || FightModes::DefenderUltimatesPause(mode);
}

void FightBigSkillManage::StartSkill(CharacterInfo& fighter, SkillInfo& skill, std::uint32_t requestedId) {
    static const TargetList nobody;
    ISkillController& controller = *fighter.SkillController();
    controller.InterruptSkill();
    m_fightManage.GfxSkillSystem().TickRemove();
    controller.SetCurSkill(&skill);
    controller.StartSkill(skill.ActiveSkillTargets() ? *skill.ActiveSkillTargets() : nobody,
                          skill.ActiveSkillTargetPos(), fighter.CampId());
    m_fightManage.ContextInfo().GetMysticStaticData().CheckBigSkillTimes(fighter, requestedId);
    m_fightManage.GfxSkillSystem().TickAdd();
}

void FightBigSkillManage::BeginExclusivePhase(CharacterInfo& caster) {
    // Set before the signals, so that another fighter's exclusive request made by a listener is
    // queued instead of opening a second phase.
    m_bigSkillCharacter = &caster;
    m_fightManage.SetState(false);
    m_fightManage.TickAnimSpeed();
    m_fightManage.FightSignal().setBigSkillState().Dispatch(true);
    m_fightManage.FightSignal().startBigSkill().Dispatch(caster.GetId());
}

void FightBigSkillManage::Tick() {
    // Ending comes first so that a waiting ultimate can start in the same tick, and the queue goes
    // before new exclusive requests, which then line up behind it.
    if (m_bigSkillCharacter) {
        EndExclusivePhaseIfOver();
    }
    if (!m_bigSkillCharacter) {
        StartNextInQueue();
    }
    CheckAutoActiveBigSkill();
    CheckPlayBackActiveBigSkill();
}

void FightBigSkillManage::EndExclusivePhaseIfOver() {
    const SkillInfo* skill = m_bigSkillCharacter->SkillController()->GetCurSkill();
    // The phase covers only preparing and moving; a later state or no skill at all ends it, and
    // the rest of the skill runs with the fight going on.
    if (skill && (skill->SkillState() == SkillState::Prepare || skill->SkillState() == SkillState::Move)) {
        return;
    }
    m_fightManage.SetState(true);
    m_fightManage.FightSignal().setBigSkillState().Dispatch(false);
    m_bigSkillCharacter = nullptr;
}

// Must run with no phase open, or the fighter would be queued again, reported as started and then
// removed unserved. If A is refused and B starts, C stays for a later tick.
void FightBigSkillManage::StartNextInQueue() {
    // A request that is refused is not tried again.
    for (bool started = false; !started && m_bigSkillCharacterCache.Count() > 0;) {
        CharacterInfo* fighter = m_bigSkillCharacterCache.GetList().front();
        started = StarBigSkillDirect(*fighter, m_bigSkillCharacterCache.ValueAt(0));
        m_bigSkillCharacterCache.Remove(fighter);
    }
}

void FightBigSkillManage::CheckAutoActiveBigSkill() {
    if (IsReplaying()) {
        return;
    }
    const bool attackers = PlaysItself() || m_fightManage.FightModel().IsAutoActiveBigSkill;
    // Defenders act by themselves whatever the setting, except in `Imitate`, where they follow the
    // attackers.
    const bool defenders = attackers || m_fightManage.BattleMode() != FightModes::Imitate;
    m_fightManage.Users().ForEachUser([&](UserInfo& fighter) {
        const SkillInfo* skill = fighter.SkillStateInfo().BigSkillInfo();
        const bool isAutomatic = fighter.CampId() == FightCamp::Atk ? attackers : defenders;
        if (isAutomatic && fighter.SummonID() == 0 && skill && skill->ActiveSkillState() &&
            CheckIsPrioritySatisfied(fighter, *skill)) {
            // The result is ignored, since a refused ultimate is tried again next tick as long as
            // its conditions hold.
            StarBigSkillDirect(fighter, skill->SkillId());
        }
    });
}

bool FightBigSkillManage::CheckIsPrioritySatisfied(const CharacterInfo& fighter, const SkillInfo& skill) {
    const CharacterInfo* target = FirstTarget(skill);
    const std::uint32_t limit = skill.Data().PriorityParam;
    switch (static_cast<Priority>(skill.Data().Priority)) {
    case Priority::Always:
        return true;
    case Priority::HpBelow:
        // Health counts in thousandths: with limit 300 a ratio of 0.25 gives 250 and passes, 0.5
        // gives 500 and does not.
        return fighter.IsHaveStateFlag(CST_IgnoreBigSkillHpPer) ||
               (target && (target->ActualProperty().HpRatio() * Fix64::Thousand).ToUInt() < limit);
    case Priority::PowerBelow:
        return target && target->ActualProperty().Power().ToUInt() < limit;
    case Priority::PowerAbove:
        return target && target->ActualProperty().Power().ToUInt() > limit;
    }
    return false;
}

void FightBigSkillManage::CheckPlayBackActiveBigSkill() {
    if (!IsReplaying()) {
        return;
    }
    std::vector<BigSkillActiveInfo>& infos = m_playBackBigSkillActiveInfos;
    // From the end, so that the oldest of a frame starts first. A listener may replace the list meanwhile.
    for (std::size_t i = infos.size(); i-- > 0 && i < infos.size();) {
        // Only an equal frame counts, so a step whose frame has passed is not started late.
        if (infos[i].Frame != m_fightManage.SyncTimeUtils().Frame()) {
            continue;
        }
        UserInfo* fighter = m_fightManage.Users().GetUser(infos[i].ID);
        if (fighter && StarBigSkillDirect(*fighter, infos[i].SkillId) && i < infos.size()) {
            infos.erase(infos.begin() + i);
        }
    }
}

void FightBigSkillManage::InitPlayBackData() {
    const FightModel& model = m_fightManage.FightModel();
    if (!PlaysItself() && model.PlayBack) {
        const auto* recorded = model.GetBigSkillActiveInfos(model.CurBattleTimes);
        // No record for this battle empties the list, so that no steps of an earlier one remain.
        m_playBackBigSkillActiveInfos = recorded ? *recorded : std::vector<BigSkillActiveInfo>();
    }
}

void FightBigSkillManage::InitHistoryPlayBackData(std::vector<BigSkillActiveInfo> infos) {
    m_playBackBigSkillActiveInfos = std::move(infos);
}

void FightBigSkillManage::Reset() {
    // Caster and queue are bare pointers to fighters, so none may stay once the fighters are gone.
    m_bigSkillCharacter = nullptr;
    m_bigSkillCharacterCache.Clear();
    m_playBackBigSkillActiveInfos.clear();
}

bool FightBigSkillManage::PlaysItself() const {
    return m_fightManage.IsAutoPlay() || m_fightManage.IsSkip();
}

bool FightBigSkillManage::IsReplaying() const {
    const FightModel& model = m_fightManage.FightModel();
    // A battle that plays itself ignores the replay flags: a skipped replay picks its ultimates by
    // the automatic rules.
    return !PlaysItself() && (model.PlayBack || model.PlayBackHistory);
}

} // namespace Vantor
