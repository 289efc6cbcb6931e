#pragma once

#include "battle/model/CorrectEvent.h"

#include <memory>

namespace Vantor {

class BuffGroupInfoManage;
class BuffInfoManage;

/// The buff engine of one battle, which every fighter of it refers to. Any operation may re-enter any other.
class IBuffSystem {
public:
    virtual ~IBuffSystem() = default;

    /// True when an event that none of the sender's corrections listens for does nothing, so that it need not be
    /// raised at all.
    bool IgnoresUnheard() const { return m_ignoresUnheard; }

    virtual bool HaveTriggerCorrect(CharacterInfo& sender, CorrectEvent triggerType) = 0;
    /// The corrections may replace `value`.
    virtual void TriggerCorrect(CharacterInfo& sender, CorrectEvent triggerType, CorrectValue& value,
                                CorrectData data) = 0;
    void TriggerCorrect(CharacterInfo& sender, CorrectEvent triggerType, CorrectData data = {}) {
        CorrectValue none;
        TriggerCorrect(sender, triggerType, none, data);
    }

    /// Each gives the last group filed, or null. A total time of 0 means the row's own.
    std::shared_ptr<BuffGroupInfo> AddBuffGroup(CharacterInfo* sender, CharacterInfo* target, std::uint32_t buffGroupId,
                                                Fix64 totalTime, CorrectValue value, std::uint32_t skillPos,
                                                std::uint32_t skillTimes) {
        return AddBuffDirect(sender, target, buffGroupId, totalTime, value, skillPos, skillTimes, 0);
    }
    virtual std::shared_ptr<BuffGroupInfo> AddBuffDirect(CharacterInfo* sender, CharacterInfo* target,
                                                         std::uint32_t buffGroupId, Fix64 totalTime, CorrectValue value,
                                                         std::uint32_t skillPos, std::uint32_t skillTimes,
                                                         std::uint32_t winNum) = 0;
    virtual std::shared_ptr<BuffGroupInfo> AddBuffDirect(CharacterInfo* sender, CharacterInfo* target,
                                                         const CfgSkillBuffGroup& cfgBuffGroup, Fix64 totalTime,
                                                         CorrectValue value, std::uint32_t skillPos,
                                                         std::uint32_t skillTimes, std::uint32_t winNum) = 0;

    virtual void RemoveBuffGroupLevel(CharacterInfo& charInfo, BuffInfo& buffInfo) = 0;
    virtual void RemoveSameSortBuffs(CharacterInfo& target, std::uint32_t buffSort) = 0;
    virtual void RemoveBadCampBuffs(CharacterInfo& target, std::span<const std::int32_t> buffCamps) = 0;
    /// A count of 0 removes all.
    virtual void RemoveBuffGroupById(CharacterInfo& target, std::uint32_t buffGroupId, std::uint32_t removeCount) = 0;
    virtual void RemoveSameSignBuffs(CharacterInfo& target, std::int32_t sign, std::uint32_t removeCount) = 0;
    virtual void RemoveSameGroupBuffs(CharacterInfo& target, std::uint32_t group) = 0;
    virtual void RemoveBuffGroup(CharacterInfo& characterInfo, BuffGroupInfo& buffGroup) = 0;
    virtual void RemoveBuff(CharacterInfo& characterInfo, BuffGroupInfo& buffGroup, BuffInfo& buff) = 0;

    virtual void Tick(CharacterInfo& charInfo, Fix64 delta) = 0;
    virtual void ClearBuffsOnDead(CharacterInfo& character) = 0;
    virtual void ClearBuffsOnDamage(CharacterInfo& character, Fix64 damage) = 0;
    virtual void ActiveBuffs(CharacterInfo& sender, CharacterInfo& target, std::uint32_t times, std::uint32_t skillPos,
                             std::uint32_t skillTimes) = 0;

    /// The damage left after the target's shields; `absorbDamage` gets the last shield's share.
    virtual Fix64 CalAbsorbDamage(CharacterInfo& sender, CharacterInfo& target, std::uint8_t damageEnemyType,
                                  Fix64 damage, Fix64& absorbDamage) = 0;
    virtual Fix64 CalAmplification(BuffInfo& buff, Fix64 val) = 0;
    virtual Fix64 CalDotPowerChangeValue(BuffInfo& dotBuffInfo, Fix64 dotDamage) = 0;
    virtual Fix64 CalDotExtraCrit(BuffInfo& dotBuffInfo, Fix64 dotDamage) = 0;

    virtual BuffGroupInfoManage& GetBuffGroupInfoManage() = 0;
    virtual BuffInfoManage& GetBuffInfoManage() = 0;

protected:
    IBuffSystem() = default;
    explicit IBuffSystem(bool ignoresUnheard) : m_ignoresUnheard(ignoresUnheard) {}

private:
    bool m_ignoresUnheard = false;
};

} // namespace Vantor
