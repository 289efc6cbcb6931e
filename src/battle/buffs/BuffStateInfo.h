#pragma once

#include "battle/buffs/BuffGroupInfo.h"
#include "framework/signals/Signal.h"

namespace Vantor {

using BuffGroupList = std::vector<std::shared_ptr<BuffGroupInfo>>;

/// The buff groups that one fighter, its owner, carries and has sent.
class BuffStateInfo {
public:
    /// By type, in the order in which the types first arrived; an emptied type keeps its place.
    using GroupsByType = BattleSortedDictionary<std::uint32_t, BuffGroupList>;
    /// Logic id (or the group's id on an area boss), buff camp, and whether it came or went.
    using UpdatedSignal = Signal<std::uint32_t, std::uint8_t, bool>;

    explicit BuffStateInfo(IBuffSystem* buffSystem) : m_buffSystem(buffSystem) {}

    const GroupsByType& GetAllBuffs() const { return m_buffList; }
    const BuffGroupList& GetAllSenderBuffs() const { return m_senderBuffList; }
    /// The ids of the sender's activatable groups on this fighter, or null.
    const std::vector<std::uint32_t>* GetAllActiveBuffs(const CharacterInfo& sender) const;
    UpdatedSignal& UpdateSignal() { return *m_updateSignal; }

    /// Both targets outlive the buffs that set them. A lock on slot -1 binds every skill.
    CharacterInfo* TauntTarget() const { return m_tauntTarget; }
    void SetTauntTarget(CharacterInfo* value) { m_tauntTarget = value; }
    CharacterInfo* LockTarget() const { return m_lockTarget; }
    void SetLockTarget(CharacterInfo* value) { m_lockTarget = value; }
    std::int32_t LockTargetSkillPos() const { return m_lockTargetSkillPos; }
    void SetLockTargetSkillPos(std::int32_t value) { m_lockTargetSkillPos = value; }

    /// Calls `visit(BuffInfo&)` for every buff of a kind. It walks the live lists by index, so `visit` may add and
    /// remove groups; the entry that moves up after a removal is skipped.
    void ForEachBuff(BuffKind kind, auto&& visit) {
        for (std::size_t type = 0; type < m_buffList.Count(); ++type) {
            for (std::size_t i = 0; i < m_buffList.ValueAt(type).size(); ++i) {
                if (m_buffList.ValueAt(type)[i]->Buffs(kind).empty()) {
                    continue;
                }
                const std::shared_ptr<BuffGroupInfo> group = m_buffList.ValueAt(type)[i];
                for (std::size_t j = 0; j < group->Buffs(kind).size(); ++j) {
                    const std::shared_ptr<BuffInfo> buff = group->Buffs(kind)[j];
                    visit(*buff);
                }
            }
        }
    }

    /// Calls `visit(BuffGroupInfo&)` for every group; `visit` must not add or remove any.
    void ForEachGroup(auto&& visit) const {
        for (const BuffGroupList& groups : m_buffList.GetTempList()) {
            for (const std::shared_ptr<BuffGroupInfo>& group : groups) {
                visit(*group);
            }
        }
    }

    /// Creates the group's buffs and files it.
    void AddBuff(BuffGroupInfo& group);
    void RemoveBuffGroup(BuffGroupInfo& group);
    void AddSenderBuff(BuffGroupInfo& group);
    void RemoveSenderBuff(BuffGroupInfo& group);
    void AddActiveBuff(const BuffGroupInfo& group);
    void DispatchUpdateMsg(const BuffGroupInfo& group, bool state);

    std::uint32_t GetSameIdBuffNum(const CfgSkillBuffGroup& row) const;
    std::uint32_t GetSameTypeBuffNum(std::uint32_t type) const;
    bool HaveSameSortBuff(std::uint32_t sort) const;
    bool HaveSameSenderSortBuff(std::uint32_t sort) const;
    bool HaveSameSenderTypeBuff(std::uint32_t type) const;
    bool AddLevelToSameBuff(std::uint32_t id, const CharacterInfo& sender);
    bool ResetTimeToSameBuff(std::uint32_t id, const CharacterInfo& sender);
    bool HaveBuff(std::uint32_t id) const;
    std::uint32_t GetBuffCount(std::uint32_t id) const;
    std::uint32_t GetSignBuffCount(std::int32_t sign) const;
    static bool IsControlBuff(std::uint32_t group);

    /// Empties the state without stopping any buff.
    void Reset();

private:
    IBuffSystem* m_buffSystem;
    GroupsByType m_buffList;
    BuffGroupList m_senderBuffList;
    CharacterInfo* m_tauntTarget = nullptr;
    CharacterInfo* m_lockTarget = nullptr;
    std::int32_t m_lockTargetSkillPos = -1;
    CharacterMap<std::vector<std::uint32_t>> m_activeBuffList;
    std::shared_ptr<UpdatedSignal> m_updateSignal = std::make_shared<UpdatedSignal>();
};

} // namespace Vantor
