/*
 * Declares two bounded pools, one for buff groups and one for single buffs, whose records are
 * shared pointers that are set up anew on each use.
 */
#pragma once

#include "battle/model/CorrectEvent.h"

#include <deque>
#include <memory>

namespace Vantor {

/// The pools of one buff engine. A record is kept only if nothing else holds it.
class BuffGroupInfoManage {
public:
    std::shared_ptr<BuffGroupInfo> NewBuffGroupInfo(CharacterInfo& sender, CharacterInfo& target,
                                                    const CfgSkillBuffGroup& data, Fix64 totalTime, CorrectValue value,
                                                    std::uint32_t skillPos, std::uint32_t skillTimes);
    // Takes the pointer by value, so move it in. A record that is refused is simply released.
    void RecycleBuffGroupInfo(std::shared_ptr<BuffGroupInfo> group);

private:
    // A limit on idle records only; any number may be in use. With 30 waiting, the next one
    // returned is dropped.
    static constexpr std::size_t m_poolSize = 30;

    std::deque<std::shared_ptr<BuffGroupInfo>> m_buffs;
};

class BuffInfoManage {
public:
    std::shared_ptr<BuffInfo> NewBuffInfo(BuffGroupInfo& parent, CharacterInfo& sender, CharacterInfo& owner,
                                          const CfgSkillBuff& data, CorrectValue outValue);
    void RecycleBuffInfo(std::shared_ptr<BuffInfo> buff);

private:
    static constexpr std::size_t m_poolSize = 50;

    // Filled at the back and emptied from the front.
    std::deque<std::shared_ptr<BuffInfo>> m_buffs;
};

} // namespace Vantor
