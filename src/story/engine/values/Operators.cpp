/*
 * Calculates arithmetic, comparisons and logic on values whose kind is known only at run time. The
 * operator templates pass their two operands to Calculate or Relate, which pick a text, integer or
 * float path and convert both sides before applying the operation. A failed conversion comes back
 * as an empty optional, distinct from a relation that is false, and the keyword then keeps its
 * last result.
 */
#include "story/engine/values/Operators.h"

#include "story/engine/StoryErrors.h"

namespace Nimbus::StorySystem::CommonValues {

namespace {

using StoryValueHelper::CastTo;

std::int32_t Wrap(Arithmetic operation, std::int32_t x, std::int32_t y) {
    // Unsigned arithmetic wraps where signed overflow would be undefined.
    const auto a = static_cast<std::uint32_t>(x);
    const auto b = static_cast<std::uint32_t>(y);
    switch (operation) {
    case Arithmetic::Add:
        // 2147483647 + 1 is 2147483648 unsigned, which converts back to -2147483648.
        return static_cast<std::int32_t>(a + b);
    case Arithmetic::Sub:
        return static_cast<std::int32_t>(a - b);
    case Arithmetic::Mul:
        return static_cast<std::int32_t>(a * b);
    }
    return 0;
}

float Apply(Arithmetic operation, float x, float y) {
    switch (operation) {
    case Arithmetic::Add:
        return x + y;
    case Arithmetic::Sub:
        return x - y;
    case Arithmetic::Mul:
        return x * y;
    }
    return 0;
}

Value Truth(bool holds) {
    return static_cast<std::int32_t>(holds ? 1 : 0);
}

// One text operand is enough to compare both sides as texts; otherwise both go through integers,
// not floats. An empty result means a side did not convert, not that the sides differ.
std::optional<bool> Equal(const Value& x, const Value& y) {
    if (x.IsText() || y.IsText()) {
        const std::optional<std::string> a = CastTo<std::string>(x);
        const std::optional<std::string> b = CastTo<std::string>(y);
        return a && b ? std::optional(*a == *b) : std::nullopt;
    }
    const std::optional<std::int32_t> a = CastTo<std::int32_t>(x);
    const std::optional<std::int32_t> b = CastTo<std::int32_t>(y);
    return a && b ? std::optional(*a == *b) : std::nullopt;
}

// Integers pass through float too, so large neighbours can become equal: 16777217 > 16777216 does
// not hold, since both round to 16777216.
std::optional<bool> Order(Relation relation, const Value& x, const Value& y) {
    const std::optional<float> a = CastTo<float>(x);
    const std::optional<float> b = CastTo<float>(y);
    if (!a || !b) {
        return std::nullopt;
    }
    switch (relation) {
    case Relation::Greater:
        return *a > *b;
    case Relation::GreaterEqual:
        return *a >= *b;
    case Relation::Less:
        return *a < *b;
    default:
        return *a <= *b;
    }
}

// Both sides are converted before either is tested, so nothing is short-circuited: 0 && x gives no
// result, rather than 0, when x fails to convert.
std::optional<bool> Logic(Relation relation, const Value& x, const Value& y) {
    const std::optional<std::int32_t> a = CastTo<std::int32_t>(x);
    const std::optional<std::int32_t> b = CastTo<std::int32_t>(y);
    if (!a || !b) {
        return std::nullopt;
    }
    return relation == Relation::And ? *a != 0 && *b != 0 : *a != 0 || *b != 0;
}

} // namespace

std::optional<Value> Calculate(Arithmetic operation, const Value& x, const Value& y) {
    if (operation == Arithmetic::Add && (x.IsText() || y.IsText())) {
        const std::optional<std::string> a = CastTo<std::string>(x);
        const std::optional<std::string> b = CastTo<std::string>(y);
        if (!a || !b) {
            return std::nullopt;
        }
        // Checked on the summed sizes before joining, so a text over the limit is never built.
        CheckStoryTextSize(a->size() + b->size());
        return *a + *b;
    }
    // Both kinds must be Signed to stay in integers; a single float operand sends the pair to the
    // float path below, so 2 * 0.5 gives 1.0.
    if (x.GetKind() == Value::Kind::Signed && y.GetKind() == Value::Kind::Signed) {
        const std::optional<std::int32_t> a = CastTo<std::int32_t>(x);
        const std::optional<std::int32_t> b = CastTo<std::int32_t>(y);
        return a && b ? std::optional<Value>(Wrap(operation, *a, *b)) : std::nullopt;
    }
    const std::optional<float> a = CastTo<float>(x);
    const std::optional<float> b = CastTo<float>(y);
    if (!a || !b) {
        return std::nullopt;
    }
    // FiniteResult can turn the number down, in which case there is no result to store.
    const std::optional<float> result = StoryValueHelper::FiniteResult(Apply(operation, *a, *b));
    return result ? std::optional<Value>(*result) : std::nullopt;
}

std::optional<Value> Relate(Relation relation, const Value& x, const Value& y) {
    std::optional<bool> holds;
    switch (relation) {
    case Relation::Equal:
        holds = Equal(x, y);
        break;
    case Relation::NotEqual:
        holds = Equal(x, y);
        // Only a comparison that took place is negated; a failed conversion stays empty, so "!="
        // does not hold merely because "==" could not be decided.
        if (holds) {
            holds = !*holds;
        }
        break;
    case Relation::And:
    case Relation::Or:
        holds = Logic(relation, x, y);
        break;
    default:
        // The four orderings arrive here. Order in turn treats its own default as LessEqual, so a
        // new Relation needs a case in both switches.
        holds = Order(relation, x, y);
        break;
    }
    return holds ? std::optional(Truth(*holds)) : std::nullopt;
}

std::optional<Value> NotOperator::Compute() const {
    const std::optional<std::int32_t> operand = CastTo<std::int32_t>(Operand(0));
    return operand ? std::optional(Truth(*operand == 0)) : std::nullopt;
}

} // namespace Nimbus::StorySystem::CommonValues
