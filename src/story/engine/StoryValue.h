#pragma once

#include "story/engine/IStoryValue.h"
#include "story/engine/StoryValueHelper.h"

#include <optional>
#include <string>

namespace Nimbus::StorySystem {

/// Where a parameter takes its value from. Exactly one source is set; none at all is a constant. A story keeps many
/// of these and reads them every tick, so a variable's name is the only text, and it is looked up again only when
/// its map has gained or lost a variable.
struct StoryValueSource {
    static constexpr int NotArgument = -1;
    static constexpr int Iterator = -2;

    enum class Variable : std::uint8_t { None, Local, Global };

    /// −1: not an argument; −2: the iterator "$$"; 0 or more: that message argument.
    int m_ArgIndex = NotArgument;
    /// Which variables `m_Slot` names, if any.
    Variable m_Variable = Variable::None;
    /// Whether the value that reads this source has one yet. It is the value's, kept in the room after the kind so
    /// that a value is 8 bytes shorter; a new source has none.
    bool m_HaveValue = false;
    std::unique_ptr<IStoryValue> m_Proxy;
    /// The name with its "@" or "@@".
    VariableSlot m_Slot;

    StoryValueSource() = default;
    StoryValueSource(const StoryValueSource& other);
    StoryValueSource& operator=(const StoryValueSource& other);
    StoryValueSource(StoryValueSource&&) = default;
    StoryValueSource& operator=(StoryValueSource&&) = default;

    /// Reads the notation of a parameter. A constant comes back as the value; the sources are set otherwise.
    /// Throws `StoryParseError` for a malformed argument or number.
    std::optional<Nimbus::Value> Load(const ISyntaxComponent& param);
    /// What the argument phase takes, or null; good until the arguments or the proxy change.
    const Nimbus::Value* Take(const Nimbus::Value& iterator, ValueSpan arguments) const;
    /// What the variable phase takes, or null; good until the variables or the proxy change.
    const Nimbus::Value* Take(StoryInstance& instance) const;

private:
    // Each sets its source and clears the others.
    void SetArgument(int index);
    void SetLocal(const std::string& name);
    void SetGlobal(const std::string& name);
    void SetProxy(std::unique_ptr<IStoryValue> proxy);
    /// A value keyword, a number or the text itself: the constant, or none once a proxy is set.
    std::optional<Nimbus::Value> CalcInitValue(const ISyntaxComponent& param);
};

/// A command's parameter converted to `T`, or untyped with `T` = `Value`. A value keeps its last result when its
/// source is missing, and a conversion that fails is logged and leaves it unchanged.
template <class T = Nimbus::Value>
class StoryValue {
public:
    StoryValue() = default;
    /// A constant, as if it had been written.
    explicit StoryValue(const Nimbus::Value& constant) { Store(constant); }

    void InitFromDsl(const ISyntaxComponent& param) {
        m_Source = {};
        m_Value = T();
        if (std::optional<Nimbus::Value> constant = m_Source.Load(param)) {
            Store(*constant);
        }
    }

    void Evaluate(const Nimbus::Value& iterator, ValueSpan arguments) {
        if (const Nimbus::Value* taken = m_Source.Take(iterator, arguments)) {
            Store(*taken);
        }
    }

    void Evaluate(StoryInstance& instance) {
        if (const Nimbus::Value* taken = m_Source.Take(instance)) {
            Store(*taken);
        }
    }

    bool HaveValue() const { return m_Source.m_HaveValue; }
    const T& Value() const { return m_Value; }

private:
    void Store(const Nimbus::Value& value) {
        if (std::optional<T> converted = StoryValueHelper::CastTo<T>(value)) {
            m_Value = std::move(*converted);
            m_Source.m_HaveValue = true;
        }
    }

    // What every evaluation reads comes first, and the variable's name last.
    T m_Value{};
    StoryValueSource m_Source;
};

} // namespace Nimbus::StorySystem
