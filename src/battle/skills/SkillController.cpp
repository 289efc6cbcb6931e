/*
 * Runs the skills of a fighter: it advances their phases, picks the next skill, casts it and ends
 * it. The choice falls on the pending skill, then the front of the wait queue, then the best
 * automatic skill, and is left in `m_curSkill`, from which StartSkill casts. A cast goes through
 * Prepare, Move or Action, and Cool back to StandBy, leaving out phases that the skill does not
 * have. Tick ends the timed phases; StandBy and Move end through calls from outside.
 */
#include "battle/skills/SkillController.h"

#include "battle/fixed/BattleRandomHelper.h"
#include "battle/fixed/SyncTimeUtils.h"
#include "battle/model/BattleHost.h"
#include "battle/model/BulletInfo.h"
#include "battle/model/FightModes.h"
#include "battle/model/MoveHelper.h"
#include "battle/model/SceneContextInfo.h"
#include "battle/model/UserInfo.h"
#include "battle/skills/DisplayRowCache.h"
#include "battle/skills/GfxSkillSystem.h"
#include "battle/skills/SkillInfo.h"
#include "framework/log/front/LogSystem.h"
#include "tables/records/SkillTables.h"

#include <algorithm>

namespace Vantor {

namespace {

constexpr std::int32_t BulletScriptFactor = 1000;

/// The values of a skill's `IngoreControl`.
constexpr std::uint8_t IgnoresControlOnceActing = 1;
constexpr std::uint8_t IgnoresControlAlways = 2;

/// It runs to its target before it acts.
bool IsMovingSkill(const SkillInfo& skill) {
    return skill.DisplayType() == SkillType::Normal && (skill.Data().MoveType == 1 || skill.Data().MoveType == 2);
}

/// Time beyond the phase's end is dropped.
bool AdvancePhase(SkillInfo& skill, Fix64 delta, Fix64 length) {
    // With a length of 3 and steps of 2 the time goes 0, 2, then 4, which ends the phase; the 1
    // left over does not count towards the next phase. A length of zero ends at the first step.
    const Fix64 time = skill.CountTime() + delta;
    const bool isOver = time >= length;
    skill.SetCountTime(isOver ? Fix64::Zero : time);
    return isOver;
}

SkillState PhaseAfterAction(bool hasCooldown) {
    return hasCooldown ? SkillState::Cool : SkillState::StandBy;
}

SkillState PhaseAfterPrepare(const SkillInfo& skill, bool hasCooldown) {
    // Tested before the action time, so a moving skill enters Move even if it has no Action
    // length.
    if (IsMovingSkill(skill)) {
        return SkillState::Move;
    }
    return skill.Data().ActionCD > 0 ? SkillState::Action : PhaseAfterAction(hasCooldown);
}

// Puts a skill into the first phase of a cast, with fresh targets. It neither checks the present
// phase nor touches the current skill, which lets buff skills use it too.
void SetSkillOnStar(SkillInfo& skill, const TargetList& targets, const Fix64Vector3& targetPos,
                    std::int32_t skillCamp) {
    skill.SetTargetPos(targetPos);
    skill.SetCurSortLinkIndex(0);
    skill.GetTargets().clear();
    for (const CharacterInfoAndDis& target : targets) {
        // A target may have died between being chosen and the cast.
        if (!target.CharacterInfo->IsDead()) {
            skill.GetTargets().push_back(target.CharacterInfo);
        }
    }
    // Asks for the present length of the cooldown, while TickSkill asks the table row. A skill
    // without Prepare and Action whose cooldown has been brought down to zero therefore stands by
    // again at once.
    const bool hasCooldown = skill.CoolCD() > Fix64::Zero;
    skill.SetSkillState(skill.PrepareCD() > Fix64::Zero ? SkillState::Prepare : PhaseAfterPrepare(skill, hasCooldown));
    skill.SetMoveTarget(nullptr);
    SkillTexts& texts = *skill.DisplayData();
    const std::size_t keys = texts.Count();
    texts.GetOrAdd(std::string_view("SkillCampId")) = std::to_string(skillCamp);
    // The count grows just when the key was new, normally at the first cast. Later casts overwrite
    // the text and leave the set of keys as it is, so there is nothing to share again.
    if (texts.Count() != keys) {
        DisplayRowCache::ShareKeys(texts);
    }
}

void MarkUltimateUsed(SkillInfo* skill) {
    if (skill && skill->IsTriggeredAs(SkillTriggerType::Active)) {
        skill->SetActiveSkillState(false, nullptr, Fix64Vector3::Zero);
    }
}

void StopOwnMovement(CharacterInfo& fighter) {
    // A movement that belongs to an impact is left running; ending a skill must not cut it short.
    if (!fighter.MovementStateInfo().InImpact()) {
        MoveHelper::StopMove(fighter);
    }
}

} // namespace

void SkillController::Tick(Fix64 delta) {
    if (m_owner.IsDead()) {
        return;
    }
    if (const UserInfo* fighter = m_owner.AsUser()) {
        // Attack speed scales Prepare, Action and Cool alike: at a speed of 1.5 a tick of 0.1
        // counts as 0.15. The Begin phase reads the battle's clock instead and is not affected.
        delta *= fighter->TickAtkSpeed();
    }
    for (const std::shared_ptr<SkillInfo>& skill : m_owner.SkillStateInfo().GetAllSkill()) {
        // Most skills stand by most of the time, and then their tick does nothing.
        const SkillState state = skill->SkillState();
        // A skill that refuses added times stands still in its phase, cooldown included, until the
        // refusal is lifted, as ResetCurSkill does for the current skill.
        if (!skill->IsRefuseAddTimes() && state != SkillState::StandBy && state != SkillState::Move) {
            TickSkill(*skill, delta);
        }
    }
}

void SkillController::TickSkill(SkillInfo& skill, Fix64 delta) {
    // Here the row decides whether there is a cooldown, whatever buffs have done to its length.
    const CfgSkillBase& row = skill.Data();
    switch (skill.SkillState()) {
    case SkillState::Begin:
        if (std::int64_t{m_fightManage.SyncTimeUtils().CurTime()} >= row.BeginCD) {
            skill.SetSkillState(SkillState::StandBy);
        }
        break;
    case SkillState::Prepare:
        if (AdvancePhase(skill, delta, skill.PrepareCD())) {
            skill.SetSkillState(PhaseAfterPrepare(skill, row.CoolCD > 0));
        }
        break;
    case SkillState::Action:
        if (AdvancePhase(skill, delta, skill.ActionCD())) {
            skill.SetSkillState(PhaseAfterAction(row.CoolCD > 0));
        }
        break;
    case SkillState::Cool:
        if (AdvancePhase(skill, delta, skill.CoolCD())) {
            skill.SetSkillState(SkillState::StandBy);
        }
        break;
    case SkillState::StandBy:
    case SkillState::Move:
        break;
    }
}

void SkillController::ChangeStateToActionFromMove() {
    // The phase is tested as well, so a call that comes after the skill was interrupted or has
    // already begun to act changes nothing.
    if (m_curSkill && IsMovingSkill(*m_curSkill) && m_curSkill->SkillState() == SkillState::Move) {
        m_curSkill->SetSkillState(SkillState::Action);
    }
}

// More than a question: on true, `m_curSkill` holds the skill to cast, and a pending or queued
// skill has been used up. A pending skill breaks off even a running one, while queued and
// automatic skills wait until the current skill has stopped running.
bool SkillController::IsCanStartSkill() {
    if (m_owner.PassiveSkill()) {
        // The interrupt handler that this runs may change the pending skill.
        m_fightManage.GfxSkillSystem().ClearSkill(m_owner);
        // Read anew after ClearSkill for that reason. If the handler removed it, TakeQueuedSkill
        // gets null and returns false, and the choice goes on with the queue.
        SkillInfo* pending = m_owner.PassiveSkill();
        m_owner.SetPassiveSkill(nullptr);
        if (TakeQueuedSkill(pending)) {
            return true;
        }
    } else if (m_curSkill && m_curSkill->IsRunning()) {
        return false;
    }
    if (!m_waitSkills.empty()) {
        SkillInfo* waiting = m_waitSkills.front();
        // Removed before it is tried, so a refused skill is dropped and not tried again. One call
        // takes at most one skill from the queue.
        m_waitSkills.erase(m_waitSkills.begin());
        if (TakeQueuedSkill(waiting)) {
            return true;
        }
    }
    return ChooseAutoSkill();
}

/// The defenders of an imitate battle may not summon.
bool SkillController::HoldsForbiddenSummon() const {
    return m_curSkill && m_curSkill->DisplayType() == SkillType::Summon && m_owner.CampId() == FightCamp::Def &&
           FightModes::IsImitate(m_fightManage.BattleMode());
}

bool SkillController::TakeQueuedSkill(SkillInfo* skill) {
    // Set before the test because HoldsForbiddenSummon looks at `m_curSkill`. After a refusal, or
    // for a null skill, there is no current skill.
    m_curSkill = skill;
    if (HoldsForbiddenSummon()) {
        m_curSkill = nullptr;
    }
    return m_curSkill != nullptr;
}

bool SkillController::IsAvailable(const SkillInfo& skill) const {
    // Under either flag the skills whose row has a `Type` other than 0 are left out.
    const bool onlyPlainAttacks = m_owner.IsHaveStateFlag(CST_Low_Enchantment | CST_Taunt);
    return skill.SkillState() == SkillState::StandBy && !skill.IsUsedUp() && !m_owner.IsBanSkill(skill) &&
           (!onlyPlainAttacks || skill.Data().Type == 0) &&
           std::ranges::find(m_skipSkills, skill.SkillId()) == m_skipSkills.end();
}

bool SkillController::ChooseAutoSkill() {
    std::uint32_t bestSort = 0;
    bool found = false;
    for (const std::shared_ptr<SkillInfo>& listed : m_owner.SkillStateInfo().GetAllSkill()) {
        if (!listed->IsTriggeredAs(SkillTriggerType::Auto)) {
            continue;
        }
        SkillInfo* replacement = listed->ReplaceSkill();
        // A used up replacement gives way to the listed skill. One that is merely cooling down
        // does not: it is tested in place of the listed skill and fails, so neither is cast.
        SkillInfo& skill = replacement && !replacement->IsUsedUp() ? *replacement : *listed;
        // The summon test is on the skill held so far, not on this one, and the server's replay agrees.
        if (IsAvailable(skill) && !HoldsForbiddenSummon() && skill.Data().Sort >= bestSort) {
            m_curSkill = &skill;
            // Equal values go to the later skill: sorts of 3, 5 and 5 choose the third. Starting
            // from 0 with "at least" also lets a skill of sort 0 be chosen.
            bestSort = skill.Data().Sort;
            found = true;
        }
    }
    // If nothing was found, `m_curSkill` keeps what it held before, so callers must go by the
    // result and not by the pointer.
    return found;
}

void SkillController::SkipCurSkill(bool passive) {
    // A passive skill is given up without being remembered. Other ids stay barred from the
    // automatic choice until ResetSkipSkills, and are entered once.
    if (m_curSkill && !passive && std::ranges::find(m_skipSkills, m_curSkill->SkillId()) == m_skipSkills.end()) {
        m_skipSkills.push_back(m_curSkill->SkillId());
    }
    m_curSkill = nullptr;
}

void SkillController::StartSkill(const TargetList& targets, Fix64Vector3 targetPos, std::int32_t skillCamp) {
    if (!m_curSkill) {
        return;
    }
    if (FightLogCache* trace = m_fightManage.ErrorTrace()) {
        trace->Add(Format("id:{0}skill:{1}", m_owner.GetId(), m_curSkill->SkillId()));
    }
    m_owner.MovementStateInfo().SetInImpactShow(false);
    SetSkillOnStar(*m_curSkill, targets, targetPos, skillCamp);
    AnnounceCast();
    // The events run buff effects, which may end the current skill; the reference below may be
    // bound only after this second look.
    if (!m_curSkill) {
        return;
    }

    SkillInfo& skill = *m_curSkill;
    MoveHelper::FaceTo(m_owner, targetPos, false, true);
    // Hits are counted per cast, so the first hit on each target gives 1 again. The bullet counts
    // stay, since bullets of earlier casts may still be flying and their keys hold the number of
    // the cast.
    m_skillTrigger.Clear();
    MarkUltimateUsed(&skill);
    // A skill cast in place of another has to switch off its parent's activation too, or the
    // parent would stay ready. Null is fine here.
    MarkUltimateUsed(skill.ParentSkill());
    if (skill.Data().DisplayType == 0) {
        LogSystem::Error("策划bug，技能{0}，配置错误,DisplayType 配置成0", skill.SkillId());
    }
    RunScript(skill);
    m_curPos = m_owner.Position();
}

void SkillController::AnnounceCast() {
    m_owner.TriggerCorrect(CorrectEvent::UseSkill);
    m_owner.TriggerCorrect(CorrectEvent::UseSkillAndHpLower);
    m_fightManage.ContextInfo().Characters().UserMgr().ForEachUser([this](UserInfo& other) {
        // The caster has had its own two events above and is not its own friend here.
        if (&other != &m_owner) {
            const bool isFriend = other.CampId() == m_owner.CampId();
            other.TriggerCorrect(isFriend ? CorrectEvent::FriendUseSkill : CorrectEvent::EnemyUseSkill, {&m_owner});
        }
    });
    for (UserInfo* npc : {m_fightManage.AtkNpc(), m_fightManage.DefNpc()}) {
        if (npc) {
            // These two get both events whatever their camp, unlike the fighters above.
            npc->TriggerCorrect(CorrectEvent::FriendUseSkill, {&m_owner});
            npc->TriggerCorrect(CorrectEvent::EnemyUseSkill, {&m_owner});
        }
    }
}

void SkillController::RunScript(SkillInfo& skill) {
    m_fightManage.GfxSkillSystem().StartSkill(m_owner, skill.Data().DisplayType, skill.SkillPos(),
                                              GetDslPath(skill.DisplayType()), skill.DisplayData(), skill.FixCon(),
                                              true);
}

void SkillController::StartBuffSkill(SkillInfo& skill, const TargetList& targets, Fix64Vector3 targetPos,
                                     std::int32_t skillCamp) {
    // Runs beside the current skill: it leaves `m_curSkill` and the hit counts alone, announces
    // nothing and does not turn the fighter.
    SetSkillOnStar(skill, targets, targetPos, skillCamp);
    RunScript(skill);
}

void SkillController::StartBulletSkill(BulletInfo& bullet) {
    // Bullets have one script for each skill type: type 5 runs script 5000.
    const std::int32_t scriptId = static_cast<std::int32_t>(bullet.SkillType()) * BulletScriptFactor;
    m_fightManage.GfxSkillSystem().StartSkill(bullet, scriptId, bullet.SkillPos(), GetDslPath(bullet.SkillType()),
                                              bullet.Data(), bullet.FixData(), false);
}

void SkillController::InterruptSkill() {
    if (m_curSkill) {
        // Comes before StopSkill, whose interrupt handler resets the current skill that the
        // condition looks at.
        GfxSkillSystem::SetWoundStatus(m_owner, Fix64::One, true);
    }
    StopOwnMovement(m_owner);
    m_fightManage.GfxSkillSystem().StopSkill(m_owner);
    // Comes last, so a pending skill that the interrupt handler has just set is dropped as well.
    // IsCanStartSkill, which wants to keep such a skill, calls ClearSkill instead.
    m_owner.SetPassiveSkill(nullptr);
}

void SkillController::ResetCurSkill() {
    m_owner.MovementStateInfo().SetSortLinkTarget(nullptr);
    StopOwnMovement(m_owner);
    if (!m_curSkill) {
        return;
    }
    m_curSkill->SetIsAddedTimes(false);
    // Lifts the stop in Tick, so that the cooldown can run.
    m_curSkill->SetIsRefuseAddTimes(false);
    m_curSkill->SetAddTimes(0);
    // A skill that is broken off still pays its full cooldown, counted from zero. One that no
    // longer runs keeps its phase and the time it has counted.
    if (m_curSkill->IsRunning()) {
        m_curSkill->SetCountTime(Fix64::Zero);
        m_curSkill->SetSkillState(PhaseAfterAction(m_curSkill->CoolCD() > Fix64::Zero));
    }
    m_curSkill = nullptr;
}

void SkillController::InterruptBulletSkill(BulletInfo& bullet) {
    m_fightManage.GfxSkillSystem().StopSkill(bullet);
}

// True means that control effects may interrupt the fighter. With `IgnoresControlOnceActing` that
// holds during Prepare but not during Move or Action; without a current skill it holds as well.
bool SkillController::GetInterruptState() const {
    if (!m_curSkill) {
        return true;
    }
    if (m_curSkill->Data().IngoreControl == IgnoresControlOnceActing) {
        return m_curSkill->SkillState() != SkillState::Action && m_curSkill->SkillState() != SkillState::Move;
    }
    return m_curSkill->Data().IngoreControl != IgnoresControlAlways;
}

} // namespace Vantor
