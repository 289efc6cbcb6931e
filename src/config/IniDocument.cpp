/*
 * Keeps an INI text as a list of lines, with an index of sections and keys whose iterators point
 * into that list, so an edit touches one line and the rest comes back in its old order. Parse
 * alone decides what a line means: the constructor uses it to build the index, the readers use it
 * to cut the value out of a stored line, and Write uses it to test a line before storing it. The
 * index holds no values, so there is no second copy to keep in step.
 */
#include "config/IniDocument.h"

#include "base/Format.h"
#include "base/Text.h"

#include <stdexcept>

namespace Nimbus {

namespace {

struct ParsedLine {
    enum class Kind { Ignored, Header, Entry } kind = Kind::Ignored;
    std::string_view name;
    std::string_view value;
};

ParsedLine Parse(std::string_view line) {
    constexpr std::size_t ShortestLine = 3;
    constexpr std::size_t MostBytesPerUnit = 3;
    line = Trim(line);
    // A UTF-16 unit takes at most 3 bytes of UTF-8, so 9 bytes or more are surely long enough and
    // need no counting. "a=" has 2 units and is ignored, "a=1" counts. Empty lines leave here too,
    // which front() and back() below rely on.
    if (line.starts_with("//") || (line.size() < ShortestLine * MostBytesPerUnit && Utf16Length(line) < ShortestLine)) {
        return {};
    }
    if (line.front() == '[' && line.back() == ']') {
        return {ParsedLine::Kind::Header, line.substr(1, line.size() - 2)};
    }
    const std::size_t equals = line.find('=');
    // The first "=" splits the line: "a=b=c" is the key "a" with the value "b=c", and "=5" has no
    // key.
    if (equals == line.npos || equals == 0) {
        return {};
    }
    return {ParsedLine::Kind::Entry, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// Refuses names that would change on the way back: " a" would be trimmed, "x=y" would come back as
// "x", and "//a" would be a comment.
bool ReadsBack(std::string_view line, ParsedLine::Kind kind, std::string_view name) {
    return line.find_first_of("\r\n") == line.npos && Parse(line).kind == kind && Parse(line).name == name;
}

} // namespace

IniDocument::IniDocument(std::string_view text) : m_byteOrderMark(text.starts_with(Utf8ByteOrderMark)) {
    Section* open = nullptr;
    for (text = WithoutByteOrderMark(text); !text.empty();) {
        const Line line = m_lines.emplace(m_lines.end(), text.substr(0, text.find_first_of("\r\n")));
        text.remove_prefix(line->size());
        // Skips one line break: two bytes for "\r\n", one for a lone "\r" or "\n", none at the end
        // of the text.
        text.remove_prefix(text.starts_with("\r\n") ? 2 : !text.empty());

        const ParsedLine parsed = Parse(*line);
        const std::string name(parsed.name);
        if (parsed.kind == ParsedLine::Kind::Header) {
            // Under a repeated header nothing is open, so its entries stay in the text but are not
            // indexed.
            open = m_sections.TryAdd(name, {{}, line}) ? m_sections.Find(name) : nullptr;
        } else if (parsed.kind == ParsedLine::Kind::Entry && open) {
            open->keys.TryAdd(name, line);
            // Moves on for a repeated key too, so that a new key lands behind it.
            open->last = line;
        }
    }
}

std::optional<std::string> IniDocument::Read(const std::string& section, const std::string& key) const {
    const std::lock_guard lock(m_mutex);
    const Section* found = m_sections.Find(section);
    const Line* line = found ? found->keys.Find(key) : nullptr;
    return line ? std::optional<std::string>(Parse(**line).value) : std::nullopt;
}

std::optional<IniSection> IniDocument::ReadSection(const std::string& section) const {
    const std::lock_guard lock(m_mutex);
    const Section* found = m_sections.Find(section);
    if (!found) {
        return std::nullopt;
    }
    IniSection values;
    for (const auto& [key, line] : found->keys) {
        values[key] = Parse(*line).value;
    }
    return values;
}

void IniDocument::Write(const std::string& section, const std::string& key, std::string_view value) {
    const std::string header = "[" + section + "]";
    // "a=" would be too short to count as a line.
    const std::string entry = key + (Trim(value).empty() ? " =" : "=") + std::string(value);
    // Checked before anything changes, so a throw leaves the document as it was.
    if (!ReadsBack(header, ParsedLine::Kind::Header, section) || !ReadsBack(entry, ParsedLine::Kind::Entry, key)) {
        throw std::invalid_argument(Format("an INI file cannot hold that value under \"{0}\" in {1}", key, header));
    }
    const std::lock_guard lock(m_mutex);
    if (!m_sections.contains(section)) {
        m_sections[section].last = m_lines.insert(m_lines.end(), header);
    }
    Section& target = m_sections[section];
    if (const Line* line = target.keys.Find(key)) {
        **line = entry;
    } else {
        // Inserting into a std::list leaves the other iterators valid, which the index depends on.
        target.last = target.keys[key] = m_lines.insert(std::next(target.last), entry);
    }
}

std::string IniDocument::Text() const {
    const std::lock_guard lock(m_mutex);
    std::string text(m_byteOrderMark ? Utf8ByteOrderMark : "");
    for (const std::string& line : m_lines) {
        text.append(line).append("\n");
    }
    return text;
}

} // namespace Nimbus
