#pragma once

#include "battle/buffs/BuffLogicType.h"
#include "battle/model/CorrectEvent.h"

#include <memory>
#include <optional>

namespace Vantor {

class IBuffLogic;

/// One buff of an applied group, which owns it. Anything else keeps a `BuffHandle`. Times are milliseconds.
class BuffInfo : public std::enable_shared_from_this<BuffInfo> {
public:
    static constexpr Fix64 GradualDelay{1000};

    void Init(BuffGroupInfo& parent, CharacterInfo& sender, CharacterInfo& owner, const CfgSkillBuff& data,
              CorrectValue outValue);

    BuffGroupInfo* Parent() const { return m_parent; }
    CharacterInfo* Sender() const { return m_sender; }
    CharacterInfo* Owner() const { return m_owner; }
    const CfgSkillBuff& Data() const { return *m_data; }
    /// Of its row's group, found once; null for an unknown group.
    const IBuffLogic* FoundLogic() const { return m_logic; }
    std::int32_t CampId() const { return m_campId; }
    void SetCampId(std::int32_t value) { m_campId = value; }
    CorrectValue OutValue() const { return m_outValue; }
    /// Empty for none.
    const std::vector<std::int32_t>& Signs() const { return m_signs; }
    void SetSigns(const std::vector<std::int32_t>& value) { m_signs = value; }

    /// How often it has acted and acts in all, the time since it last did, and the time between.
    Fix64 Times() const { return m_times; }
    void SetTimes(Fix64 value) { m_times = value; }
    Fix64 TotalTimes() const { return m_totalTimes; }
    void SetTotalTimes(Fix64 value) { m_totalTimes = value; }
    Fix64 CountTime() const { return m_countTime; }
    void SetCountTime(Fix64 value) { m_countTime = value; }
    Fix64 Interval() const { return m_interval; }
    void SetInterval(Fix64 value) { m_interval = value; }
    Fix64 ChangeValue() const { return m_changeValue; }
    void SetChangeValue(Fix64 value) { m_changeValue = value; }
    Fix64 HpAttrOddrs() const { return m_hpAttrOddrs; }
    void SetHpAttrOddrs(Fix64 value) { m_hpAttrOddrs = value; }
    /// For a shield, what is left of it; `OverParam` is then its full amount.
    Fix64 Param() const { return m_param; }
    void SetParam(Fix64 value) { m_param = value; }
    Fix64 Param2() const { return m_param2; }
    void SetParam2(Fix64 value) { m_param2 = value; }
    Fix64 OverParam() const { return m_overParam; }
    void SetOverParam(Fix64 value) { m_overParam = value; }
    Fix64 MaxParam() const { return m_maxParam; }
    void SetMaxParam(Fix64 value) { m_maxParam = value; }
    /// Parsed on first use.
    const std::vector<std::int32_t>& Param3();
    /// Where it was placed.
    const Fix64Vector3& Pos() const { return m_pos; }
    const Fix64Vector3& Rotate() const { return m_rotate; }
    Fix64 ExpandValue() const { return m_expandValue; }
    void SetExpandValue(Fix64 value) { m_expandValue = value; }
    Fix64 ExpandBounds() const { return m_expandBounds; }
    void SetExpandBounds(Fix64 value) { m_expandBounds = value; }
    /// What it has changed so far, to be undone.
    Fix64 ActualChangeValue() const { return m_actualChangeValue; }
    void SetActualChangeValue(Fix64 value) { m_actualChangeValue = value; }

    /// What its control kind has applied.
    const std::vector<std::int32_t>& ImmuneHitStateSigns() const { return m_immuneHitStateSigns; }
    void SetImmuneHitStateSigns(const std::vector<std::int32_t>& value) { m_immuneHitStateSigns = value; }
    const std::vector<std::int32_t>& ImmuneBuffSigns() const { return m_immuneBuffSigns; }
    void SetImmuneBuffSigns(const std::vector<std::int32_t>& value) { m_immuneBuffSigns = value; }
    const std::vector<std::int32_t>& IgnoreImmuneBuffSigns() const { return m_ignoreImmuneBuffSigns; }
    void SetIgnoreImmuneBuffSigns(const std::vector<std::int32_t>& value) { m_ignoreImmuneBuffSigns = value; }
    Fix64 IgnoreDef() const { return m_ignoreDef; }
    void SetIgnoreDef(Fix64 value) { m_ignoreDef = value; }
    Fix64 IgnorePhysicalHurtLessenOdds() const { return m_ignorePhysicalHurtLessenOdds; }
    void SetIgnorePhysicalHurtLessenOdds(Fix64 value) { m_ignorePhysicalHurtLessenOdds = value; }
    Fix64 IgnoreMagicHurtLessenOdds() const { return m_ignoreMagicHurtLessenOdds; }
    void SetIgnoreMagicHurtLessenOdds(Fix64 value) { m_ignoreMagicHurtLessenOdds = value; }

    /// The groups whose count or duration it has changed.
    std::vector<std::weak_ptr<BuffGroupInfo>>& ChangeBuffGroupList() { return m_changeBuffGroupList; }
    const std::vector<std::weak_ptr<BuffGroupInfo>>& ChangeBuffGroupList() const { return m_changeBuffGroupList; }
    /// Scratch lists for target searches.
    TargetList& Searchs1() { return m_searchs1; }
    const TargetList& Searchs1() const { return m_searchs1; }
    CharacterList& Searchs2() { return m_searchs2; }
    const CharacterList& Searchs2() const { return m_searchs2; }

    /// Removed, and waiting for its logic to be stopped.
    bool AwaitsStop() const { return m_awaitsStop; }
    void SetAwaitsStop(bool value) { m_awaitsStop = value; }

    BuffLogicType Logic() const;
    bool IsShield() const;
    /// Its amount moves toward a bound once `GradualDelay` has passed.
    bool IsGradual() const;
    bool HasSign(std::int32_t sign) const;
    /// Sets the time between pulses. One that is too short is reported, and one that is not positive becomes 1.
    void SetCheckedInterval(Fix64 interval, Fix64 totalTime);
    /// Spaces the pulses so that the last falls at the end of `totalTime`.
    void SpreadPulses(Fix64 totalTime);
    /// Gives every buff of the group `Param2` more pulses, and lists the group so that this can be undone.
    void AddPulsesTo(BuffGroupInfo& group);

    /// The number in an applied value. Anything else but an empty value is logged.
    std::optional<Fix64> NumberIn(const CorrectValue& value) const;
    Fix64 GetFixChangeValue(Fix64 baseValue) const;
    /// An amount taken from the attribute that the row names; kind 99 takes it from `value`.
    Fix64 GetValByAttrType(const CorrectValue& value = {}) const;
    Fix64 GetValByAttrTypeByTarget(const CharacterInfo& target) const;
    /// That attribute changes while the buff runs, so a new amount replaces the last.
    bool IsReplaceAttrType() const;

private:
    const CfgSkillBuff* m_data = nullptr;
    const IBuffLogic* m_logic = nullptr;
    BuffGroupInfo* m_parent = nullptr;
    CharacterInfo* m_sender = nullptr;
    CharacterInfo* m_owner = nullptr;
    std::int32_t m_campId = 0;
    CorrectValue m_outValue;
    std::vector<std::int32_t> m_signs;
    Fix64 m_times;
    Fix64 m_totalTimes;
    Fix64 m_countTime;
    Fix64 m_interval;
    Fix64 m_changeValue;
    Fix64 m_hpAttrOddrs;
    Fix64 m_param;
    Fix64 m_param2;
    Fix64 m_overParam;
    Fix64 m_maxParam;
    Fix64Vector3 m_pos;
    Fix64Vector3 m_rotate;
    Fix64 m_expandValue;
    Fix64 m_expandBounds;
    Fix64 m_actualChangeValue;
    std::vector<std::int32_t> m_immuneHitStateSigns;
    std::vector<std::int32_t> m_immuneBuffSigns;
    std::vector<std::int32_t> m_ignoreImmuneBuffSigns;
    Fix64 m_ignoreDef;
    Fix64 m_ignorePhysicalHurtLessenOdds;
    Fix64 m_ignoreMagicHurtLessenOdds;
    std::vector<std::weak_ptr<BuffGroupInfo>> m_changeBuffGroupList;
    TargetList m_searchs1;
    CharacterList m_searchs2;
    std::vector<std::int32_t> m_param3;
    bool m_param3Parsed = false;
    bool m_awaitsStop = false;
};

} // namespace Vantor
