#pragma once

#include "base/Trackable.h"
#include "battle/buffs/BuffHandle.h"
#include "battle/buffs/BuffPools.h"
#include "battle/buffs/ShortList.h"
#include "battle/model/IBuffSystem.h"

namespace Vantor {

class CorrectInfo;

/// The buff engine of one battle, which its manager owns. A removed buff leaves its fighter at once, but its effect
/// stays until `TickRemove` stops it.
class BuffSystem : public IBuffSystem, public Trackable {
public:
    using IBuffSystem::TriggerCorrect;

    BuffSystem() : BuffSystem(true) {}

    bool HaveTriggerCorrect(CharacterInfo& sender, CorrectEvent triggerType) override;
    void TriggerCorrect(CharacterInfo& sender, CorrectEvent triggerType, CorrectValue& value,
                        CorrectData data) override;

    std::shared_ptr<BuffGroupInfo> AddBuffDirect(CharacterInfo* sender, CharacterInfo* target,
                                                 std::uint32_t buffGroupId, Fix64 totalTime, CorrectValue value,
                                                 std::uint32_t skillPos, std::uint32_t skillTimes,
                                                 std::uint32_t winNum) override;
    std::shared_ptr<BuffGroupInfo> AddBuffDirect(CharacterInfo* sender, CharacterInfo* target,
                                                 const CfgSkillBuffGroup& cfgBuffGroup, Fix64 totalTime,
                                                 CorrectValue value, std::uint32_t skillPos, std::uint32_t skillTimes,
                                                 std::uint32_t winNum) override;
    /// Files the group on its owner, and starts it unless it has a delay; false if it is refused.
    bool AddBuffDirect(BuffGroupInfo& buffGroup, std::uint32_t winNum);
    void StarBuff(BuffGroupInfo& buffGroup);
    /// A follow-up group, which must pass its chance twice.
    void TriggerBuff(CharacterInfo& sender, CharacterInfo& target, std::uint32_t buffGroupId, std::uint32_t skillPos,
                     std::uint32_t skillTimes);
    /// Some of the rules remove, refresh or level up the groups that are there.
    bool DudgeCoexistType(CharacterInfo& target, const BuffGroupInfo& buffGroup);
    static bool DudgeSupperPointTimes(CharacterInfo& target, const BuffGroupInfo& buffGroup);
    void ActiveBuffs(CharacterInfo& sender, CharacterInfo& target, std::uint32_t times, std::uint32_t skillPos,
                     std::uint32_t skillTimes) override;

    /// A group has been filed since the manager last cleared this.
    bool AddNew() const { return m_addNew; }
    void SetAddNew(bool value) { m_addNew = value; }

    void Tick(CharacterInfo& charInfo, Fix64 delta) override;
    /// Stops the removed buffs, newest first.
    void TickRemove();
    /// Drops the removed buffs without stopping them.
    void Reset();

    void RemoveBuffGroup(CharacterInfo& characterInfo, BuffGroupInfo& buffGroup) override;
    void RemoveBuff(CharacterInfo& characterInfo, BuffGroupInfo& buffGroup, BuffInfo& buff) override;
    void RemoveSameTypeBuffs(CharacterInfo& target, std::uint32_t buffType);
    void RemoveSameSortBuffs(CharacterInfo& target, std::uint32_t buffSort) override;
    void RemoveBuffGroupById(CharacterInfo& target, std::uint32_t buffGroupId, std::uint32_t removeCount) override;
    void RemoveBuffGroupLevel(CharacterInfo& charInfo, BuffInfo& buffInfo) override;
    void RemoveBadCampBuffs(CharacterInfo& target, std::span<const std::int32_t> buffCamps) override;
    void RemoveSameSignBuffs(CharacterInfo& target, std::int32_t sign, std::uint32_t removeCount) override;
    void RemoveSameGroupBuffs(CharacterInfo& target, std::uint32_t group) override;
    void ClearBuffsOnDead(CharacterInfo& character) override;
    void ClearBuffsOnDamage(CharacterInfo& character, Fix64 damage) override;

    Fix64 CalAbsorbDamage(CharacterInfo& sender, CharacterInfo& target, std::uint8_t damageEnemyType, Fix64 damage,
                          Fix64& absorbDamage) override;
    /// What one shield takes, which is then gone from it.
    static Fix64 CalAbsorbDamage(CharacterInfo& sender, CharacterInfo& target, BuffInfo& buff, Fix64 damage);
    Fix64 CalAmplification(BuffInfo& buff, Fix64 val) override;
    Fix64 CalDotPowerChangeValue(BuffInfo& dotBuffInfo, Fix64 dotDamage) override;
    Fix64 CalDotExtraCrit(BuffInfo& dotBuffInfo, Fix64 dotDamage) override;

    BuffGroupInfoManage& GetBuffGroupInfoManage() override { return m_buffGroupInfoManage; }
    BuffInfoManage& GetBuffInfoManage() override { return m_buffInfoManage; }

protected:
    /// One that is told even of the events that no correction listens for, as one that notes them all must be.
    explicit BuffSystem(bool ignoresUnheard) : IBuffSystem(ignoresUnheard) {}

private:
    /// Counts one level of events and starts that bring each other about.
    class Nesting {
    public:
        explicit Nesting(BuffSystem& engine);
        Nesting(const Nesting&) = delete;
        ~Nesting();

    private:
        BuffSystem& m_engine;
    };

    /// Rows that feed each other without end are cut off by refusing events and new groups for a while.
    bool IsRefusing() const { return m_tooDeep || m_tooManyStops; }
    void RunCorrections(CharacterInfo& sender, CorrectEvent triggerType, CorrectValue& value, CorrectData data);
    static void RunActions(CharacterInfo& sender, CorrectInfo& correct, CorrectValue& value, CorrectData data);
    void TickGroup(CharacterInfo& charInfo, BuffGroupInfo& group, Fix64 delta);
    void QueueStop(CharacterInfo& owner, BuffInfo& buff);
    /// At most `limit` of them, unless that is 0.
    void RemoveGroupsIf(CharacterInfo& target, auto&& matches, std::uint32_t limit = 0);
    /// The same for buffs; gives how many went.
    std::uint32_t RemoveBuffsIf(CharacterInfo& target, auto&& matches, std::uint32_t limit = 0);

    BuffGroupInfoManage m_buffGroupInfoManage;
    BuffInfoManage m_buffInfoManage;
    std::vector<BuffHandle> m_removes;
    /// The copies of the group and buff lists that `Tick` walks, the innermost last.
    std::vector<std::shared_ptr<BuffGroupInfo>> m_tickedGroups;
    std::vector<BuffInfo*> m_tickedBuffs;
    int m_depth = 0;
    bool m_addNew = false;
    bool m_tooDeep = false;
    bool m_tooManyStops = false;
};

} // namespace Vantor
