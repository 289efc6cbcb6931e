#pragma once

#include "battle/skills/ISkillTriger.h"
#include "battle/skills/ScriptParam.h"

namespace Vantor {

/// What sections and handlers share: their triggers, those of them still running, and a clock.
class SkillTrigerSequence {
protected:
    explicit SkillTrigerSequence(const FunctionData& function);

    void StartTrigers();
    void TickTrigers(CharacterInfo& sender, SkillInstance& instance, Fix64 delta);
    void ResetTrigers();

    Fix64 m_curTime;
    /// Run from the last to the first.
    std::vector<ISkillTriger*> m_trigers;

private:
    SkillTrigerList m_loadedTrigers;
};

/// One timed part of a script's timeline. It lasts its whole duration, even when all its triggers have ended.
class SkillSection : SkillTrigerSequence {
public:
    explicit SkillSection(const FunctionData& function);

    bool IsFinished() const { return m_isFinished; }

    void Prepare(const SkillInstance& instance);
    void Tick(CharacterInfo& sender, SkillInstance& instance, Fix64 delta);
    /// Runs the trigger at once, from its beginning, and keeps it until it ends or the section does.
    void AddDynamicTriger(ISkillTriger& triger, CharacterInfo& sender, SkillInstance& instance);
    void Reset();

private:
    ScriptParam m_durationStr;
    Fix64 m_duration;
    bool m_isFinished = false;
    std::vector<ISkillTriger*> m_dynamicTrigers;
};

/// The triggers that a message, the script's end or its interruption starts.
class SkillMessageHandler : SkillTrigerSequence {
public:
    explicit SkillMessageHandler(const FunctionData& function);

    const std::string& MsgId() const { return m_msgId; }
    /// It is running.
    bool IsTriggered() const { return m_isTriggered; }
    void SetIsTriggered(bool value) { m_isTriggered = value; }
    bool IsOver() const { return m_trigers.empty(); }

    void Prepare();
    void Tick(CharacterInfo& sender, SkillInstance& instance, Fix64 delta);
    void Reset();

private:
    std::string m_msgId;
    bool m_isTriggered = false;
};

} // namespace Vantor
