#pragma once

#include "story/engine/values/KeywordValue.h"

namespace Nimbus::StorySystem::CommonValues {

/// A keyword without operands that computes anew at every variable phase; its parameters are ignored, so it may be
/// written as a bare name.
template <class Derived>
class SampledValue : public KeywordValue {
public:
    void InitFromDsl(const ISyntaxComponent& /*node*/) override {}
    std::unique_ptr<IStoryValue> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    void Evaluate(const Nimbus::Value& /*iterator*/, ValueSpan /*arguments*/) override {}
    void Evaluate(StoryInstance& /*instance*/) override { SetResult(Derived::Sample()); }
};

/// The local clock in milliseconds, its low 32 bits as a signed integer.
class TimeValue final : public SampledValue<TimeValue> {
public:
    static Nimbus::Value Sample();
};

/// A float in [0, 1) from the shared random routines.
class RandomFloatValue final : public SampledValue<RandomFloatValue> {
public:
    static Nimbus::Value Sample();
};

/// An integer in [min, max) from the shared random routines, drawn anew at every variable phase; min when the two
/// are equal. A reversed range is logged and leaves the value as it was.
class RandomIntValue final : public OperandsValue<RandomIntValue, std::int32_t, 2> {
public:
    static constexpr std::string_view Keyword = "rndint";
    static constexpr bool Dynamic = true;

    static bool Accepts(int count) { return count == 2; }
    std::optional<Nimbus::Value> Compute() const;
};

/// A variable or an argument looked up by a name computed at run time: "@x" a local, "$$" the iterator, "$n" an
/// argument, any other name a global.
class PropGetValue final : public KeywordValue {
public:
    static constexpr std::string_view Keyword = "propget";

    void InitFromDsl(const ISyntaxComponent& node) override;
    std::unique_ptr<IStoryValue> Clone() const override { return std::make_unique<PropGetValue>(*this); }
    void Evaluate(const Nimbus::Value& iterator, ValueSpan arguments) override;
    void Evaluate(StoryInstance& instance) override;

private:
    std::optional<Nimbus::Value> LookUp(StoryInstance& instance, const std::string& name) const;

    bool m_Loaded = false;
    Nimbus::Value m_Iterator;
    ValueList m_Args;
    StoryValue<std::string> m_VarName;
};

} // namespace Nimbus::StorySystem::CommonValues
