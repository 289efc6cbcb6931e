/*
 * Builds a fighter's passive corrections from table rows and answers whether one may fire for an
 * event. The event mask gives a quick no, FindTrigger picks the condition, and IsReady checks
 * cooldown and use count, both of which rest on counters that the caller sets.
 */
#include "battle/buffs/CorrectStateInfo.h"

#include "battle/buffs/BuffRules.h"
#include "tables/records/CorrectionTables.h"

namespace Vantor {

// Keeps a pointer to the row, which must outlive this object. The text lists are parsed once here,
// not at each event.
SkillCreTriggerData::SkillCreTriggerData(const CfgSkillCreTrigger& data)
    : m_data(&data),
      m_param(data.TriggerParam),
      m_param2(BuffRules::ParseList(data.TriggerParam2, "CfgSkillCreTrigger.TriggerParam2", data.Group)),
      m_conBuffGroups(BuffRules::ParseList(data.BuffGroupId, "CfgSkillCreTrigger.BuffGroupId", data.Group)) {
    if (!m_param2.empty()) {
        m_fixParam2 = Fix64(m_param2.front());
    }
}

SkillCorrectData::SkillCorrectData(const CfgSkillCorrect& data, std::uint32_t winNum)
    : m_data(&data), m_resultData(data.ResultData), m_resultParam(data.ResultParam), m_winNum(winNum) {}

CorrectInfo::CorrectInfo(std::shared_ptr<SkillInfo> parent, const CfgSkillCreGroup& data,
                         std::span<const CfgSkillCreTrigger* const> triggers,
                         std::span<const CfgSkillCorrect* const> corrects, std::uint32_t winNum)
    : m_parent(std::move(parent)), m_data(&data) {
    for (const CfgSkillCreTrigger* row : triggers) {
        m_triggerDatas.emplace_back(*row);
    }
    for (const CfgSkillCorrect* row : corrects) {
        m_correctDatas.emplace_back(*row, winNum);
    }
}

bool CorrectInfo::IsReady(std::uint32_t now) const {
    // The first fire never waits. With an Interval of 3 and a last fire at 10, time 12 is too
    // early and 13 is ready. A MaxTimes of 0 sets no limit.
    const bool coolsDown = m_triggerTimes != 0 && now - m_triggerTime < m_data->Interval;
    const bool isUsedUp = m_data->MaxTimes != 0 && m_triggerTimes >= m_data->MaxTimes;
    return !coolsDown && !isUsedUp;
}

SkillCreTriggerData* CorrectInfo::FindTrigger(CorrectEvent event) {
    for (SkillCreTriggerData& trigger : m_triggerDatas) {
        if (trigger.Data().TriggerType == static_cast<std::uint32_t>(event)) {
            return &trigger;
        }
    }
    return nullptr;
}

void CorrectStateInfo::AddCorrect(std::unique_ptr<CorrectInfo> correct) {
    // The bits are gathered before the move, which leaves `correct` null. Ids 63 and 70 set the
    // same bit, so the mask can report a listener too many but never miss one.
    for (const SkillCreTriggerData& trigger : correct->TriggerDatas()) {
        m_events |= EventBit(trigger.Data().TriggerType);
    }
    m_correctList.push_back(std::move(correct));
}

// List and mask go together, or events would still seem to have listeners. Pointers to the
// corrections end here.
void CorrectStateInfo::Reset() {
    m_correctList.clear();
    m_events = 0;
}

} // namespace Vantor
