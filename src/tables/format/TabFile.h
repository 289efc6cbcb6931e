#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbus {

/// A tab-separated text with a title line, and a cursor over its rows. Only CR LF ends a line, empty lines are dropped,
/// and cells are taken as they stand. A read that fails is logged and gives 0 or the empty text.
class TabFile {
public:
    static constexpr char Separator = '\t';
    static constexpr std::string_view LineEnd = "\r\n";

    /// The name is only for messages.
    TabFile(std::string fileName, std::string text);
    TabFile(const TabFile&) = delete;
    TabFile& operator=(const TabFile&) = delete;

    const std::string& FileName() const { return m_fileName; }
    const std::vector<std::string>& GetTitle() const { return m_title; }
    /// The data lines. Each is cut into cells when the cursor reaches it.
    const std::vector<std::string_view>& Body() const { return m_body; }
    int Count() const { return static_cast<int>(m_body.size()); }

    /// Counts data rows from 0; -1 before the first.
    int CurrentLine() const { return m_currentLine; }
    void SetCurrentLine(int line);
    void Begin() { SetCurrentLine(-1); }
    bool Next();

    /// `T` is `std::uint8_t`, `int`, `std::uint32_t`, `float`, `std::string` or `std::string_view`.
    template <class T>
    T Get(int column) const;
    template <class T>
    T Get(std::string_view title) const;
    std::string GetString(std::string_view title) const;
    std::optional<std::string_view> getValueString(int column) const;

    /// The first column with that title, or -1.
    int IndexOf(std::string_view title) const;
    /// `IndexOf` for each title of a list that outlives this file. The answer is kept from row to row.
    std::span<const int> IndicesOf(const std::vector<std::string>& titles);

private:
    bool HasCell(int column) const { return column >= 0 && column < std::ssize(m_cells); }
    template <class T>
    T GetUnusual(int column) const;

    std::string m_fileName;
    std::string m_text;
    std::vector<std::string> m_title;
    std::vector<std::string_view> m_body;
    int m_currentLine = -1;
    std::vector<std::string_view> m_cells;
    const std::vector<std::string>* m_indexedTitles = nullptr;
    std::vector<int> m_indices;
};

} // namespace Nimbus
