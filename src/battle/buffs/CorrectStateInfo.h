#pragma once

#include "battle/model/CorrectEvent.h"

#include <algorithm>
#include <memory>
#include <span>

namespace Vantor {

/// Which fighters receive a copy of a correction.
enum class CorrectShareType : std::uint8_t {
    Normal,
    Friend,
    FriendNoSelf,
    AllEnemy,
    MaxAtkFriend,
    PreFriend,
    PreFriendNoSelf,
    AfterFriend,
    AfterFriendNoSelf,
};

/// One trigger condition of a correction, with its counters.
class SkillCreTriggerData {
public:
    explicit SkillCreTriggerData(const CfgSkillCreTrigger& data);

    const CfgSkillCreTrigger& Data() const { return *m_data; }
    Fix64 Param() const { return m_param; }
    const std::vector<std::int32_t>& Param2() const { return m_param2; }
    const std::vector<std::int32_t>& ConBuffGroups() const { return m_conBuffGroups; }
    /// The first of `Param2`, or -1.
    Fix64 FixParam2() const { return m_fixParam2; }
    /// What they count depends on the trigger type.
    std::uint32_t Param1() const { return m_param1; }
    void SetParam1(std::uint32_t value) { m_param1 = value; }
    Fix64 FixParam1() const { return m_fixParam1; }
    void SetFixParam1(Fix64 value) { m_fixParam1 = value; }
    CharacterList& Searchs2() { return m_searchs2; }
    const CharacterList& Searchs2() const { return m_searchs2; }

private:
    const CfgSkillCreTrigger* m_data;
    Fix64 m_param;
    std::vector<std::int32_t> m_param2;
    std::vector<std::int32_t> m_conBuffGroups;
    Fix64 m_fixParam2 = Fix64::MinusOne;
    std::uint32_t m_param1 = 0;
    Fix64 m_fixParam1;
    CharacterList m_searchs2;
};

/// One action of a correction.
class SkillCorrectData {
public:
    SkillCorrectData(const CfgSkillCorrect& data, std::uint32_t winNum);

    const CfgSkillCorrect& Data() const { return *m_data; }
    Fix64 ResultData() const { return m_resultData; }
    Fix64 ResultParam() const { return m_resultParam; }
    /// The win count of the buff card that brought the skill.
    std::uint32_t WinNum() const { return m_winNum; }
    TargetList& Searchs1() { return m_searchs1; }
    const TargetList& Searchs1() const { return m_searchs1; }
    CharacterList& Searchs2() { return m_searchs2; }
    const CharacterList& Searchs2() const { return m_searchs2; }

private:
    const CfgSkillCorrect* m_data;
    Fix64 m_resultData;
    Fix64 m_resultParam;
    std::uint32_t m_winNum = 0;
    TargetList m_searchs1;
    CharacterList m_searchs2;
};

/// One passive correction of one fighter: conditions, actions, and how often it has fired.
class CorrectInfo {
public:
    CorrectInfo(std::shared_ptr<SkillInfo> parent, const CfgSkillCreGroup& data,
                std::span<const CfgSkillCreTrigger* const> triggers, std::span<const CfgSkillCorrect* const> corrects,
                std::uint32_t winNum);

    const CfgSkillCreGroup& Data() const { return *m_data; }
    /// The skill that carries it, which may be another fighter's.
    SkillInfo& Parent() const { return *m_parent; }
    std::vector<SkillCreTriggerData>& TriggerDatas() { return m_triggerDatas; }
    const std::vector<SkillCreTriggerData>& TriggerDatas() const { return m_triggerDatas; }
    std::vector<SkillCorrectData>& CorrectDatas() { return m_correctDatas; }
    const std::vector<SkillCorrectData>& CorrectDatas() const { return m_correctDatas; }
    /// The number of fires, and the battle time of the last.
    std::uint32_t TriggerTimes() const { return m_triggerTimes; }
    void SetTriggerTimes(std::uint32_t value) { m_triggerTimes = value; }
    std::uint32_t TriggerTime() const { return m_triggerTime; }
    void SetTriggerTime(std::uint32_t value) { m_triggerTime = value; }

    /// Neither cooling down nor used up at that battle time.
    bool IsReady(std::uint32_t now) const;
    /// The first condition for the event, which is the only one ever tested; null for none.
    SkillCreTriggerData* FindTrigger(CorrectEvent event);

private:
    std::shared_ptr<SkillInfo> m_parent;
    const CfgSkillCreGroup* m_data;
    std::vector<SkillCreTriggerData> m_triggerDatas;
    std::vector<SkillCorrectData> m_correctDatas;
    std::uint32_t m_triggerTimes = 0;
    std::uint32_t m_triggerTime = 0;
};

/// The corrections of the fighter that owns it, in the order added.
class CorrectStateInfo {
public:
    const std::vector<std::unique_ptr<CorrectInfo>>& CorrectList() const { return m_correctList; }
    void AddCorrect(std::unique_ptr<CorrectInfo> correct);
    void Reset();
    /// False when no correction has a condition for the event, as is so for most events on most fighters.
    bool MayListenTo(CorrectEvent event) const { return (m_events & EventBit(static_cast<std::uint32_t>(event))) != 0; }

private:
    /// Ids beyond the known events share the last bit.
    static constexpr std::uint64_t EventBit(std::uint32_t id) { return std::uint64_t{1} << std::min(id, 63u); }

    std::uint64_t m_events = 0;
    std::vector<std::unique_ptr<CorrectInfo>> m_correctList;
};

} // namespace Vantor
