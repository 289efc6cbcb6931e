#pragma once

#include "framework/script/SyntaxTree.h"

#include <optional>
#include <string_view>

namespace Nimbus {

struct DslError {
    int line = 0;
    std::string message;
};

/// The grammar, in which "," and ";" are interchangeable and any operand may be left out:
///
///     statements = expression {separator expression}
///     expression = operand {operator operand}          every level groups to the left, "=" too
///     operand    = {name {params} [body]} | params {params} [body] | body
///     params     = "(" statements ")" | "[" statements "]" | "." (name | statements in any brackets)
///     body       = "{" statements "}"
namespace DslParser {

/// How many brackets may be open at once.
inline constexpr int MaxNesting = 100;
/// How deep a tree may get; each link of a + b + c or f(a)(b) is a level. Whoever walks or frees a tree may recurse.
inline constexpr int MaxTreeDepth = 1000;

/// Appends the script's top-level statements to `items`, up to the first error. A stray closing bracket after one of
/// them ends the script, and is no error.
std::optional<DslError> parse(std::string_view script, std::vector<std::shared_ptr<ScriptableDataInfo>>& items);

} // namespace DslParser

} // namespace Nimbus
