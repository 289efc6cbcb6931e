#pragma once

#include "battle/model/BattleTypes.h"

#include <memory>
#include <vector>

namespace Vantor {

/// The skill records that one battle's context hands out and takes back, so that they stay on the battle's own
/// thread. Not locked: a battle runs on one thread at a time.
class SkillInfoManage {
public:
    /// Null, and logged, for an id without a row.
    std::shared_ptr<SkillInfo> NewSkillInfo(std::uint32_t skillId, std::uint32_t skillPos);
    /// Keeps the record only if nothing else holds it.
    void RecycleSkillInfo(std::shared_ptr<SkillInfo> skill);

private:
    static constexpr std::size_t m_poolSize = 50;

    std::vector<std::shared_ptr<SkillInfo>> m_skills;
};

} // namespace Vantor
