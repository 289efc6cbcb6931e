#pragma once

#include "battle/model/BattleTypes.h"

#include <memory>

namespace Vantor {

/// A step that runs in place of the AI's decisions until it is finished.
class IAiCommand {
public:
    virtual ~IAiCommand() = default;

    /// True when finished.
    virtual bool Execute(std::uint32_t deltaTime) = 0;
    virtual void Recycle() = 0;
};

struct AiData_User_CommonMelee {
    /// 1 while the tick's attack decision is under way.
    std::uint8_t m_CurAiState = 0;
};

/// What the AI keeps for one fighter, which owns it.
class AiStateInfo {
public:
    virtual ~AiStateInfo() = default;

    /// The id of the logic that drives the fighter; with 0 it does nothing.
    std::int32_t AiLogic() const { return m_aiLogic; }
    void SetAiLogic(std::int32_t value) { m_aiLogic = value; }
    /// 0 until the logic's first tick.
    std::int32_t CurState() const { return m_curState; }
    void ChangeToState(std::int32_t state) { m_curState = state; }
    /// Milliseconds waited after a hit.
    std::int64_t Time() const { return m_time; }
    void SetTime(std::int64_t value) { m_time = value; }
    std::vector<std::unique_ptr<IAiCommand>>& CommandQueue() { return m_commandQueue; }
    const std::vector<std::unique_ptr<IAiCommand>>& CommandQueue() const { return m_commandQueue; }
    AiData_User_CommonMelee& AiDatas() { return m_aiDatas; }
    const AiData_User_CommonMelee& AiDatas() const { return m_aiDatas; }

    virtual void Reset();

private:
    std::int32_t m_aiLogic = 0;
    std::int32_t m_curState = 0;
    std::int64_t m_time = 0;
    std::vector<std::unique_ptr<IAiCommand>> m_commandQueue;
    AiData_User_CommonMelee m_aiDatas;
};

class UserAiStateInfo final : public AiStateInfo {
public:
    /// Of the skill being prepared.
    CharacterInfo* Target() const { return m_target; }
    void SetTarget(CharacterInfo* value) { m_target = value; }
    const Fix64Vector3& TargetPos() const { return m_targetPos; }
    void SetTargetPos(const Fix64Vector3& value) { m_targetPos = value; }
    TargetList& Targets() { return m_targets; }
    const TargetList& Targets() const { return m_targets; }
    /// The ultimate's record refers to this very list while it is ready.
    TargetList& BigSkillTargets() { return m_bigSkillTargets; }
    const TargetList& BigSkillTargets() const { return m_bigSkillTargets; }
    /// Scratch lists.
    TargetList& BigTriggerTargets() { return m_bigTriggerTargets; }
    const TargetList& BigTriggerTargets() const { return m_bigTriggerTargets; }
    CharacterList& GenAtkTargets() { return m_genAtkTargets; }
    const CharacterList& GenAtkTargets() const { return m_genAtkTargets; }
    /// While not zero, where a move-away skill is walking to.
    const Fix64Vector3& FarPos() const { return m_farPos; }
    void SetFarPos(const Fix64Vector3& value) { m_farPos = value; }

    /// The two points stay.
    void Reset() override;

private:
    CharacterInfo* m_target = nullptr;
    Fix64Vector3 m_targetPos;
    TargetList m_targets;
    TargetList m_bigSkillTargets;
    TargetList m_bigTriggerTargets;
    CharacterList m_genAtkTargets;
    Fix64Vector3 m_farPos;
};

} // namespace Vantor
