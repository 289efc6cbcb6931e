#pragma once

#include "framework/script/SyntaxTree.h"
#include "story/engine/StoryValue.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Nimbus::StorySystem::CommonValues {

/// A value keyword's result: none until it has been computed once, and kept when its operands lose their values.
class KeywordValue : public IStoryValue {
public:
    bool HaveValue() const override { return m_HaveValue; }
    const Nimbus::Value& Value() const override { return m_Value; }

protected:
    /// The call if the node is one of that keyword.
    static const CallData* CallOf(const ISyntaxComponent& node, std::string_view keyword);

    void SetResult(Nimbus::Value result) {
        m_Value = std::move(result);
        m_HaveValue = true;
    }

private:
    bool m_HaveValue = false;
    Nimbus::Value m_Value;
};

/// The operands of a keyword that takes at most `Capacity` of them, kept inside the keyword's own object: a story
/// evaluates its conditions every tick, and so reads one block of memory rather than two.
template <class T, std::size_t Capacity>
class InPlaceOperands {
public:
    StoryValue<T>& emplace_back() { return Add(StoryValue<T>()); }
    StoryValue<T>& emplace_back(const Nimbus::Value& constant) { return Add(StoryValue<T>(constant)); }

    StoryValue<T>* begin() { return m_items.data(); }
    StoryValue<T>* end() { return m_items.data() + m_size; }
    const StoryValue<T>& operator[](std::size_t index) const { return m_items[index]; }
    std::size_t size() const { return m_size; }

private:
    StoryValue<T>& Add(StoryValue<T> operand) {
        if (m_size == Capacity) {
            throw std::logic_error("A story keyword was given more operands than it keeps");
        }
        m_items[m_size] = std::move(operand);
        return m_items[m_size++];
    }

    // The count is read first, before the operands.
    std::size_t m_size = 0;
    std::array<StoryValue<T>, Capacity> m_items;
};

/// A keyword whose operands are all of type `T`, loaded only when their number is one that `Derived::Accepts`.
/// `Derived::Compute` gives the result once every operand has a value, or none after logging a conversion that
/// failed. A `Derived::Dynamic` keyword computes only in the variable phase, never at load. A keyword that takes at
/// most `Capacity` operands keeps them in place; 0 is any number.
template <class Derived, class T, std::size_t Capacity = 0>
class OperandsValue : public KeywordValue {
public:
    static constexpr bool Dynamic = false;

    void InitFromDsl(const ISyntaxComponent& node) override {
        const CallData* call = CallOf(node, Derived::Keyword);
        if (!call || !Derived::Accepts(call->GetParamNum())) {
            return;
        }
        static_cast<Derived&>(*this).LoadOperands(*call);
        m_Loaded = true;
        if (!Derived::Dynamic) {
            TryUpdateValue();
        }
    }

    std::unique_ptr<IStoryValue> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

    void Evaluate(const Nimbus::Value& iterator, ValueSpan arguments) override {
        for (StoryValue<T>& operand : m_Operands) {
            operand.Evaluate(iterator, arguments);
        }
        if (!Derived::Dynamic) {
            TryUpdateValue();
        }
    }

    void Evaluate(StoryInstance& instance) override {
        for (StoryValue<T>& operand : m_Operands) {
            operand.Evaluate(instance);
        }
        TryUpdateValue();
    }

protected:
    /// Every parameter in order; a keyword may load them otherwise.
    void LoadOperands(const CallData& call) { LoadEach(call, 0); }

    void LoadEach(const CallData& call, int first) {
        for (int i = first; i < call.GetParamNum(); ++i) {
            m_Operands.emplace_back().InitFromDsl(*call.GetParam(i));
        }
    }

    const T& Operand(std::size_t index) const { return m_Operands[index].Value(); }
    std::size_t OperandCount() const { return m_Operands.size(); }

private:
    // Read before the operands, on every evaluation.
    bool m_Loaded = false;

protected:
    std::conditional_t<Capacity == 0, std::vector<StoryValue<T>>, InPlaceOperands<T, Capacity>> m_Operands;

private:
    void TryUpdateValue() {
        if (!m_Loaded) {
            return;
        }
        for (const StoryValue<T>& operand : m_Operands) {
            if (!operand.HaveValue()) {
                return;
            }
        }
        if (std::optional<Nimbus::Value> result = static_cast<const Derived&>(*this).Compute()) {
            SetResult(std::move(*result));
        }
    }
};

} // namespace Nimbus::StorySystem::CommonValues
