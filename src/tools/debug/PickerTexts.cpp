/*
 * Stateless text helpers for the configuration picker: they cut list lines and addresses into
 * parts, judge file names and put a masked secret back into an edited text.
 */
#include "tools/debug/PickerTexts.h"

#include "base/Text.h"

namespace Nimbus::PickerTexts {

namespace {

constexpr std::string_view SecretKey = "StsSecret";
constexpr std::string_view Blanks = " \t\r";

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == text.npos) {
        return {};
    }
    // A non-blank character exists here, so the length is at least 1: for " ab " first is 1, last
    // is 2 and the length 2.
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

} // namespace

std::optional<std::pair<std::string, std::string>> ParseEntry(std::string_view line) {
    // "x.ini::Test:2" gives "x.ini" and "Test"; the piece after them is dropped.
    const std::vector<std::string_view> pieces = Split(line, ':', EmptyParts::Skip);
    if (pieces.size() < 2) {
        return std::nullopt;
    }
    return std::pair{std::string(pieces[0]), std::string(pieces[1])};
}

std::string LastSegment(std::string_view address) {
    const std::size_t slash = address.rfind('/');
    return std::string(slash == address.npos ? address : address.substr(slash + 1));
}

bool IsPlainFileName(std::string_view name) {
    // The explicit length 3 keeps the NUL in the set, where a plain literal would end before it.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

std::string RestoreMaskedSecret(std::string_view text, std::string_view secret) {
    std::vector<std::string> lines;
    for (const std::string_view line : Split(text, '\n')) {
        const std::size_t equals = line.find('=');
        const bool masked = equals != line.npos && TrimBlanks(line.substr(0, equals)) == SecretKey &&
                            TrimBlanks(line.substr(equals + 1)) == SecretMask;
        if (!masked) {
            lines.emplace_back(line);
            continue;
        }
        // The comparison trimmed a closing CR as a blank, so it is put back to keep the line's
        // ending. Blanks around the mask are not kept.
        const std::string_view ending = line.ends_with('\r') ? "\r" : "";
        lines.push_back(std::string(line.substr(0, equals + 1)) + std::string(secret) + std::string(ending));
    }
    return Join(lines, "\n");
}

} // namespace Nimbus::PickerTexts
