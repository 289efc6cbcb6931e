#pragma once

#include "battle/model/BattleTypes.h"

namespace Vantor {

/// A fighter's current hit reaction.
class ImpactInfo {
public:
    /// An id without a row is logged; `Data` is then null and the parameters keep their values.
    void Init(std::uint32_t impactId, CharacterInfo* sender);

    std::uint32_t ImpactId() const { return m_impactId; }
    const CfgSkillHitStatus* Data() const { return m_data; }
    CharacterInfo* Sender() const { return m_sender; }
    Fix64 Param() const { return m_param; }
    Fix64 Param2() const { return m_param2; }
    const Fix64Vector3& TargetPos() const { return m_targetPos; }
    void SetTargetPos(const Fix64Vector3& value) { m_targetPos = value; }
    const Fix64Vector3& Dir() const { return m_dir; }
    void SetDir(const Fix64Vector3& value) { m_dir = value; }
    /// In battle time.
    std::uint32_t EndTime() const { return m_endTime; }
    void SetEndTime(std::uint32_t value) { m_endTime = value; }

private:
    std::uint32_t m_impactId = 0;
    const CfgSkillHitStatus* m_data = nullptr;
    CharacterInfo* m_sender = nullptr;
    Fix64 m_param;
    Fix64 m_param2;
    Fix64Vector3 m_targetPos;
    Fix64Vector3 m_dir;
    std::uint32_t m_endTime = 0;
};

} // namespace Vantor
