/*
 * Runs passes separated by pauses. Begin clears the counters and reads the number of passes and
 * the list of pauses; each Run adds the tick to the elapsed time, and CountPass takes off the
 * pause just over and picks the next. One trigger starts its body on each pass and ends after the
 * last. The other adds a single trigger to the section and stays on to take up passes granted
 * later.
 */
#include "battle/skills/triggers/RepeatTriggers.h"

#include "base/Numbers.h"
#include "battle/skills/FighterServices.h"
#include "battle/skills/SkillInfo.h"
#include "battle/skills/SkillInstance.h"

namespace Vantor {

void RepeatTriger::Begin(const TriggerStep&, ParamReader& read) {
    m_count = 0;
    m_time = {};
    m_curInterval = {};
    m_times = read.UInt();
    m_intervals.clear();
    ForEachEntry(read.Text(), [this](std::string_view entry) {
        if (const std::optional<std::int32_t> pause = ParseNumber<std::int32_t>(entry)) {
            m_intervals.emplace_back(*pause);
        }
    });
}

void RepeatTriger::CountPass() {
    // Subtracting keeps the overshoot: 130 elapsed against a pause of 100 leaves 30 towards the
    // next.
    m_time -= m_curInterval;
    // When the list runs out the last pause is kept: 300|200 gives 300, 200, 200.
    if (m_count < m_intervals.size()) {
        m_curInterval = m_intervals[m_count];
    }
    ++m_count;
}

void CircleTrigger::Begin(const TriggerStep& step, ParamReader& read) {
    constexpr std::size_t ParamsWithMessage = 4;
    RepeatTriger::Begin(step, read);
    m_overStr = read.Count() >= ParamsWithMessage ? read.Literal() : "";
}

bool CircleTrigger::Run(const TriggerStep& step) {
    m_time += step.delta;
    // The first pass does not wait, and a long tick may run several. As the limit is tested after
    // the body, zero times still gives one pass.
    while (m_count == 0 || IsPauseOver()) {
        CountPass();
        step.instance.SetCircleTriggerTimes(step.instance.CircleTriggerTimes() + 1);
        StartBody(step);
        if (m_count >= m_times) {
            if (!m_overStr.empty()) {
                step.instance.SendMessage(m_overStr);
            }
            return false;
        }
    }
    return true;
}

void NormalDamageCircleTrigger::Begin(const TriggerStep& step, ParamReader& read) {
    RepeatTriger::Begin(step, read);
    const std::size_t index = TriggerType::PlacesBullet(read.Byte()) ? 0 : 1;
    m_passTriger = index < Body().size() ? Body()[index].get() : nullptr;
    if (!m_passTriger) {
        Report(step, "its body has no trigger for this type");
    }
}

bool NormalDamageCircleTrigger::Run(const TriggerStep& step) {
    m_time += step.delta;
    while (IsPauseOver()) {
        DudgeTimes(step.sender);
        // Tested after DudgeTimes, so a pass granted just now already counts.
        if (m_count != 0 && m_count >= m_times) {
            break;
        }
        CountPass();
        if (m_passTriger) {
            step.instance.AddDynamicTrigersToCurSection(*m_passTriger, step.sender);
        }
    }
    return true;
}

/// Takes up a pass that a buff has granted. Until the next call the skill's phase and its section stand still.
void NormalDamageCircleTrigger::DudgeTimes(const CharacterInfo& sender) {
    SkillInfo* skill = CurSkillOf(sender);
    if (!skill) {
        return;
    }
    skill->SetIsRefuseAddTimes(skill->IsAddedTimes());
    if (!skill->IsAddedTimes()) {
        return;
    }
    ++m_times;
    skill->SetIsAddedTimes(false);
    // A skill that has left Action is put back into it with a full ActionCD to run.
    if (skill->SkillState() != SkillState::Action) {
        skill->SetSkillState(SkillState::Action);
        skill->SetCountTime(skill->ActionCD());
    }
}

} // namespace Vantor
