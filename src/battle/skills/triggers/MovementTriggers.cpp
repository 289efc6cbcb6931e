/*
 * Moves and turns the caster: walking, leaping, chasing, teleporting, going back to where the
 * skill started, and facing a point. The shared arrival tests also issue the walk while the point
 * is not reached, so a trigger calls them tick after tick until they return true. Triggers with a
 * body start it once the move is over. A missing target is answered by the origin, the skill's aim
 * point or an end message, depending on the trigger.
 */
#include "battle/skills/triggers/MovementTriggers.h"

#include "battle/model/MoveHelper.h"
#include "battle/model/WalkStep.h"
#include "battle/skills/FighterServices.h"
#include "battle/skills/SkillInfo.h"
#include "battle/skills/SkillInstance.h"
#include "tables/records/SkillTables.h"

#include <algorithm>

namespace Vantor {

namespace {

/// The move types of `normalskillmove`.
constexpr std::uint8_t Leap = 1;
constexpr std::uint8_t Chase = 2;

constexpr std::uint8_t Behind = 1;
constexpr Fix64 ArrivalDistance = Fix64::One / Fix64::Ten;
// Indexed by FaceToType: Begin casts the place of a matching name to the enum, so the order here
// must follow it. NearestEnemy, for one, gives 2.
constexpr std::string_view FaceToNames[] = {"None", "Target", "NearestEnemy", "NearestFriend"};

/// The first target, even a dead one, as long as any lives.
Fix64Vector3 TargetPosition(const CharacterInfo& sender) {
    const SkillInfo* skill = ControllerOf(sender).GetCurSkill();
    // all_of holds for an empty list too, so front() below is reached with at least one target.
    if (!skill || std::ranges::all_of(skill->GetTargets(), &CharacterInfo::IsDead)) {
        return Fix64Vector3::Zero;
    }
    return skill->GetTargets().front()->Position();
}

/// In its own camp the sender finds itself.
Fix64Vector3 NearestPosition(const CharacterInfo& sender, std::int32_t campId) {
    Fix64Vector3 nearest;
    std::optional<Fix64> least;
    for (const UserInfo* fighter : ContextOf(sender).Characters().UserMgr().CampUsers(campId)) {
        const Fix64 square = Fix64Vector3::DistanceSquare(sender.Position(), fighter->Position());
        // Squares rank like distances and need no root. Of two equally near fighters the earlier
        // in the camp list stays, and with none alive the default vector is returned.
        if (!fighter->IsDead() && (!least || square < *least)) {
            least = square;
            nearest = fighter->Position();
        }
    }
    return nearest;
}

/// The origin stands for none.
Fix64Vector3 PointToFace(const CharacterInfo& sender, FaceToType type) {
    switch (type) {
    case FaceToType::Target:
        return TargetPosition(sender);
    case FaceToType::NearestEnemy:
        return NearestPosition(sender, SceneContextInfo::GetContraryCamp(sender.CampId()));
    case FaceToType::NearestFriend:
        return NearestPosition(sender, sender.CampId());
    default:
        return Fix64Vector3::Zero;
    }
}

} // namespace

bool SkillMoveTriger::DudgeSkillMoveEnd(CharacterInfo& sender, const Fix64Vector3& tgtPos, Fix64 skillDis) {
    return MoveHelper::GotoVacancyPosition(sender, nullptr, tgtPos, skillDis, true);
}

bool SkillMoveTriger::DudgeNormalMoveEnd(CharacterInfo& sender, const Fix64Vector3& tgtPos) {
    if (MoveHelper::DudgeInRange(sender.Position(), tgtPos, ArrivalDistance, true)) {
        return true;
    }
    // Issued again on each call that finds the sender short of the point, so the caller has to
    // keep calling until it gets true.
    MoveHelper::WalkTo(sender, tgtPos, true, false);
    return false;
}

void SkillMoveTriger::SetSkillSpeed(CharacterInfo& sender, Fix64 moveParam) {
    // Times here run in milliseconds, so 5000 units a second become 5 a millisecond.
    sender.MovementStateInfo().SetSkillMoveSpeed(moveParam / Fix64::Thousand);
}

Fix64Vector3 SkillMoveTriger::ReachablePoint(const CharacterInfo& sender, const Fix64Vector3& goal) {
    const SceneContextInfo& context = ContextOf(sender);
    Fix64Vector3 point;
    WalkStep::GetCrossBoundPoint(context.Bounds(), sender.Position(), goal, context.IsNormalBossFight(), point);
    return point;
}

bool SkillMoveTriger::IsRandom(std::uint8_t targetRandomType) {
    return targetRandomType == TargetRandomType::RandomOnce || targetRandomType == TargetRandomType::Random;
}

CharacterInfo& SkillMoveTriger::PickTarget(const CharacterInfo& sender, SkillInfo& skill,
                                           const CharacterList& liveTargets, std::uint8_t targetRandomType) {
    if (!IsRandom(targetRandomType)) {
        return *liveTargets.front();
    }
    return DrawTarget(sender, skill, liveTargets, targetRandomType == TargetRandomType::RandomOnce);
}

void FaceToTrigger::Begin(const TriggerStep&, ParamReader& read) {
    const std::string_view text = Trim(read.Text());
    const auto* name = std::ranges::find(FaceToNames, text);
    m_faceToType =
        static_cast<FaceToType>(name == std::end(FaceToNames) ? ParamReader::ToByte(text) : name - FaceToNames);
}

bool FaceToTrigger::Run(const TriggerStep& step) {
    const Fix64Vector3 point = PointToFace(step.sender, m_faceToType);
    if (point != Fix64Vector3::Zero) {
        MoveHelper::FaceTo(step.sender, point, true, true);
    }
    // Keeps running even while no point is found, so a fighter that turns up later is still faced;
    // None ends on the first Run.
    return m_faceToType != FaceToType::None;
}

void RunBackTriger::Begin(const TriggerStep&, ParamReader& read) {
    m_runBack = read.Byte();
}

bool RunBackTriger::Run(const TriggerStep& step) {
    if (m_runBack == 1) {
        const ISkillController& controller = ControllerOf(step.sender);
        MoveHelper::TeleportTo(step.sender, controller.GetCurPos());
        MoveHelper::Face(step.sender, controller.GetCurRoa(), false);
    }
    return false;
}

bool StopMoveTriger::Run(const TriggerStep& step) {
    MoveHelper::StopMove(step.sender);
    return false;
}

void NormalSkillMoveTriger::Begin(const TriggerStep& step, ParamReader& read) {
    m_moveType = read.Byte();
    m_moveDis = read.At(2).Fix();
    // Stays null for a leap, which is why Run does not turn the caster after landing; a chase sets
    // it below if the skill has a target.
    m_target = nullptr;
    if (m_moveType != Leap && m_moveType != Chase) {
        return;
    }
    UserInfo& caster = step.Fighter();
    const Fix64 moveParam = read.At(1).Fix();
    const SkillInfo& skill = step.Skill();
    if (m_moveType == Leap) {
        // Must be set before StartLeap, which divides the distance by it.
        m_countTime = moveParam;
        StartLeap(caster, skill);
        return;
    }
    SkillMoveTriger::SetSkillSpeed(caster, moveParam);
    if (!skill.GetTargets().empty()) {
        m_target = skill.GetTargets().front();
    }
}

void NormalSkillMoveTriger::StartLeap(CharacterInfo& sender, const SkillInfo& skill) {
    const Fix64Vector3 aim = skill.TargetPos();
    const CharacterList& targets = skill.GetTargets();
    const bool isAtBoss = static_cast<FightMarkType>(skill.Data().MarkType) == FightMarkType::Target &&
                          !targets.empty() && targets.front()->IsBigBoss();
    const bool isBackwards = m_moveDis < Fix64::Zero;
    // The sign picks the side and the size the gap: -3 asks for a place 3 away on the Behind side.
    const Fix64Vector3 destination = isBackwards
                                         ? MoveHelper::GetVacancyPosition(sender, aim, -m_moveDis, -m_moveDis, Behind)
                                         : MoveHelper::GetVacancyPosition(sender, aim, m_moveDis, isAtBoss);
    const Fix64 distance = Fix64Vector3::Distance(sender.Position().OnGround(), destination);
    // Keeps the division from a zero time and skips a walk of no length. 600 units in 300
    // milliseconds give a speed of 2.
    if (distance > Fix64::Zero && m_countTime != Fix64::Zero) {
        sender.MovementStateInfo().SetSkillMoveSpeed(distance / m_countTime);
        MoveHelper::WalkTo(sender, destination, true, isBackwards);
    }
}

/// True when the move is over.
bool NormalSkillMoveTriger::Advance(const TriggerStep& step) {
    // A leap ends by the clock, whether or not the destination was reached, while a chase ends by
    // distance.
    if (m_moveType == Leap) {
        m_countTime -= step.delta;
        return m_countTime <= Fix64::Zero;
    }
    // Read anew on each tick, so the chase follows a moving target; without one it heads for the
    // skill's aim point.
    const Fix64Vector3 goal = m_target ? m_target->Position() : step.Skill().TargetPos();
    return SkillMoveTriger::DudgeSkillMoveEnd(step.sender, goal, m_moveDis);
}

bool NormalSkillMoveTriger::Run(const TriggerStep& step) {
    if (m_moveType == Leap || m_moveType == Chase) {
        if (!Advance(step)) {
            return true;
        }
        ControllerOf(step.sender).ChangeStateToActionFromMove();
    }
    if (m_target) {
        MoveHelper::FaceTo(step.sender, m_target->Position(), false, true);
    }
    StartBody(step);
    return false;
}

void TeleportSkillMoveTriger::Begin(const TriggerStep&, ParamReader& read) {
    m_directType = read.Byte();
    m_moveDis = read.Fix();
    m_targetRandomType = read.Byte();
}

bool TeleportSkillMoveTriger::Run(const TriggerStep& step) {
    UserInfo& caster = step.Fighter();
    SkillInfo& skill = step.Skill();
    CollectLiveTargets(caster, skill, m_liveTargets);
    // With nobody alive to jump to, the script gets the end message and the body is not started.
    if (m_liveTargets.empty()) {
        step.instance.SendMessage(MoveEndMessage);
        return false;
    }
    CharacterInfo& target = SkillMoveTriger::PickTarget(caster, skill, m_liveTargets, m_targetRandomType);
    skill.SetMoveTarget(&target);
    // Side 0 goes for the target's own position, cut off at the arena's edge, and ignores
    // m_moveDis; other sides ask for a free place at that distance.
    const Fix64Vector3 destination =
        m_directType == 0
            ? SkillMoveTriger::ReachablePoint(caster, target.Position())
            : MoveHelper::GetVacancyPosition(caster, target, m_moveDis, m_moveDis, m_directType, false, true);
    MoveHelper::TeleportTo(caster, destination);
    // Turns after the jump, as the direction to the target depends on where the caster now stands.
    MoveHelper::FaceTo(caster, target.Position(), false, true);
    StartBody(step);
    return false;
}

} // namespace Vantor
