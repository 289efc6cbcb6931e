/*
 * Runs the timed triggers of a skill script: timeline sections with a duration, and handlers that
 * last until their triggers have ended. Construction loads and sorts the triggers once. `Prepare`
 * then clears the last run and fills the running list with borrowed pointers, and `Tick` moves the
 * clock and executes that list from its end, so the earliest start time goes first. A trigger
 * whose `Execute` returns false is reset and dropped. Sections also keep a second list, of
 * triggers added while they run.
 */
#include "battle/skills/SkillSection.h"

#include "battle/skills/FighterServices.h"
#include "battle/skills/SkillInfo.h"
#include "battle/skills/SkillInstance.h"
#include "framework/script/SyntaxTree.h"

namespace Vantor {

namespace {

constexpr std::string_view EndlessDuration = "2147483647";

/// Latest first. This very quicksort is a rule of the battle: it permutes equal start times, so that four triggers
/// run as 2, 1, 4, 3.
void SortByStartTime(SkillTrigerList& trigers, std::ptrdiff_t low, std::ptrdiff_t high) {
    if (low >= high) {
        return;
    }
    const std::uint32_t pivot = trigers[low + (high - low) / 2]->GetStartTime();
    std::ptrdiff_t i = low;
    std::ptrdiff_t j = high;
    // Equal times are swapped too. Four equal triggers 1 2 3 4 become 4 3 2 1 in this loop, and
    // the two recursive calls make that 3 4 1 2, which is run from the end.
    while (i <= j) {
        while (i < high && trigers[i]->GetStartTime() > pivot) {
            ++i;
        }
        while (j > low && pivot > trigers[j]->GetStartTime()) {
            --j;
        }
        if (i <= j) {
            std::swap(trigers[i], trigers[j]);
            ++i;
            --j;
        }
    }
    SortByStartTime(trigers, low, j);
    SortByStartTime(trigers, i, high);
}

/// A running trigger may take others out of the dynamic list and append more, so nothing is assumed about an index.
void RunLastToFirst(std::vector<ISkillTriger*>& trigers, CharacterInfo& sender, SkillInstance& instance, Fix64 delta,
                    Fix64 clock) {
    for (std::size_t i = trigers.size(); i-- > 0;) {
        // If the trigger at index 4 removes two of five, index 3 is past the end and is skipped,
        // and the pass goes on at 2.
        if (i >= trigers.size()) {
            continue;
        }
        ISkillTriger* triger = trigers[i];
        if (!triger->Execute(sender, instance, delta, clock)) {
            triger->Reset();
            // Erased by value, because `Execute` may have moved the trigger to another index.
            std::erase(trigers, triger);
        }
    }
}

void ResetAll(std::vector<ISkillTriger*>& trigers) {
    for (ISkillTriger* triger : trigers) {
        triger->Reset();
    }
    trigers.clear();
}

bool IsRepeating(const CharacterInfo& sender) {
    const SkillInfo* skill = CurSkillOf(sender);
    return skill && skill->IsRefuseAddTimes();
}

} // namespace

SkillTrigerSequence::SkillTrigerSequence(const FunctionData& function) : m_loadedTrigers(function) {
    // Start times never change, so one sort serves every run.
    SortByStartTime(m_loadedTrigers, 0, std::ssize(m_loadedTrigers) - 1);
}

// Appends, so the list must be empty or triggers would run twice. The pointers belong to
// `m_loadedTrigers`; a sequence copied while they are set would drive the source's triggers.
void SkillTrigerSequence::StartTrigers() {
    m_trigers.reserve(m_loadedTrigers.size());
    for (const std::unique_ptr<ISkillTriger>& triger : m_loadedTrigers) {
        m_trigers.push_back(triger.get());
    }
}

void SkillTrigerSequence::TickTrigers(CharacterInfo& sender, SkillInstance& instance, Fix64 delta) {
    RunLastToFirst(m_trigers, sender, instance, delta, m_curTime);
}

void SkillTrigerSequence::ResetTrigers() {
    ResetAll(m_trigers);
    m_curTime = {};
}

SkillSection::SkillSection(const FunctionData& function) : SkillTrigerSequence(function) {
    if (function.HaveParam()) {
        const CallData& call = *function.Call();
        m_durationStr = ScriptParam(call.GetParamNum() > 0 ? call.GetParamId(0) : std::string(EndlessDuration));
    }
}

void SkillSection::Prepare(const SkillInstance& instance) {
    try {
        // Resolved for each run, because the name is looked up in the instance's own values. After
        // bad data the duration is zero: the triggers still get one tick before the section
        // finishes.
        m_duration = instance.ParseFix(m_durationStr);
    } catch (const ScriptError& error) {
        instance.Report("section", error.what());
        m_duration = {};
    }
    Reset();
    StartTrigers();
}

void SkillSection::Tick(CharacterInfo& sender, SkillInstance& instance, Fix64 delta) {
    if (m_isFinished) {
        return;
    }
    // While the skill repeats, the clock stands still and the section cannot finish, but its
    // triggers go on running.
    const bool advances = !IsRepeating(sender);
    if (advances) {
        m_curTime += delta;
    }
    RunLastToFirst(m_dynamicTrigers, sender, instance, delta, m_curTime);
    TickTrigers(sender, instance, delta);
    // Checked after the triggers, so they also see the tick that passes the end: a duration of 100
    // in steps of 30 finishes at 120.
    m_isFinished = advances && m_curTime >= m_duration;
}

void SkillSection::AddDynamicTriger(ISkillTriger& triger, CharacterInfo& sender, SkillInstance& instance) {
    // A trigger that is already running starts over instead of being listed twice.
    if (std::erase(m_dynamicTrigers, &triger) > 0) {
        triger.Reset();
    }
    if (triger.Execute(sender, instance, Fix64::Zero, m_curTime)) {
        m_dynamicTrigers.push_back(&triger);
    } else {
        triger.Reset();
    }
}

void SkillSection::Reset() {
    ResetTrigers();
    ResetAll(m_dynamicTrigers);
    m_isFinished = false;
}

SkillMessageHandler::SkillMessageHandler(const FunctionData& function) : SkillTrigerSequence(function) {
    const CallData* call = function.Call();
    for (int i = 0; call && i < call->GetParamNum(); ++i) {
        m_msgId += i > 0 ? ":" : "";
        m_msgId += call->GetParamId(i);
    }
}

void SkillMessageHandler::Prepare() {
    // This also clears the triggered flag, so the flag has to be set after `Prepare`.
    Reset();
    StartTrigers();
}

void SkillMessageHandler::Tick(CharacterInfo& sender, SkillInstance& instance, Fix64 delta) {
    m_curTime += delta;
    TickTrigers(sender, instance, delta);
    if (IsOver()) {
        m_isTriggered = false;
    }
}

void SkillMessageHandler::Reset() {
    ResetTrigers();
    m_isTriggered = false;
}

} // namespace Vantor
