/*
 * Gives script triggers their shared machinery: reading parameters, running with errors caught,
 * and picking targets. `Init` stores the parameters and body once; after each `Reset` the next
 * `Execute` lets the trigger read them through a `ParamReader` before it runs. The readers and the
 * `TriggerStep` accessors report bad data by throwing, and `Execute` turns that into a log entry
 * and the trigger's end. The free functions at the end filter a skill's target list, draw from it
 * and strike targets off.
 */
#include "battle/skills/AbstractSkillTriger.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "battle/fixed/BattleRandomHelper.h"
#include "battle/model/BulletInfo.h"
#include "battle/skills/FighterServices.h"
#include "battle/skills/SkillInfo.h"
#include "battle/skills/SkillInstance.h"
#include "framework/script/SyntaxTree.h"

#include <algorithm>

namespace Vantor {

namespace {

[[noreturn]] void NoNumber(std::string_view text) {
    throw ScriptError(Format("\"{0}\" is no number of the right kind", text));
}

template <class Number>
Number ToNumber(std::string_view text) {
    const std::optional<Number> number = ParseNumber<Number>(text);
    if (!number) {
        NoNumber(text);
    }
    return *number;
}

} // namespace

ParamReader& ParamReader::At(std::size_t position) {
    m_position = position;
    return *this;
}

// The position moves on even past the end, where `m_missing` stands in, so the readers need no
// bounds check.
ScriptParam& ParamReader::Next() {
    const std::size_t position = m_position++;
    return position < m_params.size() ? m_params[position] : m_missing;
}

std::string_view ParamReader::Text() {
    return m_instance.ParseLocal(Next());
}

std::uint8_t ParamReader::ToByte(std::string_view text) {
    return ToNumber<std::uint8_t>(text);
}

template <class Number>
Number ParamReader::Whole() {
    ScriptParam& param = Next();
    const std::string* value = m_instance.FindLocal(param);
    // A buff may change the text that a key names, but seldom does.
    if (value && *value != param.named) {
        // Text and parsed number are replaced together; an unchanged text reuses the earlier
        // result, even a failed one.
        param.named = *value;
        param.namedWhole = ParseNumber<std::int64_t>(*value);
    }
    const std::optional<std::int64_t>& whole = value ? param.namedWhole : param.whole;
    // Parsing is done once in 64 bits and the range is checked per type: 300 is fine as an `Int`
    // but refused as a `Byte`.
    if (!whole || !std::in_range<Number>(*whole)) {
        NoNumber(value ? *value : param.text);
    }
    return static_cast<Number>(*whole);
}

// `Whole` is defined here but called from inline methods in the header, so each type used there
// needs its instantiation.
template std::uint8_t ParamReader::Whole();
template std::int32_t ParamReader::Whole();
template std::uint32_t ParamReader::Whole();

float ParamReader::Float() {
    return ToNumber<float>(Text());
}

void ParamReader::UInts(std::vector<std::uint32_t>& numbers) {
    numbers.clear();
    // A bad entry throws midway and leaves the numbers before it in the list.
    ForEachEntry(Text(), [&](std::string_view entry) { numbers.push_back(ToNumber<std::uint32_t>(entry)); });
}

Fix64 ParamReader::Fix() {
    return m_instance.ParseFix(Next());
}

Fix64 ParamReader::TextFix() {
    return m_instance.ParseLocalFix(Next());
}

UserInfo& TriggerStep::Fighter() const {
    return Required(sender.AsUser(), "it belongs in a fighter's script");
}

BulletInfo& TriggerStep::Bullet() const {
    return Required(sender.AsBullet(), "it belongs in a bullet's script");
}

CharacterInfo& TriggerStep::User() const {
    const BulletInfo* bullet = sender.AsBullet();
    // A bullet must have a parent here, since the pointer is followed unchecked.
    return bullet ? *bullet->Parent() : sender;
}

SkillInfo& TriggerStep::Skill() const {
    return SkillOf(User(), instance.SkillPos());
}

void AbstractSkillTriger::Init(const ISyntaxComponent& config) {
    m_keyword = config.GetId();
    const auto* call = config.As<CallData>();
    // A function carries both a call and a body; a plain call has parameters but no body. For
    // other kinds `call` stays null and no parameters are stored.
    if (const auto* function = config.As<FunctionData>()) {
        call = function->Call();
        m_trigers = SkillTrigerList(*function);
    }
    for (int i = 0; call && i < call->GetParamNum(); ++i) {
        m_params.emplace_back(call->GetParamId(i));
    }
}

bool AbstractSkillTriger::Execute(CharacterInfo& sender, SkillInstance& instance, Fix64 delta, Fix64) {
    const TriggerStep step{sender, instance, delta};
    try {
        if (!m_parse) {
            // Set before `Begin`, so a `Begin` that throws is not repeated until the next `Reset`.
            m_parse = true;
            ParamReader read(m_params, instance);
            Begin(step, read);
        }
        return Run(step);
    } catch (const std::logic_error& error) {
        // Beside `ScriptError`, this is what arithmetic on the script's numbers throws.
        Report(step, error.what());
        return false;
    }
}

void AbstractSkillTriger::StartBody(const TriggerStep& step) const {
    for (const std::unique_ptr<ISkillTriger>& triger : m_trigers) {
        step.instance.AddDynamicTrigersToCurSection(*triger, step.sender);
    }
}

void AbstractSkillTriger::Report(const TriggerStep& step, std::string_view problem) const {
    step.instance.Report(m_keyword, problem);
}

void CollectLiveTargets(const CharacterInfo& fighter, const SkillInfo& skill, CharacterList& liveTargets) {
    liveTargets.clear();
    for (CharacterInfo* target : skill.GetTargets()) {
        // Hiding works only against the other camp; a fighter still finds hidden members of its
        // own.
        const bool isHidden = target->IsHaveStateFlag(CST_Hide) && target->CampId() != fighter.CampId();
        if (!target->IsDead() && !target->IsHaveStateFlag(CST_Banishment) && !isHidden) {
            liveTargets.push_back(target);
        }
    }
}

CharacterInfo& DrawTarget(const CharacterInfo& fighter, SkillInfo& skill, const CharacterList& liveTargets,
                          bool strikeOff) {
    // An empty list has no valid index, so callers must check for one first.
    CharacterInfo& target = *liveTargets[fighter.RandomHelper()->NextIndex(liveTargets.size())];
    if (strikeOff) {
        // This changes the skill's list, not `liveTargets`; a caller that draws again must collect
        // anew or may draw the same target.
        StrikeOffTarget(skill, target);
    }
    return target;
}

void StrikeOffTarget(SkillInfo& skill, const CharacterInfo& target) {
    CharacterList& targets = skill.GetTargets();
    // A target that is no longer listed is ignored, and of duplicates only the first is removed.
    if (const auto found = std::ranges::find(targets, &target); found != targets.end()) {
        targets.erase(found);
    }
}

} // namespace Vantor
