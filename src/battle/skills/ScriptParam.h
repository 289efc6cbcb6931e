#pragma once

#include "battle/fixed/BattleSortedDictionary.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace Vantor {

/// A parameter as the script writes it: a literal, or a key of the skill's dictionaries.
struct ScriptParam {
    ScriptParam() = default;
    /// Reads the text as a whole number once, since it never changes.
    explicit ScriptParam(std::string written);

    std::string text;
    std::optional<std::int64_t> whole;
    /// The display data's text that the parameter last named, and that text as a whole number.
    std::string named;
    std::optional<std::int64_t> namedWhole;
    /// The keys of all skills that share a script are nearly in one order, so a place found once mostly serves again.
    KeyPlace textPlace;
    KeyPlace fixPlace;
    /// Names the parameter as the script writes it, in all copies of the script; 0 for none.
    std::uint64_t id = 0;
};

/// Bad script data. It ends the trigger that meets it and is logged; the battle goes on.
class ScriptError : public std::logic_error {
public:
    using logic_error::logic_error;
};

} // namespace Vantor
