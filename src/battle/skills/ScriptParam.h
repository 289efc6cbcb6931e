#pragma once

#include <stdexcept>
#include <string>

namespace Vantor {

/// A parameter as the script writes it: a literal, or a key of the skill's dictionaries.
struct ScriptParam {
    std::string text;
    /// Where the key stood last time. All skills list their keys in nearly one order, so this saves the search.
    std::size_t textIndex = 0;
    std::size_t fixIndex = 0;
};

/// Bad script data. It ends the trigger that meets it and is logged; the battle goes on.
class ScriptError : public std::logic_error {
public:
    using logic_error::logic_error;
};

} // namespace Vantor
