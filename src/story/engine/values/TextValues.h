#pragma once

#include "story/engine/values/KeywordValue.h"

namespace Nimbus::StorySystem::CommonValues {

/// The format text with "{0}", "{1}" and so on filled from the further operands. A format that does not fit its
/// arguments comes back with them after it, never as a failure; a text past the story's limit throws
/// `StoryLimitError`.
class FormatValue final : public OperandsValue<FormatValue, Nimbus::Value> {
public:
    static constexpr std::string_view Keyword = "format";

    static bool Accepts(int count) { return count >= 1; }
    std::optional<Nimbus::Value> Compute() const;
};

/// A part of a text, from the start (0 if not written) for the length (the rest if not written), counted in UTF-16
/// units. The range is clamped to the text and widened to whole characters.
class SubstringValue final : public KeywordValue {
public:
    static constexpr std::string_view Keyword = "substring";

    void InitFromDsl(const ISyntaxComponent& node) override;
    std::unique_ptr<IStoryValue> Clone() const override { return std::make_unique<SubstringValue>(*this); }
    void Evaluate(const Nimbus::Value& iterator, ValueSpan arguments) override;
    void Evaluate(StoryInstance& instance) override;

private:
    void TryUpdateValue();

    int m_ParamNum = 0;
    StoryValue<std::string> m_String;
    StoryValue<std::int32_t> m_Start;
    StoryValue<std::int32_t> m_Length;
};

/// The part of a text from `start` for `length` UTF-16 units, clamped to the text and widened so that it never
/// splits a character; a negative length is taken as 0.
std::string CutText(const std::string& text, std::int64_t start, std::int64_t length);

} // namespace Nimbus::StorySystem::CommonValues
