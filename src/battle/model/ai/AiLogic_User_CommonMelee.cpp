/*
 * Runs one AI tick of a melee fighter. The handler rules out fighters that cannot act and then
 * builds a short-lived `AiTick`, which clears the old aim, lets the controller choose a skill,
 * aims it, and either walks into range or starts it. A skill without a target is skipped and the
 * next one is tried within the same tick. What has to outlast a tick, such as the wound timer and
 * the place of a walk away, is kept in the fighter's `AiStateInfo`.
 */
#include "battle/buffs/BuffStateInfo.h"
#include "battle/model/ISkillController.h"
#include "battle/model/MoveHelper.h"
#include "battle/model/ai/AiLogic.h"
#include "battle/model/ai/AiTick.h"
#include "battle/skills/SkillInfo.h"
#include "framework/log/front/LogSystem.h"
#include "tables/records/SkillTables.h"

namespace Vantor {

namespace {

/// How long a fighter stands after a hit, in milliseconds.
constexpr std::int64_t WoundTime = 671;
/// The move type of a skill whose user first walks away.
constexpr std::uint8_t MoveAway = 3;
/// Each choice uses a skill up for the tick, unless bad rows keep offering the same one.
constexpr int MaxChoices = 10'000;

// Counts the time in the AI state, which is zero again whenever no hit is showing.
bool IsWounded(UserInfo& user, std::uint32_t deltaTime) {
    AiStateInfo& state = user.AiStateInfo();
    if (!user.MovementStateInfo().InImpactShow()) {
        state.SetTime(0);
        return false;
    }
    state.SetTime(state.Time() + deltaTime);
    // The tick that ends the wound still answers true, so the fighter acts from the next one on.
    // With ticks of 100 ms the seventh reaches 700 and ends it, and the eighth can attack.
    if (state.Time() >= WoundTime) {
        state.SetTime(0);
        user.MovementStateInfo().SetInImpactShow(false);
        MoveHelper::PlayAnimation(user, EAnimName::Fight);
    }
    return true;
}

} // namespace

void AiLogic_User_CommonMelee::OnStateLogicInit(UserInfo& user) const {
    user.AiStateInfo().SetTime(0);
    user.AiStateInfo().SetTarget(nullptr);
    user.AiStateInfo().AiDatas() = {};
}

void AiLogic_User_CommonMelee::IdleHandler(UserInfo& user, std::uint32_t deltaTime, AiTickAction aiTickAction) const {
    // The wound is checked first, so it also runs out for a fighter without a controller. It holds
    // back only the normal tick; the other actions go ahead during a wound.
    if ((aiTickAction == AiTickAction::Normal && IsWounded(user, deltaTime)) || !user.SkillController()) {
        return;
    }
    // `AiTick` dereferences the battle and the controller as it is built, so both are checked
    // before.
    if (!user.BelongContextInfo()) {
        LogSystem::Error("程序bug，AI tick of fighter {0}, which belongs to no battle", user.GetId());
        return;
    }
    AiTick tick(user);
    switch (aiTickAction) {
    case AiTickAction::Normal:
        // Skills skipped for want of a target get a new chance in each normal tick. A trigger tick
        // chooses without this reset.
        user.SkillController()->ResetSkipSkills();
        tick.DoAtk();
        tick.DudgeGenAtkRange();
        break;
    case AiTickAction::Trigger:
        tick.DoAtk();
        break;
    case AiTickAction::BigSkill:
        tick.DudgeBigSkill();
        break;
    case AiTickAction::BuffSkill:
        tick.DudgeBuffSkill();
        break;
    }
}

// A charmed fighter uses its skills as if it belonged to the other camp. The far position is not
// cleared here, because a walk away goes on over several ticks.
AiTick::AiTick(UserInfo& user)
    : m_user(user),
      m_state(user.AiStateInfo()),
      m_context(*user.BelongContextInfo()),
      m_controller(*user.SkillController()),
      m_skillCamp(IsCharmed(user) ? SceneContextInfo::GetContraryCamp(user.CampId()) : user.CampId()) {
    ClearAim();
}

void AiTick::DoAtk() {
    for (int choices = 0; m_controller.IsCanStartSkill(); ++choices) {
        const SkillInfo& skill = *m_controller.GetCurSkill();
        if (choices == MaxChoices) {
            LogSystem::Error("Fighter {0} keeps choosing skill {1}, which has no target", m_user.GetId(),
                             skill.SkillId());
            return;
        }
        m_state.AiDatas().m_CurAiState = 1;
        const Aiming aiming = Aim(skill);
        if (aiming == Aiming::Aimed) {
            StarAtk(skill);
            return;
        }
        // A skipped skill makes room for the next choice, but a passive one without a target ends
        // the choosing for this tick. `ChooseAgain` skips nothing and simply asks the controller
        // once more, which is why the loop needs its limit.
        if (aiming == Aiming::NoTarget) {
            const bool passive =
                skill.IsTriggeredAs(SkillTriggerType::Passive) || skill.IsTriggeredAs(SkillTriggerType::BreakPassive);
            m_controller.SkipCurSkill(passive);
            if (passive) {
                return;
            }
        }
        m_state.AiDatas().m_CurAiState = 0;
    }
}

AiTick::Aiming AiTick::Aim(const SkillInfo& skill) {
    // A skill marked for anything but a target is aimed at a point, and the state's target stays
    // null as `ClearAim` left it.
    if (static_cast<FightMarkType>(skill.Data().MarkType) != FightMarkType::Target) {
        const std::optional<Fix64Vector3> point = ChoosePoint(skill);
        m_state.SetTargetPos(point.value_or(Fix64Vector3::Zero));
        return point ? Aiming::Aimed : Aiming::NoTarget;
    }

    // A taunt, and failing that a lock, forces the target for as long as that one lives.
    const BuffStateInfo& buffs = m_user.BuffStateInfo();
    CharacterInfo* target = nullptr;
    // The taunt comes first, so it wins when both forced targets are alive.
    for (const auto& [applies, forced] : {std::pair(m_user.IsHaveStateFlag(CST_Taunt), buffs.TauntTarget()),
                                          std::pair(IsLocked(skill), buffs.LockTarget())}) {
        if (applies && forced && !forced->IsDead()) {
            target = forced;
            // The list goes to `StartSkill` later, so it must name the forced target and nobody
            // else.
            m_state.Targets().assign(1, {forced, Fix64::Zero});
            break;
        }
        // Reached only if the flag or lock holds but its target is missing or dead. Other skills
        // go on to the lock and then to a free choice.
        if (applies && skill.IsTriggeredAs(SkillTriggerType::BreakPassive)) {
            return Aiming::ChooseAgain;
        }
    }
    if (!target) {
        target = ChooseTarget(skill, m_state.Targets());
    }
    if (!target) {
        return Aiming::NoTarget;
    }
    m_state.SetTarget(target);
    m_state.SetTargetPos(target->Position());
    return Aiming::Aimed;
}

void AiTick::StarAtk(const SkillInfo& skill) {
    if (skill.Data().MoveType == MoveAway &&
        Fix64Vector3::DistanceSquare(m_user.Position(), m_state.FarPos()) > Fix64::One) {
        // A walk that stops short is not started again, and the skill then waits.
        if (m_state.FarPos() == Fix64Vector3::Zero) {
            m_state.SetFarPos(m_context.Characters().GetFarPosIndex(m_user.CampId(), m_state.TargetPos().X));
            MoveHelper::WalkTo(m_user, m_state.FarPos(), false, false);
        }
        return;
    }
    // Back to the mark for no walk, so that the next walk away picks a new place.
    m_state.SetFarPos(Fix64Vector3::Zero);
    // False while the fighter is still on its way; the next tick then aims anew and asks again.
    if (MoveHelper::GotoVacancyPosition(m_user, m_state.Target(), m_state.TargetPos(), skill.TriggerDistance(),
                                        false)) {
        MoveHelper::StopMove(m_user);
        m_controller.StartSkill(m_state.Targets(), m_state.TargetPos(), m_skillCamp);
        // The lists are handed to `StartSkill` from the state itself, so they are emptied only
        // afterwards.
        ClearAim();
    }
}

void AiTick::ClearAim() {
    m_state.AiDatas().m_CurAiState = 0;
    m_state.SetTarget(nullptr);
    m_state.Targets().clear();
    m_state.SetTargetPos(Fix64Vector3::Zero);
}

void AiTick::DudgeGenAtkRange() {
    constexpr std::uint8_t NormalAttack = 0;
    // Spares the search around the fighter when nothing would react to its result.
    if (!m_user.HaveTriggerCorrect(CorrectEvent::NoEnemyInReach)) {
        return;
    }
    for (const auto& skill : m_user.SkillStateInfo().GetAllSkill()) {
        if (skill->Data().Type != NormalAttack) {
            continue;
        }
        m_context.Characters().GetCharactersInCircle(&m_user, m_user.Position(), skill->TriggerDistance(), m_skillCamp,
                                                     CampCode::Opponents, Fix64::Zero, m_state.GenAtkTargets(), nullptr,
                                                     true);
        // The first normal attack with no opponent in its reach is enough, and the return keeps
        // the event to one per tick.
        if (m_state.GenAtkTargets().empty()) {
            m_user.TriggerCorrect(CorrectEvent::NoEnemyInReach);
            return;
        }
    }
}

} // namespace Vantor
