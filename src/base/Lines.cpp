/*
 * Splits at LF, takes one CR off each line's end and only then drops empty lines, so a bare CR LF
 * adds none.
 */
#include "base/Lines.h"

#include "base/Text.h"

namespace Nimbus {

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::string_view line : Split(text, '\n', EmptyParts::Skip)) {
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            lines.emplace_back(line);
        }
    }
    return lines;
}

} // namespace Nimbus
