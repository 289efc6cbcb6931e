#pragma once

#include "battle/model/BattleTypes.h"

#include <deque>
#include <memory>
#include <mutex>

namespace Vantor {

/// The pool of skill records that all battles share. Any thread.
class SkillInfoManage {
public:
    static SkillInfoManage& Instance();

    /// Null, and logged, for an id without a row.
    std::shared_ptr<SkillInfo> NewSkillInfo(std::uint32_t skillId, std::uint32_t skillPos);
    /// Keeps the record only if nothing else holds it.
    void RecycleSkillInfo(std::shared_ptr<SkillInfo> skill);

private:
    static constexpr std::size_t m_poolSize = 50;

    std::mutex m_Lock;
    std::deque<std::shared_ptr<SkillInfo>> m_skills;
};

} // namespace Vantor
