#pragma once

#include "battle/skills/AbstractSkillTriger.h"
#include "battle/skills/SkillTypes.h"

namespace Vantor {

/// What the moving triggers share.
namespace SkillMoveTriger {

/// True within `skillDis` of the point; otherwise the sender walks to a free place near it.
bool DudgeSkillMoveEnd(CharacterInfo& sender, const Fix64Vector3& tgtPos, Fix64 skillDis);
/// True at the point; otherwise the sender walks straight to it.
bool DudgeNormalMoveEnd(CharacterInfo& sender, const Fix64Vector3& tgtPos);
/// From units a second.
void SetSkillSpeed(CharacterInfo& sender, Fix64 moveParam);
/// The goal, or where the way to it leaves the arena.
Fix64Vector3 ReachablePoint(const CharacterInfo& sender, const Fix64Vector3& goal);
/// A random one for the two random types, and otherwise the first. There must be one.
CharacterInfo& PickTarget(const CharacterInfo& sender, SkillInfo& skill, const CharacterList& liveTargets,
                          std::uint8_t targetRandomType);
bool IsRandom(std::uint8_t targetRandomType);

} // namespace SkillMoveTriger

/// `faceto(type)` keeps turning the caster for as long as it runs. The type is a name or number of `FaceToType`.
class FaceToTrigger : public AbstractSkillTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    bool Run(const TriggerStep& step) override;

    FaceToType m_faceToType = FaceToType::None;
};

/// `runback(1)` puts the caster back where its skill started, facing +z.
class RunBackTriger : public AbstractSkillTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    bool Run(const TriggerStep& step) override;

    std::uint8_t m_runBack = 0;
};

/// `stopmove()`
class StopMoveTriger : public AbstractSkillTriger {
    bool Run(const TriggerStep& step) override;
};

/// `normalskillmove(type, param, distance) { ... }` starts its body when the move is over. Type 1 leaps for `param`
/// milliseconds, backwards for a negative distance; type 2 chases at `param` units a second; any other stays put.
class NormalSkillMoveTriger : public AbstractSkillTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    bool Run(const TriggerStep& step) override;
    void StartLeap(CharacterInfo& sender, const SkillInfo& skill);
    bool Advance(const TriggerStep& step);

    std::uint8_t m_moveType = 0;
    Fix64 m_moveDis;
    Fix64 m_countTime;
    CharacterInfo* m_target = nullptr;
};

/// `teleportskillmove(side, distance, targetRandomType) { ... }` jumps onto a target (side 0), behind it (1) or in
/// front of it, and starts its body.
class TeleportSkillMoveTriger : public AbstractSkillTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    bool Run(const TriggerStep& step) override;

    std::uint8_t m_directType = 0;
    Fix64 m_moveDis;
    std::uint8_t m_targetRandomType = 0;
    CharacterList m_liveTargets;
};

} // namespace Vantor
