/*
 * Cuts a text into lines once, then cuts a line into cells when the cursor moves to it. Lines and
 * cells are views into the text the object owns, so they are valid no longer than it is, and cells
 * are replaced at the next move. A numeric read tries a short digits-only path first and leaves
 * signs, fractions, long numbers and failures to a slower one that also logs. The cursor starts
 * before the first row, so `Next` or `SetCurrentLine` has to come before a read.
 */
#include "tables/format/TabFile.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "framework/log/front/LogSystem.h"

#include <algorithm>
#include <cstdint>

namespace Nimbus {

namespace {

// Most cells are a few bytes long, too short for a search call to pay off.
void CutCells(std::string_view line, std::vector<std::string_view>& cells) {
    // A line with n TABs gives n + 1 cells, empty ones included: "a", TAB, TAB, "b" gives "a", ""
    // and "b".
    const char* start = line.data();
    for (const char& c : line) {
        if (c == TabFile::Separator) {
            cells.emplace_back(start, &c);
            start = &c + 1;
        }
    }
    cells.emplace_back(start, line.data() + line.size());
}

/// Nearly every number cell is a few digits and nothing else, which needs no trimming, sign or overflow test.
template <class T>
bool ReadPlainDigits(std::string_view cell, T& number) {
    // Up to `digits10` digits can't overflow: 2 for a byte, 9 for an int. "42" runs 0, 4, 42,
    // while "255" as a byte is left to the full parser. On false, `number` may be unset or half
    // built and must not be used.
    if (cell.empty() || cell.size() > std::numeric_limits<T>::digits10) {
        return false;
    }
    number = 0;
    for (const char c : cell) {
        if (!IsAsciiDigit(c)) {
            return false;
        }
        number = static_cast<T>(number * 10 + static_cast<T>(c - '0'));
    }
    return true;
}

} // namespace

TabFile::TabFile(std::string fileName, std::string text) : m_fileName(std::move(fileName)), m_text(std::move(text)) {
    const std::string_view whole = m_text;
    for (std::size_t start = 0; start < whole.size();) {
        // A last line without a line end runs to the end of the text, as npos is cut down to the
        // size.
        const std::size_t end = std::min(whole.find(LineEnd, start), whole.size());
        if (end > start) {
            m_body.push_back(whole.substr(start, end - start));
        }
        start = end + LineEnd.size();
    }
    if (!m_body.empty()) {
        std::vector<std::string_view> titles;
        CutCells(m_body.front(), titles);
        m_title.assign(titles.begin(), titles.end());
        // With the title line gone, index 0 is the first data row.
        m_body.erase(m_body.begin());
    }
}

void TabFile::SetCurrentLine(int line) {
    m_currentLine = line;
    m_cells.clear();
    // A line out of range is accepted but has no cells, so reads there fail and are logged.
    if (line >= 0 && line < Count()) {
        CutCells(m_body[line], m_cells);
    }
}

bool TabFile::Next() {
    SetCurrentLine(m_currentLine + 1);
    return m_currentLine < Count();
}

std::optional<std::string_view> TabFile::getValueString(int column) const {
    if (HasCell(column)) {
        return m_cells[column];
    }
    LogSystem::Error("TabFile:{0} Wrong ColIndex: {1} At Line: {2}", m_fileName, column, m_currentLine);
    return std::nullopt;
}

template <class T>
T TabFile::Get(int column) const {
    if (HasCell(column)) [[likely]] {
        if constexpr (!std::is_arithmetic_v<T>) {
            return T(m_cells[column]);
        } else if (T number; ReadPlainDigits(m_cells[column], number)) {
            return number;
        }
    }
    return GetUnusual<T>(column);
}

template <class T>
[[gnu::noinline]] T TabFile::GetUnusual(int column) const {
    // A missing cell is logged by `getValueString` and goes on as empty text. Numbers also arrive
    // here when the cell is there but isn't a short run of digits, such as "-3" or "1.5".
    const std::string_view cell = getValueString(column).value_or("");
    if constexpr (std::is_arithmetic_v<T>) {
        if (const std::optional<T> number = ParseNumber<T>(cell)) {
            return *number;
        }
        LogSystem::Error("TabFile: {0} Wrong Format: {1}:{2}", m_fileName, column, m_currentLine);
        return 0;
    } else {
        return T(cell);
    }
}

template <class T>
T TabFile::Get(std::string_view title) const {
    const int column = IndexOf(title);
    if (column < 0) {
        LogSystem::Error("TabFile: read data error, file:{0}, colName:{1}", m_fileName, title);
        return T();
    }
    return Get<T>(column);
}

std::string TabFile::GetString(std::string_view title) const {
    // An unknown title passes -1 on, so the log shows a wrong column index and not the title.
    return Get<std::string>(IndexOf(title));
}

int TabFile::IndexOf(std::string_view title) const {
    const auto found = std::ranges::find(m_title, title);
    return found == m_title.end() ? -1 : static_cast<int>(found - m_title.begin());
}

std::span<const int> TabFile::IndicesOf(const std::vector<std::string>& titles) {
    // Lists are told apart by address, not content, so a list must not change once it was used
    // here. Just the latest list is remembered, and asking for another overwrites the span
    // returned before.
    if (m_indexedTitles != &titles) {
        m_indices.clear();
        for (const std::string& title : titles) {
            m_indices.push_back(IndexOf(title));
        }
        m_indexedTitles = &titles;
    }
    return m_indices;
}

// The template bodies are in this file, so a type not listed here would fail to link elsewhere.
template std::uint8_t TabFile::Get(int) const;
template std::uint8_t TabFile::Get(std::string_view) const;
template int TabFile::Get(int) const;
template int TabFile::Get(std::string_view) const;
template std::uint32_t TabFile::Get(int) const;
template std::uint32_t TabFile::Get(std::string_view) const;
template float TabFile::Get(int) const;
template float TabFile::Get(std::string_view) const;
template std::string TabFile::Get(int) const;
template std::string TabFile::Get(std::string_view) const;
template std::string_view TabFile::Get(int) const;
template std::string_view TabFile::Get(std::string_view) const;

} // namespace Nimbus
