#pragma once

#include "battle/model/CharacterInfo.h"
#include "battle/model/ai/AiStateInfo.h"

namespace Vantor {

/// A fighter. Only the battle's context makes one.
class UserInfo final : public CharacterInfo {
public:
    explicit UserInfo(std::uint32_t id) : CharacterInfo(id, SpatialObjType::kUser) {}

    UserAiStateInfo& AiStateInfo() { return m_aiStateInfo; }
    const UserAiStateInfo& AiStateInfo() const { return m_aiStateInfo; }
    const std::vector<std::uint32_t>& HeroTags() const { return m_heroTags; }
    void SetHeroTags(std::vector<std::uint32_t> tags) { m_heroTags = std::move(tags); }

    /// Samples the attack speed, and regenerates HP and power about once a second.
    void TickAttr(std::uint32_t delta);
    /// Milliseconds toward the next regeneration.
    std::uint32_t CountTime() const { return m_countTime; }

    /// Factors. The attack speed is 0 while the fighter is paused or stopped.
    Fix64 AtkSpeed() const { return m_stopStateNum != 0 || m_paused ? Fix64::Zero : m_atkSpeed; }
    /// `AtkSpeed` as of this frame's `TickAttr`.
    Fix64 TickAtkSpeed() const { return m_tickAtkSpeed; }
    Fix64 MoveSpeed() const { return m_moveSpeed; }
    void ReSetSpeed();
    void ReSetAtkSpeed();
    void ReSetMoveSpeed();
    /// The presentation's animation speed is out of date.
    bool ChangeAtkSpeed() const { return m_changeAtkSpeed; }
    void ReSetSpeedByImpact() { m_changeAtkSpeed = true; }
    void ResetAtkSpeedState() { m_changeAtkSpeed = false; }
    void SetPauseState(bool state);
    /// Counted: each true needs its false.
    void SetStopState(bool state);
    std::uint32_t StopStateNum() const { return m_stopStateNum; }

    /// The summons that die with this fighter.
    UserList& Summons() { return m_summons; }
    const UserList& Summons() const { return m_summons; }
    /// The summon group; 0 for a fighter that is no summon, whose other summon values mean nothing.
    std::uint32_t SummonID() const { return m_summonID; }
    void SetSummonID(std::uint32_t value) { m_summonID = value; }
    std::uint32_t SummonIndex() const { return m_summonIndex; }
    void SetSummonIndex(std::uint32_t value) { m_summonIndex = value; }
    CharacterInfo* SummonParent() const { return m_summonParent; }
    void SetSummonParent(CharacterInfo* value) { m_summonParent = value; }
    Fix64 SummonHurtAdd() const { return m_summonHurtAdd; }
    void SetSummonHurtAdd(Fix64 value) { m_summonHurtAdd = value; }
    /// Milliseconds left to live, and waited to join.
    std::int32_t SurviveTime() const { return m_surviveTime; }
    void SetSurviveTime(std::int32_t value) { m_surviveTime = value; }
    std::int32_t DelayTime() const { return m_delayTime; }
    void SetDelayTime(std::int32_t value) { m_delayTime = value; }

    void Reset() override;
    void Unlink() override;

private:
    UserAiStateInfo m_aiStateInfo;
    std::vector<std::uint32_t> m_heroTags;
    std::uint32_t m_countTime = 0;
    Fix64 m_tickAtkSpeed = Fix64::One;
    Fix64 m_moveSpeed = Fix64::One;
    bool m_changeAtkSpeed = false;
    std::uint32_t m_stopStateNum = 0;
    UserList m_summons;
    std::uint32_t m_summonID = 0;
    std::uint32_t m_summonIndex = 0;
    CharacterInfo* m_summonParent = nullptr;
    Fix64 m_summonHurtAdd = Fix64::One;
    std::int32_t m_surviveTime = 0;
    std::int32_t m_delayTime = 0;
    Fix64 m_atkSpeed = Fix64::One;
    bool m_paused = false;
};

} // namespace Vantor
