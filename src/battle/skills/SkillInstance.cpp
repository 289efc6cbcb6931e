/*
 * Runs one skill script: its sections follow each other, one at a time, while triggered message
 * handlers run beside them. The constructor sorts the script's statements into sections and
 * handlers, `Start` enters the first section, and each `Tick` advances the current one, then the
 * handlers, then moves on or stops. Both ways of ending go through `WindUp`, and `Reset` must
 * precede another `Start` once a run has finished. The parse methods turn script parameters into
 * values from the local dictionaries, remembering where each key stood.
 */
#include "battle/skills/SkillInstance.h"

#include "base/Numbers.h"
#include "base/ScopeExit.h"
#include "framework/log/front/LogSystem.h"
#include "framework/script/SyntaxTree.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>

namespace Vantor {

namespace {

[[noreturn]] void NoFix(std::string_view text) {
    throw ScriptError(Format("\"{0}\" is neither a fixed value nor a whole number", text));
}

std::uint64_t NewParamId() {
    // Atomic because battles on several threads may build scripts at once. Ids begin at 1, which
    // leaves 0 for a parameter without one.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

using PlaceHints = std::unordered_map<std::uint64_t, KeyPlace>;

/// Where each parameter's key stood when this thread last looked it up. Each battle runs fresh copies of the scripts,
/// whose places know no dictionary yet, while the dictionaries of one table keep their keys in one order. An id names
/// one parameter for the life of the process, so a hint with the dictionary's stamp holds; any other is checked like
/// a place of the copy's own, so it can only save the search.
struct ThreadHints {
    // Kept apart because one parameter may be looked up in both dictionaries, where its key stands
    // at different places.
    PlaceHints texts;
    PlaceHints fixes;
};

thread_local ThreadHints t_hints;

template <class Dictionary>
auto LookUp(const Dictionary& dictionary, const ScriptParam& param, KeyPlace& place, PlaceHints& hints) {
    // A matching stamp means that the parameter's own place still holds. Without an id there is no
    // hint to share, so the search goes by that place alone.
    if (place.stamp == dictionary.KeyStamp() || param.id == 0) {
        return dictionary.TryGetValue(param.text, place);
    }
    KeyPlace& hint = hints[param.id];
    if (hint.stamp == dictionary.KeyStamp()) {
        place = hint;
    } else {
        // Only the index is taken over. The stamp stays unmatched, so the lookup checks the key
        // there before trusting it.
        place.index = hint.index;
    }
    const auto* value = dictionary.TryGetValue(param.text, place);
    hint = place;
    return value;
}

} // namespace

// `whole` is parsed from the member `text`, as `written` has been moved from by then; `text` must
// therefore be declared before it.
ScriptParam::ScriptParam(std::string written)
    : text(std::move(written)), whole(ParseNumber<std::int64_t>(text)), id(NewParamId()) {}

SkillInstance::SkillInstance(std::int32_t skillId, const FunctionData& script) : m_skillId(skillId) {
    for (const SyntaxNode& statement : script.Statements()) {
        const auto* function = statement->As<FunctionData>();
        if (!function) {
            continue;
        }
        const std::string& name = function->GetId();
        if (name == "section") {
            m_sections.emplace_back(*function);
        } else if (name == "onmessage") {
            m_messageHandlers.emplace_back(*function);
        } else if (name == "onstop") {
            // A second "onstop" replaces the first, and "oninterrupt" below does the same, whereas
            // sections and message handlers add up.
            m_stopSection.emplace(*function);
        } else if (name == "oninterrupt") {
            m_interruptSection.emplace(*function);
        }
    }
}

void SkillInstance::Start(ScriptNesting& nesting) {
    // Only the pointer is kept, so `nesting` must outlive the run. A script without sections stays
    // at -1, which counts as all done, and stops on its first tick.
    m_nesting = &nesting;
    m_curSection = -1;
    ChangeToSection(0);
}

void SkillInstance::Tick(CharacterInfo& sender, Fix64 delta) {
    if (m_isFinished) {
        return;
    }
    m_isTicking = true;
    // Clears the flag even when a trigger throws.
    const ScopeExit done([this] { m_isTicking = false; });

    if (!IsSectionDone()) {
        m_sections[m_curSection].Tick(sender, *this, delta);
    }
    TickMessageHandlers(sender, delta);
    // The old section is reset before the index moves, since `ResetCurSection` works on the
    // current one. The new section gets its first tick with the next call.
    if (IsSectionDone() && !IsAllSectionDone()) {
        ResetCurSection();
        ChangeToSection(m_curSection + 1);
    }
    if (IsAllSectionDone() || m_forceEnd) {
        OnSkillStop(sender, delta);
    }
}

void SkillInstance::OnSkillStop(CharacterInfo& sender, Fix64 delta) {
    // This and `OnInterrupt` check each other's flag, so a script that was interrupted does not
    // run its "onstop" as well.
    if (!m_isInterrupt) {
        WindUp(m_stopSection, sender, delta);
    }
    m_isFinished = true;
}

void SkillInstance::OnInterrupt(CharacterInfo& sender, Fix64 delta) {
    if (!m_isFinished) {
        WindUp(m_interruptSection, sender, delta);
    }
    m_isInterrupt = true;
}

void SkillInstance::WindUp(std::optional<SkillMessageHandler>& handler, CharacterInfo& sender, Fix64 delta) {
    // The handler gets this one tick only.
    if (handler) {
        handler->Prepare();
        handler->Tick(sender, *this, delta);
    }
    // Reset after the handler's tick, because a trigger added during it lands in the current
    // section.
    ResetCurSection();
    StopMessageHandlers();
}

void SkillInstance::Reset() {
    for (SkillSection& section : m_sections) {
        section.Reset();
    }
    m_messageQueue.clear();
    m_isFinished = false;
    m_isInterrupt = false;
    m_forceEnd = false;
    m_curSection = -1;
    m_isBuffTriggered.clear();
    m_circleTriggerTimes = 0;
}

void SkillInstance::ChangeToSection(std::int32_t index) {
    // An index past the end changes nothing, so the last section stays current and
    // `IsAllSectionDone` can hold: with three sections, that is at index 2.
    if (index < std::ssize(m_sections)) {
        m_curSection = index;
        m_sections[index].Prepare(*this);
    }
}

bool SkillInstance::IsSectionDone() const {
    return m_curSection < 0 || m_sections[m_curSection].IsFinished();
}

bool SkillInstance::IsAllSectionDone() const {
    return IsSectionDone() && m_curSection + 1 == std::ssize(m_sections);
}

void SkillInstance::ResetCurSection() {
    if (m_curSection >= 0) {
        m_sections[m_curSection].Reset();
    }
}

void SkillInstance::SendMessage(std::string_view msgId) {
    // An id that no handler knows is queued as null and still takes its turn. The others point
    // into `m_messageHandlers`, which must not grow after construction.
    const auto handler = std::ranges::find(m_messageHandlers, msgId, &SkillMessageHandler::MsgId);
    m_messageQueue.push_back(handler == m_messageHandlers.end() ? nullptr : &*handler);
}

// Handles one message per tick and needs a queue that is not empty. The message starts each idle
// handler with its id; if all of those are still triggered, it stays at the front and holds up the
// ones behind it.
void SkillInstance::DeliverMessage() {
    const SkillMessageHandler* message = m_messageQueue.front();
    bool isTaken = message == nullptr;
    for (SkillMessageHandler& handler : m_messageHandlers) {
        if (message && !handler.IsTriggered() && handler.MsgId() == message->MsgId()) {
            handler.Prepare();
            handler.SetIsTriggered(true);
            isTaken = true;
        }
    }
    if (isTaken) {
        m_messageQueue.erase(m_messageQueue.begin());
    }
}

void SkillInstance::TickMessageHandlers(CharacterInfo& sender, Fix64 delta) {
    if (!m_messageQueue.empty()) {
        DeliverMessage();
    }
    // A handler triggered just above gets its first tick in this same pass.
    for (SkillMessageHandler& handler : m_messageHandlers) {
        if (handler.IsTriggered()) {
            handler.Tick(sender, *this, delta);
        }
    }
}

void SkillInstance::StopMessageHandlers() {
    for (SkillMessageHandler& handler : m_messageHandlers) {
        if (handler.IsTriggered()) {
            handler.Reset();
        }
    }
}

void SkillInstance::AddDynamicTrigersToCurSection(ISkillTriger& triger, CharacterInfo& sender) {
    if (m_curSection < 0) {
        Report("section", "the body of a trigger needs one to run in");
        return;
    }
    // Counts how deep trigger bodies are nested, and is taken back even if the body throws.
    ++m_nesting->dynamicTrigers;
    const ScopeExit done([this] { --m_nesting->dynamicTrigers; });
    m_sections[m_curSection].AddDynamicTriger(triger, sender, *this);
}

const std::string* SkillInstance::FindLocal(ScriptParam& param) const {
    return LookUp(*m_localVariables, param, param.textPlace, t_hints.texts);
}

// The view points into the dictionary or into `param`, so it lasts only while that text is
// unchanged.
std::string_view SkillInstance::ParseLocal(ScriptParam& param) const {
    const std::string* value = FindLocal(param);
    return value ? *value : param.text;
}

Fix64 SkillInstance::ParseFix(ScriptParam& param) const {
    if (const Fix64* value = LookUp(*m_localFixs, param, param.fixPlace, t_hints.fixes)) {
        return *value;
    }
    // A dictionary entry wins over a literal number. 3000000000 parses as `whole` but does not fit
    // 32 bits, so it throws.
    if (!param.whole || !std::in_range<std::int32_t>(*param.whole)) {
        NoFix(param.text);
    }
    return Fix64(static_cast<std::int32_t>(*param.whole));
}

Fix64 SkillInstance::ParseLocalFix(ScriptParam& param) const {
    const std::string* text = FindLocal(param);
    if (!text) {
        return ParseFix(param);
    }
    // The display data's value names the fixed value, and a buff may change it between runs.
    if (const Fix64* value = m_localFixs->TryGetValue(*text)) {
        return *value;
    }
    const std::optional<std::int32_t> number = ParseNumber<std::int32_t>(*text);
    if (!number) {
        NoFix(*text);
    }
    return Fix64(*number);
}

// Logs and lets the script go on, unlike `NoFix`, which throws.
void SkillInstance::Report(std::string_view keyword, std::string_view problem) const {
    LogSystem::Error("策划bug，skill script {0}, {1}: {2}", m_skillId, keyword, problem);
}

} // namespace Vantor
