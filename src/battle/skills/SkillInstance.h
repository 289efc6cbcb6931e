#pragma once

#include "battle/skills/SkillSection.h"

#include <optional>

namespace Vantor {

/// How deeply the scripts of one battle are inside each other: a bullet's script has its first tick within the launch.
struct ScriptNesting {
    int launches = 0;
    int dynamicTrigers = 0;
    /// Nothing is launched until the outermost launch has returned.
    bool overflowed = false;
};

/// One run of one script. The script cache owns the constant originals; a battle's runner owns and reuses the copies.
class SkillInstance {
public:
    /// From the body of `skill(id) { ... }`.
    SkillInstance(std::int32_t skillId, const FunctionData& script);

    /// Of an original that has never run.
    std::unique_ptr<SkillInstance> Clone() const { return std::unique_ptr<SkillInstance>(new SkillInstance(*this)); }

    /// The script's id.
    std::int32_t SkillId() const { return m_skillId; }
    std::uint32_t SkillPos() const { return m_skillPos; }
    void SetSkillPos(std::uint32_t value) { m_skillPos = value; }
    /// Shared with the skill, so that a buff's change reaches the run. Both must be set before `Start`.
    const std::shared_ptr<SkillTexts>& LocalVariables() const { return m_localVariables; }
    void SetLocalVariables(const std::shared_ptr<SkillTexts>& value) { m_localVariables = value; }
    const std::shared_ptr<SkillFixes>& LocalFixs() const { return m_localFixs; }
    void SetLocalFixs(const std::shared_ptr<SkillFixes>& value) { m_localFixs = value; }

    /// It has ended normally; it has been cut short.
    bool IsFinished() const { return m_isFinished; }
    bool IsInterrupt() const { return m_isInterrupt; }
    /// Inside `Tick`, where it must not be reused.
    bool IsTicking() const { return m_isTicking; }
    /// Ends the run normally at the end of this tick.
    void SetForceEnd(bool value) { m_forceEnd = value; }
    /// The fighters that this run has given a buff group.
    CharacterList& IsBuffTriggered() { return m_isBuffTriggered; }
    /// The passes of all its `circle` triggers so far.
    std::uint32_t CircleTriggerTimes() const { return m_circleTriggerTimes; }
    void SetCircleTriggerTimes(std::uint32_t value) { m_circleTriggerTimes = value; }
    ScriptNesting& Nesting() const { return *m_nesting; }

    void Start(ScriptNesting& nesting);
    void Tick(CharacterInfo& sender, Fix64 delta);
    void OnInterrupt(CharacterInfo& sender, Fix64 delta);
    /// Before it runs again. The handlers stay as the last run left them.
    void Reset();
    /// Lets go of the battle's data while it waits for another battle.
    void Release();

    /// Each tick hands one message to its handlers. One whose handlers are all busy holds up the rest.
    void SendMessage(std::string_view msgId);
    /// Also a trigger started by a handler joins the section.
    void AddDynamicTrigersToCurSection(ISkillTriger& triger, CharacterInfo& sender);

    /// The display data of that name, or null.
    const std::string* FindLocal(ScriptParam& param) const;
    /// The display data of that name, or else the text itself.
    std::string_view ParseLocal(ScriptParam& param) const;
    /// The fixed value of that name, or else the text as a whole number. Throws `ScriptError` when it is neither.
    Fix64 ParseFix(ScriptParam& param) const;
    /// The same for the display data of that name.
    Fix64 ParseLocalFix(ScriptParam& param) const;
    /// Logs bad script data.
    void Report(std::string_view keyword, std::string_view problem) const;

private:
    SkillInstance(const SkillInstance&) = default;

    void ChangeToSection(std::int32_t index);
    bool IsSectionDone() const;
    bool IsAllSectionDone() const;
    void ResetCurSection();
    void DeliverMessage();
    void TickMessageHandlers(CharacterInfo& sender, Fix64 delta);
    void StopMessageHandlers();
    void OnSkillStop(CharacterInfo& sender, Fix64 delta);
    void WindUp(std::optional<SkillMessageHandler>& handler, CharacterInfo& sender, Fix64 delta);

    std::int32_t m_skillId;
    std::uint32_t m_skillPos = 0;
    bool m_isFinished = false;
    bool m_isInterrupt = false;
    bool m_isTicking = false;
    bool m_forceEnd = false;
    std::shared_ptr<SkillTexts> m_localVariables;
    std::shared_ptr<SkillFixes> m_localFixs;
    ScriptNesting* m_nesting = nullptr;
    CharacterList m_isBuffTriggered;
    std::uint32_t m_circleTriggerTimes = 0;
    /// -1 before the first, and in a script without any.
    std::int32_t m_curSection = -1;
    std::vector<SkillSection> m_sections;
    /// Each message as the first handler that listens to it, or null.
    std::vector<const SkillMessageHandler*> m_messageQueue;
    std::vector<SkillMessageHandler> m_messageHandlers;
    std::optional<SkillMessageHandler> m_stopSection;
    std::optional<SkillMessageHandler> m_interruptSection;
};

} // namespace Vantor
