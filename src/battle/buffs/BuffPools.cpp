/*
 * Hands out group and buff records, reusing returned ones before it allocates new ones. A record
 * comes out of the pool with its old contents, and `Init` then gives it its new role. It goes back
 * only if nobody else owns it and the pool has room.
 */
#include "battle/buffs/BuffPools.h"

#include "battle/buffs/BuffGroupInfo.h"

namespace Vantor {

namespace {

template <class Record>
std::shared_ptr<Record> Take(std::deque<std::shared_ptr<Record>>& pool) {
    if (pool.empty()) {
        return std::make_shared<Record>();
    }
    // The record that has waited longest is taken first.
    std::shared_ptr<Record> record = std::move(pool.front());
    pool.pop_front();
    return record;
}

} // namespace

std::shared_ptr<BuffGroupInfo> BuffGroupInfoManage::NewBuffGroupInfo(CharacterInfo& sender, CharacterInfo& target,
                                                                     const CfgSkillBuffGroup& data, Fix64 totalTime,
                                                                     CorrectValue value, std::uint32_t skillPos,
                                                                     std::uint32_t skillTimes) {
    std::shared_ptr<BuffGroupInfo> group = Take(m_buffs);
    // `Init` takes the target before the sender, the reverse of this method's own order.
    group->Init(target, sender, data, totalTime, value, skillPos, skillTimes);
    return group;
}

void BuffGroupInfoManage::RecycleBuffGroupInfo(std::shared_ptr<BuffGroupInfo> group) {
    // The parameter is itself one owner, so a caller must move its pointer in; a copy makes the
    // count 2 and the record is not pooled. Weak pointers don't count, which is why a group still
    // listed by a changer is refused separately. A null pointer has a count of 0 and stops at the
    // first test.
    if (group.use_count() == 1 && !group->IsListed() && m_buffs.size() < m_poolSize) {
        m_buffs.push_back(std::move(group));
    }
}

std::shared_ptr<BuffInfo> BuffInfoManage::NewBuffInfo(BuffGroupInfo& parent, CharacterInfo& sender,
                                                      CharacterInfo& owner, const CfgSkillBuff& data,
                                                      CorrectValue outValue) {
    std::shared_ptr<BuffInfo> buff = Take(m_buffs);
    buff->Init(parent, sender, owner, data, outValue);
    return buff;
}

void BuffInfoManage::RecycleBuffInfo(std::shared_ptr<BuffInfo> buff) {
    if (buff.use_count() == 1 && m_buffs.size() < m_poolSize) {
        m_buffs.push_back(std::move(buff));
    }
}

} // namespace Vantor
