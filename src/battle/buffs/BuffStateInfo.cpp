/*
 * Keeps the buff groups on one fighter, filed by type, beside the groups it has sent and the
 * active ids per sender. Adding a group creates its buffs, files it and tells the listeners;
 * removing it takes it off and tells them again. The count and stack queries read these lists on
 * each call, so there are no separate counters to keep in step. `Reset` empties everything and
 * returns what it can to the pools.
 */
#include "battle/buffs/BuffStateInfo.h"

#include "battle/buffs/BuffColumns.h"
#include "battle/buffs/BuffPools.h"
#include "battle/model/CharacterInfo.h"
#include "battle/model/IBuffSystem.h"
#include "tables/records/BuffTables.h"

#include <algorithm>

namespace Vantor {

namespace {

/// The buff camp of icons: it is what a boss's groups report, and a buff of it shows no flow text.
constexpr std::uint8_t IconCamp = 9;

using Column = std::uint32_t CfgSkillBuffGroup::*;

// The column is a member pointer, so one count serves ids, sorts and types.
std::uint32_t CountRows(const BuffGroupList& groups, Column column, std::uint32_t value) {
    const auto matches = [&](const std::shared_ptr<BuffGroupInfo>& group) { return group->Data().*column == value; };
    return static_cast<std::uint32_t>(std::ranges::count_if(groups, matches));
}

std::uint32_t CountRows(const BuffStateInfo::GroupsByType& types, Column column, std::uint32_t value) {
    std::uint32_t count = 0;
    for (const BuffGroupList& groups : types.GetTempList()) {
        count += CountRows(groups, column, value);
    }
    return count;
}

// A group that isn't in the list is ignored, so a second removal does no harm to the others.
void Erase(BuffGroupList& groups, const BuffGroupInfo& group) {
    const auto found = std::ranges::find(groups, &group, &std::shared_ptr<BuffGroupInfo>::get);
    if (found != groups.end()) {
        groups.erase(found);
    }
}

// Stacks are kept per sender: the same group from two fighters makes two separate stacks.
bool IsStackOf(const BuffGroupInfo& group, std::uint8_t coexist, std::uint32_t id, const CharacterInfo& sender) {
    return group.Data().Coexist == coexist && group.Data().ID == id && group.Sender() == &sender;
}

} // namespace

// Null if this sender has no active ids here. Otherwise it points to the live list, not a copy.
const std::vector<std::uint32_t>* BuffStateInfo::GetAllActiveBuffs(const CharacterInfo& sender) const {
    return m_activeBuffList.TryGetValue(&sender);
}

void BuffStateInfo::AddBuff(BuffGroupInfo& group) {
    // The type takes its place first: creating the buffs raises events, which may bring other types.
    m_buffList.GetOrAdd(group.Data().Type);
    // During this call the group isn't in the list yet, so events raised by its buffs don't count
    // it.
    group.InitBuffs(group.Owner()->BuffSystem()->GetBuffInfoManage());
    // Looked up again because new types may have been added meanwhile, which can move the lists.
    m_buffList.GetOrAdd(group.Data().Type).push_back(group.shared_from_this());
    DispatchUpdateMsg(group, true);
    AddActiveBuff(group);
}

void BuffStateInfo::RemoveBuffGroup(BuffGroupInfo& group) {
    if (BuffGroupList* groups = m_buffList.TryGetValue(group.Data().Type)) {
        // The list may hold the last reference, and the message still reads the group after it is
        // erased.
        const std::shared_ptr<BuffGroupInfo> held = group.shared_from_this();
        Erase(*groups, group);
        DispatchUpdateMsg(group, false);
    }
}

void BuffStateInfo::AddSenderBuff(BuffGroupInfo& group) {
    m_senderBuffList.push_back(group.shared_from_this());
}

void BuffStateInfo::RemoveSenderBuff(BuffGroupInfo& group) {
    Erase(m_senderBuffList, group);
}

// Each id is kept once per sender. `RemoveBuffGroup` leaves it in place, so it stays after the
// group has ended, until `Reset`.
void BuffStateInfo::AddActiveBuff(const BuffGroupInfo& group) {
    if (group.Data().Active == 0) {
        return;
    }
    std::vector<std::uint32_t>& ids = m_activeBuffList.GetOrAdd(group.Sender());
    if (std::ranges::find(ids, group.Data().ID) == ids.end()) {
        ids.push_back(group.Data().ID);
    }
}

// An area boss reports the whole group once, by its id and only if it has an icon. Other fighters
// report each buff that has flow text, by the buff's own group and camp.
void BuffStateInfo::DispatchUpdateMsg(const BuffGroupInfo& group, bool state) {
    if (group.Owner()->IsAreaBoss()) {
        if (group.Data().IconId != 0) {
            m_updateSignal->Dispatch(group.Data().ID, IconCamp, state);
        }
        return;
    }
    for (std::size_t i = 0; i < group.BuffDatas().size(); ++i) {
        const CfgSkillBuff& row = group.BuffDatas()[i]->Data();
        if (row.FlowText == 1 && row.Camp != IconCamp) {
            m_updateSignal->Dispatch(row.Group, row.Camp, state);
        }
    }
}

// One type's list is enough, since groups with the same id share a row and so a type.
std::uint32_t BuffStateInfo::GetSameIdBuffNum(const CfgSkillBuffGroup& row) const {
    const BuffGroupList* groups = m_buffList.TryGetValue(row.Type);
    return groups ? CountRows(*groups, &CfgSkillBuffGroup::ID, row.ID) : 0;
}

std::uint32_t BuffStateInfo::GetSameTypeBuffNum(std::uint32_t type) const {
    const BuffGroupList* groups = m_buffList.TryGetValue(type);
    return groups ? static_cast<std::uint32_t>(groups->size()) : 0;
}

bool BuffStateInfo::HaveSameSortBuff(std::uint32_t sort) const {
    return CountRows(m_buffList, &CfgSkillBuffGroup::Sort, sort) > 0;
}

bool BuffStateInfo::HaveSameSenderSortBuff(std::uint32_t sort) const {
    return CountRows(m_senderBuffList, &CfgSkillBuffGroup::Sort, sort) > 0;
}

bool BuffStateInfo::HaveSameSenderTypeBuff(std::uint32_t type) const {
    return CountRows(m_senderBuffList, &CfgSkillBuffGroup::Type, type) > 0;
}

bool BuffStateInfo::AddLevelToSameBuff(std::uint32_t id, const CharacterInfo& sender) {
    bool found = false;
    ForEachGroup([&](BuffGroupInfo& group) {
        // `ForEachGroup` visits every group, so `found` makes sure that only the first match gains
        // a level and starts its time again.
        if (!found && IsStackOf(group, Coexist::LevelUp, id, sender)) {
            group.SetLevel(group.Level() + Fix64::One);
            group.SetCountTime(Fix64::Zero);
            found = true;
        }
    });
    return found;
}

// Restarts the time of every matching group and tells whether their number is within the row's
// limit. With a `SupperPointTimes` of 3, three groups give true and four give false. With none, 0
// against 0 gives true.
bool BuffStateInfo::ResetTimeToSameBuff(std::uint32_t id, const CharacterInfo& sender) {
    std::uint32_t count = 0;
    std::uint32_t limit = 0;
    ForEachGroup([&](BuffGroupInfo& group) {
        if (IsStackOf(group, Coexist::Refresh, id, sender)) {
            group.SetCountTime(Fix64::Zero);
            limit = group.Data().SupperPointTimes;
            ++count;
        }
    });
    return count <= limit;
}

bool BuffStateInfo::HaveBuff(std::uint32_t id) const {
    return GetBuffCount(id) > 0;
}

std::uint32_t BuffStateInfo::GetBuffCount(std::uint32_t id) const {
    return CountRows(m_buffList, &CfgSkillBuffGroup::ID, id);
}

// Counts buffs, not groups, so a group with two buffs of this sign adds 2.
std::uint32_t BuffStateInfo::GetSignBuffCount(std::int32_t sign) const {
    std::uint32_t count = 0;
    ForEachGroup([&](const BuffGroupInfo& group) {
        for (const std::shared_ptr<BuffInfo>& buff : group.BuffDatas()) {
            count += buff->HasSign(sign) ? 1 : 0;
        }
    });
    return count;
}

// Tests a range of the enum, so a value placed between these two counts as control.
bool BuffStateInfo::IsControlBuff(std::uint32_t group) {
    const auto logic = static_cast<BuffLogicType>(group);
    return logic >= BuffLogicType::BuffLogic_Low_Enchantment && logic <= BuffLogicType::BuffLogic_Forget;
}

void BuffStateInfo::Reset() {
    // Cleared first because a group that the fighter sent to itself is in both lists, and would
    // otherwise have two owners below.
    m_senderBuffList.clear();
    for (std::size_t type = 0; m_buffSystem && type < m_buffList.Count(); ++type) {
        for (std::shared_ptr<BuffGroupInfo>& group : m_buffList.ValueAt(type)) {
            // A group that something else still holds, such as its sender's list, isn't pooled. It
            // is only let go by the `Clear` below.
            if (group.use_count() == 1) {
                // The buffs go back before their group, while it can still be reached.
                group->RecycleBuffs(m_buffSystem->GetBuffInfoManage());
                m_buffSystem->GetBuffGroupInfoManage().RecycleBuffGroupInfo(std::move(group));
            }
        }
    }
    m_buffList.Clear();
    m_activeBuffList.Clear();
    m_tauntTarget = m_lockTarget = nullptr;
    m_lockTargetSkillPos = -1;
    // Listeners don't survive a reset and have to be added again.
    m_updateSignal->RemoveAllListener();
}

} // namespace Vantor
