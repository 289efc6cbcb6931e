#pragma once

#include "battle/skills/AbstractSkillTriger.h"

namespace Vantor {

/// Makes passes with pauses between them. The first is at once; when the pauses run out, the last is used again.
class RepeatTriger : public AbstractSkillTriger {
protected:
    /// Reads the number of passes and the pauses. Entries that are no whole numbers are left out.
    void Begin(const TriggerStep& step, ParamReader& read) override;

    bool IsPauseOver() const { return m_time >= m_curInterval; }
    /// Uses up the pause, counts the pass and takes the next pause.
    void CountPass();

    std::uint32_t m_times = 0;
    std::uint32_t m_count = 0;
    /// Gathered toward the next pass.
    Fix64 m_time;

private:
    std::vector<Fix64> m_intervals;
    Fix64 m_curInterval;
};

/// `circle(times, "pause|pause", message, _) { ... }` starts its body at each pass, at least once. The message follows
/// the last pass, but only in a call of four or more parameters.
class CircleTrigger : public RepeatTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    bool Run(const TriggerStep& step) override;

    std::string_view m_overStr;
};

/// `normaldamagecircle(times, "pause|pause", type) { first; second; }` starts one trigger at each pass: the first for
/// types 2 and 3. It never ends by itself, since a buff may grant more passes.
class NormalDamageCircleTrigger : public RepeatTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    bool Run(const TriggerStep& step) override;
    void DudgeTimes(const CharacterInfo& sender);

    /// Null when the body is too short.
    ISkillTriger* m_passTriger = nullptr;
};

} // namespace Vantor
