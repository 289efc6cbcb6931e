/*
 * Formats texts and cuts parts out of them. FormatValue relies on OperandsValue for loading and
 * evaluation, while SubstringValue, whose operands differ in type, runs its own load, evaluate and
 * update steps around m_ParamNum. Both evaluation phases end in TryUpdateValue, which calls
 * CutText once the written parameters have values. CutText counts in UTF-16 units but takes and
 * returns UTF-8.
 */
#include "story/engine/values/TextValues.h"

#include "base/Text.h"
#include "framework/util/StringHelper.h"
#include "story/engine/StoryErrors.h"

#include <algorithm>
#include <limits>

namespace Nimbus::StorySystem::CommonValues {

namespace {

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

/// Whether a cut before `index` would part a surrogate pair. The text is valid UTF-16, so a high surrogate is always
/// followed by a low one.
bool SplitsPair(const std::u16string& units, std::size_t index) {
    return index > 0 && index < units.size() && IsHighSurrogate(units[index - 1]);
}

} // namespace

std::string CutText(const std::string& text, std::int64_t start, std::int64_t length) {
    const std::u16string units = ToUtf16(text);
    const auto size = static_cast<std::int64_t>(units.size());
    // The start is clamped before the length is added, so a negative start does not shorten the
    // cut: start -2 with length 3 takes units 0 to 2. The 64-bit sum also leaves room for a length
    // of the largest 32-bit integer.
    const std::int64_t first = std::clamp<std::int64_t>(start, 0, size);
    const std::int64_t last = std::clamp<std::int64_t>(first + std::max<std::int64_t>(length, 0), first, size);
    auto begin = static_cast<std::size_t>(first);
    auto end = static_cast<std::size_t>(last);
    // Both ends move outwards. In a text of "a", one surrogate pair and "b", start 2 and length 1
    // give the range 2 to 3, and begin drops to 1 so that the whole pair is returned. Even length
    // 0 at start 2 returns that pair.
    if (SplitsPair(units, begin)) {
        --begin;
    }
    if (SplitsPair(units, end)) {
        ++end;
    }
    return ToUtf8(std::u16string_view(units).substr(begin, end - begin));
}

std::optional<Value> FormatValue::Compute() const {
    const std::optional<std::string> format = StoryValueHelper::CastTo<std::string>(Operand(0));
    if (!format) {
        return std::nullopt;
    }
    ValueList values;
    // Accepts demands at least one operand, so this subtraction cannot wrap around.
    values.reserve(OperandCount() - 1);
    for (std::size_t i = 1; i < OperandCount(); ++i) {
        // The format itself is left out, so operand 1 fills "{0}".
        values.push_back(Operand(i));
    }
    try {
        return StringHelper::FormatValues(*format, values, " ", MaxStoryTextBytes);
    } catch (const std::length_error&) {
        throw StoryLimitError(Format("a formatted text passes the limit of {0} bytes", MaxStoryTextBytes));
    }
}

void SubstringValue::InitFromDsl(const ISyntaxComponent& node) {
    // The text, then at most a start and a length; any other count loads nothing and never gives a result.
    constexpr int MostParams = 3;
    const CallData* call = CallOf(node, Keyword);
    if (!call || call->GetParamNum() == 0 || call->GetParamNum() > MostParams) {
        return;
    }
    // Doubles as the loaded flag: it stays 0 for a rejected call, and TryUpdateValue then does
    // nothing.
    m_ParamNum = call->GetParamNum();
    m_String.InitFromDsl(*call->GetParam(0));
    if (m_ParamNum >= 2) {
        m_Start.InitFromDsl(*call->GetParam(1));
    }
    if (m_ParamNum >= 3) {
        m_Length.InitFromDsl(*call->GetParam(2));
    }
    TryUpdateValue();
}

void SubstringValue::Evaluate(const Nimbus::Value& iterator, ValueSpan arguments) {
    m_String.Evaluate(iterator, arguments);
    if (m_ParamNum >= 2) {
        m_Start.Evaluate(iterator, arguments);
    }
    if (m_ParamNum >= 3) {
        m_Length.Evaluate(iterator, arguments);
    }
    TryUpdateValue();
}

void SubstringValue::Evaluate(StoryInstance& instance) {
    m_String.Evaluate(instance);
    if (m_ParamNum >= 2) {
        m_Start.Evaluate(instance);
    }
    if (m_ParamNum >= 3) {
        m_Length.Evaluate(instance);
    }
    TryUpdateValue();
}

void SubstringValue::TryUpdateValue() {
    if (m_ParamNum == 0 || !m_String.HaveValue()) {
        return;
    }
    // Only parameters that were written are waited for; an unwritten start or length is never
    // loaded and would hold the result back.
    if ((m_ParamNum >= 2 && !m_Start.HaveValue()) || (m_ParamNum >= 3 && !m_Length.HaveValue())) {
        return;
    }
    const std::int64_t start = m_ParamNum >= 2 ? m_Start.Value() : 0;
    // An unwritten length becomes the largest 32-bit integer, which CutText clamps to the end of
    // the text.
    const std::int64_t length = m_ParamNum >= 3 ? m_Length.Value() : std::numeric_limits<std::int32_t>::max();
    SetResult(CutText(m_String.Value(), start, length));
}

} // namespace Nimbus::StorySystem::CommonValues
