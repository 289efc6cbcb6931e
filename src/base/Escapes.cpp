/*
 * Maps the letter after a backslash to its control character through one switch, in which only 'e'
 * depends on the dialect and an unlisted letter gives nothing.
 */
#include "base/Escapes.h"

namespace Nimbus {

std::optional<char> ControlEscape(char letter, EscapeDialect dialect) {
    switch (letter) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'e':
        return dialect == EscapeDialect::Regex ? std::optional<char>('\x1b') : std::nullopt;
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    default:
        return std::nullopt;
    }
}

} // namespace Nimbus
