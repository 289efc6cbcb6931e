#pragma once

#include "battle/skills/ISkillTriger.h"
#include "battle/skills/ScriptParam.h"

#include <span>

namespace Vantor {

/// Calls `visit(std::string_view)` for each of the entries that a text joins with "|". An empty text has one.
void ForEachEntry(std::string_view text, auto&& visit) {
    for (std::size_t bar = text.find('|'); bar != std::string_view::npos; bar = text.find('|')) {
        visit(text.substr(0, bar));
        text.remove_prefix(bar + 1);
    }
    visit(text);
}

/// Reads a trigger's parameters from left to right. One that is missing or does not parse throws `ScriptError`.
class ParamReader {
public:
    ParamReader(std::span<ScriptParam> params, const SkillInstance& instance)
        : m_params(params), m_instance(instance) {}

    std::size_t Count() const { return m_params.size(); }
    /// Goes on at another position.
    ParamReader& At(std::size_t position);

    /// As written.
    std::string_view Literal() { return Next().text; }
    /// These look the parameter up in the skill's display data.
    std::string_view Text();
    std::uint8_t Byte() { return Whole<std::uint8_t>(); }
    std::int32_t Int() { return Whole<std::int32_t>(); }
    std::uint32_t UInt() { return Whole<std::uint32_t>(); }
    float Float();
    /// Refills the list from numbers joined by "|".
    void UInts(std::vector<std::uint32_t>& numbers);
    /// This looks it up in the skill's fixed values, and `TextFix` in the one and then the other.
    Fix64 Fix();
    Fix64 TextFix();

    static std::uint8_t ToByte(std::string_view text);

private:
    ScriptParam& Next();
    /// The display data of that name, or else the text itself, as a whole number of that type.
    template <class Number>
    Number Whole();

    std::span<ScriptParam> m_params;
    const SkillInstance& m_instance;
    std::size_t m_position = 0;
    ScriptParam m_missing;
};

/// One execution of a trigger.
struct TriggerStep {
    /// The fighter or bullet that runs the script.
    CharacterInfo& sender;
    SkillInstance& instance;
    Fix64 delta;

    /// These throw `ScriptError` for the wrong kind of sender.
    UserInfo& Fighter() const;
    BulletInfo& Bullet() const;
    /// The sender, or the fighter that fired it.
    CharacterInfo& User() const;
    /// The user's skill in the run's slot; throws `ScriptError` without one. Not to be kept for a later step: a
    /// fighter that is reused in the next round has lost its skills, while its script may run on.
    SkillInfo& Skill() const;
};

/// The base of all triggers. It keeps the parameters and the body as written, so that one script serves many skills,
/// and it is the one place where bad script data is caught: it is logged, and the trigger ends.
class AbstractSkillTriger : public ISkillTriger {
public:
    std::uint32_t GetStartTime() const final { return 0; }
    void Init(const ISyntaxComponent& config) final;
    void Reset() final { m_parse = false; }
    bool Execute(CharacterInfo& sender, SkillInstance& instance, Fix64 delta, Fix64 curSectionTime) final;

protected:
    /// Called before the first `Run` after each reset: reads the parameters and sets all run state anew.
    virtual void Begin(const TriggerStep&, ParamReader&) {}
    /// True to run again at the next tick.
    virtual bool Run(const TriggerStep& step) = 0;

    const SkillTrigerList& Body() const { return m_trigers; }
    /// Starts the triggers of the body, in order, in the current section.
    void StartBody(const TriggerStep& step) const;
    void Report(const TriggerStep& step, std::string_view problem) const;

private:
    std::string m_keyword;
    std::vector<ScriptParam> m_params;
    SkillTrigerList m_trigers;
    bool m_parse = false;
};

/// The skill's targets that can be picked: neither dead nor banished, nor hidden from this fighter.
void CollectLiveTargets(const CharacterInfo& fighter, const SkillInfo& skill, CharacterList& liveTargets);
/// Draws one of at least one. With `strikeOff` it also leaves the skill's targets, so that no later pick finds it.
CharacterInfo& DrawTarget(const CharacterInfo& fighter, SkillInfo& skill, const CharacterList& liveTargets,
                          bool strikeOff);
void StrikeOffTarget(SkillInfo& skill, const CharacterInfo& target);

/// The values of "TargetRandomType" that all triggers agree on.
namespace TargetRandomType {
inline constexpr std::uint8_t RandomOnce = 1;
inline constexpr std::uint8_t Random = 2;
} // namespace TargetRandomType

namespace TriggerType {
/// Whether a skill with this "TriggerType" deals its damage through a fixed-point bullet.
constexpr bool PlacesBullet(std::uint8_t type) {
    return type == 2 || type == 3;
}
} // namespace TriggerType

/// The camp code of a shape query that finds everybody.
inline constexpr std::uint8_t BothCamps = 3;

/// Sent when a movement or a chain has nowhere left to go.
inline constexpr std::string_view MoveEndMessage = "moveend";

} // namespace Vantor
