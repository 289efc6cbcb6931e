/*
 * Moves the caster along a dash and strikes the opponents near it on the way. BeginDash reads the
 * parameters that both dashes share and resets the counters, after each dash has read its own
 * leading ones. A run first tries a strike pass, held to a fixed interval, and then looks at the
 * movement. One dash goes to targets and on straight ahead, choosing new goals as it arrives,
 * while the other sprints to a single point fixed at the start.
 */
#include "battle/skills/triggers/DashTriggers.h"

#include "battle/model/MoveHelper.h"
#include "battle/skills/FighterServices.h"
#include "battle/skills/SkillInfo.h"
#include "battle/skills/SkillInstance.h"
#include "battle/skills/triggers/MovementTriggers.h"

namespace Vantor {

using namespace DamageStaticTrigger;
using namespace SkillMoveTriger;

void DashTriger::BeginDash(const TriggerStep& step, ParamReader& read, Fix64 moveParam) {
    m_traceWidth = read.Fix();
    m_traceDamageInterval = read.Fix();
    m_traceDamage = read.Byte();
    ReadSides(step, read);
    ReadOdds(read);
    m_strike.power = read.Fix();
    ReadAftermath(read);
    m_strike.damageAudio = read.UInt();
    m_strike.damageAudioVolume = read.Float();

    // Without its skill the dash ends before it has changed anything.
    step.Skill();
    m_damageTime = {};
    m_damageCount = 0;
    m_damageTimes.Clear();
    SetSkillSpeed(step.Fighter(), moveParam);
}

void DashTriger::StrikePass(const TriggerStep& step, AtOthers atOthers) {
    const SkillInfo& skill = step.Skill();
    if (m_traceDamage == TraceDamage::Nobody || !IsDue(m_damageTime, step.delta)) {
        return;
    }
    const CharacterInfo* onlyTarget = nullptr;
    if (m_traceDamage == TraceDamage::OwnTarget) {
        if (skill.GetTargets().empty()) {
            // The timer is not restarted here, so the next run tries again.
            return;
        }
        onlyTarget = skill.GetTargets().front();
    }

    const CharacterInfo& caster = step.sender;
    ContextOf(caster).Characters().GetCharactersInCircle(&caster, caster.Position(), m_traceWidth, m_strike.skillCampId,
                                                         CampCode::Opponents, Fix64::Zero, m_searchTargets, nullptr,
                                                         false);
    m_damageResults.clear();
    for (CharacterInfo* target : m_searchTargets) {
        // If the search finds A and then B, and B is the skill's own target, GoOn passes over A
        // and strikes B, while GiveUp ends the pass at A.
        if (!onlyTarget || target == onlyTarget) {
            StrikeOnce(step, *target);
        } else if (atOthers == AtOthers::GiveUp) {
            // No buffs, and the timer stays run out.
            return;
        }
    }
    const Cast cast = CastOf(step, skill.Times());
    ActiveBuffTrigger(cast, m_damageResults, m_activeBuff);
    HandOutBuffs(cast, GetBuffRows(m_hitBuffTriggerGroup), m_searchTargets, m_damageResults);
    // Restarted after a full pass, even one that found nobody.
    m_damageTime = m_traceDamageInterval;
}

void DashTriger::StrikeOnce(const TriggerStep& step, CharacterInfo& target) {
    // Counted before the strike, so a miss uses up one of the fighter's times as well.
    if (!CountUpTo(m_maxDamageTimes, m_damageTimes.GetOrAdd(&target))) {
        return;
    }
    if (const std::optional<Fix64> damage = Strike(step, target, step.sender)) {
        // Power comes from the first hit of the whole dash, since the count is reset in BeginDash
        // and not between passes.
        if (m_damageCount++ == 0) {
            ReplyPower(step, target, *damage, 0);
        }
        m_damageResults.push_back(&target);
    }
}

void MoveSkillMoveTriger::Begin(const TriggerStep& step, ParamReader& read) {
    // The move type must be a number, though nothing depends on it.
    read.Byte();
    const Fix64 moveParam = read.Fix();
    m_maxDamageTimes = read.UInt();
    m_targetRandomType = read.Byte();
    BeginDash(step, read, moveParam);
    m_once = false;
    m_move = false;
    m_through = false;
}

bool MoveSkillMoveTriger::Run(const TriggerStep& step) {
    CharacterInfo& caster = step.sender;
    StrikePass(step, AtOthers::GoOn);
    // The goal stays where it was set, so a target that walks away is not followed.
    if (m_move && !DudgeNormalMoveEnd(caster, m_targetPos)) {
        return true;
    }
    m_move = false;

    CollectLiveTargets(caster, step.Skill(), m_liveTargets);
    // The move ends once nobody is left alive and a stride ahead has been made. If targets still
    // live after the one dash of a mode that is not random, further strides follow.
    if (m_liveTargets.empty() && m_through) {
        step.instance.SendMessage(MoveEndMessage);
    } else if (m_liveTargets.empty() || m_once) {
        MoveThrough(caster);
    } else {
        // Random modes leave this false and so pick a target anew on each arrival.
        m_once = !IsRandom(m_targetRandomType);
        DashTo(caster, PickTarget(caster, step.Skill(), m_liveTargets, m_targetRandomType).Position());
    }
    return true;
}

void MoveSkillMoveTriger::DashTo(CharacterInfo& sender, const Fix64Vector3& goal) {
    m_targetPos = ReachablePoint(sender, goal);
    // A goal that is already reached leaves m_move false, so the next run chooses another at once.
    m_move = !DudgeNormalMoveEnd(sender, m_targetPos);
}

void MoveSkillMoveTriger::MoveThrough(CharacterInfo& sender) {
    constexpr Fix64 Stride = ArenaBounds::Interval / Fix64::Two + Fix64::One;
    constexpr Fix64Vector3 Forward{Fix64::Zero, Fix64::Zero, Fix64::One};
    m_through = true;
    const Fix64Vector3 facing = Fix64Vector3::RotateY(Forward, sender.MovementStateInfo().Rotate().Y).Normalized();
    DashTo(sender, sender.Position() + facing * Stride);
}

void SprintSkillMoveTriger::Begin(const TriggerStep& step, ParamReader& read) {
    const Fix64 moveDis = read.Fix();
    const Fix64 moveParam = read.Fix();
    m_maxDamageTimes = read.UInt();
    BeginDash(step, read, moveParam);

    const CharacterInfo& caster = step.sender;
    m_hasWayToGo = false;
    CollectLiveTargets(caster, step.Skill(), m_liveTargets);
    if (m_liveTargets.empty()) {
        // Run still makes its strike pass and then ends the move.
        return;
    }
    const Fix64Vector3& from = caster.Position();
    const Fix64Vector3& target = m_liveTargets.front()->Position();
    // A negative distance carries the caster past the target, a positive one stops short of it.
    // From z 0 with the target at z 10, -3 leads to z 13 and 3 leads to z 7. A caster already
    // within a positive distance stays where it is.
    if (moveDis < Fix64::Zero) {
        m_targetPos = ReachablePoint(caster, target + (target - from).Normalized() * -moveDis);
        m_hasWayToGo = true;
    } else if (!MoveHelper::DudgeInRange(from, target, moveDis, true)) {
        m_targetPos = ReachablePoint(caster, target + (from - target).Normalized() * moveDis);
        m_hasWayToGo = true;
    }
}

bool SprintSkillMoveTriger::Run(const TriggerStep& step) {
    StrikePass(step, AtOthers::GiveUp);
    if (m_hasWayToGo && !DudgeNormalMoveEnd(step.sender, m_targetPos)) {
        return true;
    }
    // Sent on arrival, and in the first run if there was no way to go.
    step.instance.SendMessage(MoveEndMessage);
    return false;
}

} // namespace Vantor
