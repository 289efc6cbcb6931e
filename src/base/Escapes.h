#pragma once

#include <optional>

namespace Nimbus {

/// Where an escape is read: regular expressions know "\e" for the escape character, Lua strings do not.
enum class EscapeDialect { Lua, Regex };

/// The control character that a backslash and this letter stand for ("\n", "\t" and the like); nothing for a
/// letter that names no control character there.
std::optional<char> ControlEscape(char letter, EscapeDialect dialect);

} // namespace Nimbus
