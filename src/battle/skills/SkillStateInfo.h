#pragma once

#include "base/Trackable.h"
#include "battle/model/BattleTypes.h"

#include <memory>

namespace Vantor {

class SkillInfoManage;

/// The skills of the fighter that owns it.
class SkillStateInfo : public Trackable {
public:
    /// The display table; it must be set before skills are added.
    const CfgDymaicTabItem1KeyMgr* DymaicData() const { return m_dymaicData; }
    void SetDymaicData(const CfgDymaicTabItem1KeyMgr* value) { m_dymaicData = value; }
    /// The ultimate, or null.
    SkillInfo* BigSkillInfo() const { return m_bigSkillInfo; }
    bool HaveStartSkill() const { return m_haveStartSkill; }
    void SetHaveStartSkill(bool value) { m_haveStartSkill = value; }
    /// In the order added.
    const std::vector<std::shared_ptr<SkillInfo>>& GetAllSkill() const { return m_skillList; }

    /// A second skill for a slot is logged and refused.
    void AddSkill(std::shared_ptr<SkillInfo> skill);
    /// The first match, or null.
    SkillInfo* GetSkill(std::uint32_t skillId) const;
    SkillInfo* GetSkillByPos(std::uint32_t skillPos) const;
    /// Gives the records back to the pool of their battle, or frees them without one.
    void Reset(SkillInfoManage* pool);

private:
    const CfgDymaicTabItem1KeyMgr* m_dymaicData = nullptr;
    SkillInfo* m_bigSkillInfo = nullptr;
    bool m_haveStartSkill = false;
    std::vector<std::shared_ptr<SkillInfo>> m_skillList;
};

} // namespace Vantor
