#pragma once

#include "story/engine/values/KeywordValue.h"

namespace Nimbus::StorySystem::CommonValues {

/// A list read from one text, cut at each ",", " " and "|". A new list is made whenever the text has a value.
template <class Derived>
class ParsedListValue : public OperandsValue<Derived, std::string, 1> {
public:
    static bool Accepts(int count) { return count == 1; }
};

/// Every piece, empty ones too.
class StringListValue final : public ParsedListValue<StringListValue> {
public:
    static constexpr std::string_view Keyword = "stringlist";
    std::optional<Nimbus::Value> Compute() const;
};

/// Empty if any piece is no integer.
class IntListValue final : public ParsedListValue<IntListValue> {
public:
    static constexpr std::string_view Keyword = "intlist";
    std::optional<Nimbus::Value> Compute() const;
};

/// Empty if any piece is no number.
class FloatListValue final : public ParsedListValue<FloatListValue> {
public:
    static constexpr std::string_view Keyword = "floatlist";
    std::optional<Nimbus::Value> Compute() const;
};

/// Pieces two at a time; empty if a piece is missing or no number.
class Vector2ListValue final : public ParsedListValue<Vector2ListValue> {
public:
    static constexpr std::string_view Keyword = "vector2list";
    std::optional<Nimbus::Value> Compute() const;
};

/// Pieces three at a time; empty if a piece is missing or no number.
class Vector3ListValue final : public ParsedListValue<Vector3ListValue> {
public:
    static constexpr std::string_view Keyword = "vector3list";
    std::optional<Nimbus::Value> Compute() const;
};

/// The current values of its elements, once every one has a value.
class ListValue final : public OperandsValue<ListValue, Nimbus::Value> {
public:
    static constexpr std::string_view Keyword = "list";

    static bool Accepts(int /*count*/) { return true; }
    std::optional<Nimbus::Value> Compute() const;
};

} // namespace Nimbus::StorySystem::CommonValues
