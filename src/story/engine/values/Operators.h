#pragma once

#include "story/engine/values/KeywordValue.h"

namespace Nimbus::StorySystem::CommonValues {

enum class Arithmetic { Add, Sub, Mul };

/// Integers when both operands are 32-bit signed integers (wrapping), floats otherwise; "+" joins texts, and throws
/// `StoryLimitError` where the joined text would pass the story's limit.
std::optional<Nimbus::Value> Calculate(Arithmetic operation, const Nimbus::Value& x, const Nimbus::Value& y);

/// "+" and "-" also take one operand, with 0 on the left.
template <class Derived, Arithmetic Operation, bool TakesOne>
class ArithmeticOperator : public OperandsValue<Derived, Nimbus::Value, 2> {
public:
    static bool Accepts(int count) { return count == 2 || (TakesOne && count == 1); }

    void LoadOperands(const CallData& call) {
        if (call.GetParamNum() == 1) {
            this->m_Operands.emplace_back(Nimbus::Value(0));
        }
        this->LoadEach(call, 0);
    }

    std::optional<Nimbus::Value> Compute() const { return Calculate(Operation, this->Operand(0), this->Operand(1)); }
};

class AddOperator final : public ArithmeticOperator<AddOperator, Arithmetic::Add, true> {
public:
    static constexpr std::string_view Keyword = "+";
};

class SubOperator final : public ArithmeticOperator<SubOperator, Arithmetic::Sub, true> {
public:
    static constexpr std::string_view Keyword = "-";
};

class MulOperator final : public ArithmeticOperator<MulOperator, Arithmetic::Mul, false> {
public:
    static constexpr std::string_view Keyword = "*";
};

enum class Relation { Greater, GreaterEqual, Less, LessEqual, Equal, NotEqual, And, Or };

/// The integer 1 when the relation holds, else 0. Orderings compare floats, "==" and "!=" texts when either is one
/// and integers otherwise, "&&" and "||" integers.
std::optional<Nimbus::Value> Relate(Relation relation, const Nimbus::Value& x, const Nimbus::Value& y);

template <class Derived, Relation Kind>
class RelationOperator : public OperandsValue<Derived, Nimbus::Value, 2> {
public:
    static bool Accepts(int count) { return count == 2; }
    std::optional<Nimbus::Value> Compute() const { return Relate(Kind, this->Operand(0), this->Operand(1)); }
};

class GreaterThanOperator final : public RelationOperator<GreaterThanOperator, Relation::Greater> {
public:
    static constexpr std::string_view Keyword = ">";
};

class GreaterEqualThanOperator final : public RelationOperator<GreaterEqualThanOperator, Relation::GreaterEqual> {
public:
    static constexpr std::string_view Keyword = ">=";
};

class LessThanOperator final : public RelationOperator<LessThanOperator, Relation::Less> {
public:
    static constexpr std::string_view Keyword = "<";
};

class LessEqualThanOperator final : public RelationOperator<LessEqualThanOperator, Relation::LessEqual> {
public:
    static constexpr std::string_view Keyword = "<=";
};

class EqualOperator final : public RelationOperator<EqualOperator, Relation::Equal> {
public:
    static constexpr std::string_view Keyword = "==";
};

class NotEqualOperator final : public RelationOperator<NotEqualOperator, Relation::NotEqual> {
public:
    static constexpr std::string_view Keyword = "!=";
};

class AndOperator final : public RelationOperator<AndOperator, Relation::And> {
public:
    static constexpr std::string_view Keyword = "&&";
};

class OrOperator final : public RelationOperator<OrOperator, Relation::Or> {
public:
    static constexpr std::string_view Keyword = "||";
};

/// 1 for 0 and 0 for anything else; of several operands only the first is used.
class NotOperator final : public OperandsValue<NotOperator, Nimbus::Value, 1> {
public:
    static constexpr std::string_view Keyword = "!";

    static bool Accepts(int count) { return count >= 1; }
    void LoadOperands(const CallData& call) { m_Operands.emplace_back().InitFromDsl(*call.GetParam(0)); }
    std::optional<Nimbus::Value> Compute() const;
};

} // namespace Nimbus::StorySystem::CommonValues
