#pragma once

#include "base/Clock.h"
#include "base/OrderedMap.h"
#include "base/Shared.h"

#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Nimbus {

using IniSection = OrderedMap<std::string, std::string>;
using IniBytes = std::vector<std::uint8_t>;

/// The text of one INI file. Only "//" starts a comment, the first of a repeated key or section wins, and writing
/// keeps every line that it does not change. Any thread.
class IniDocument final : public Shared {
public:
    explicit IniDocument(std::string_view text = {});

    std::optional<std::string> Read(const std::string& section, const std::string& key) const;
    std::optional<IniSection> ReadSection(const std::string& section) const;
    /// Throws `std::invalid_argument` for what a file could not hold, such as a line break.
    void Write(const std::string& section, const std::string& key, std::string_view value);
    std::string Text() const;

private:
    using Line = std::list<std::string>::iterator;

    struct Section {
        OrderedMap<std::string, Line> keys;
        /// New keys go after this.
        Line last;
    };

    mutable std::mutex m_mutex;
    /// A mark read is written back, so that a second one behind it stays part of the first line.
    bool m_byteOrderMark = false;
    std::list<std::string> m_lines;
    OrderedMap<std::string, Section> m_sections;
};

/// How values are written in an INI file, for `std::string`, `bool`, `int`, `std::int64_t`, `double`, `IniBytes` and
/// `Clock::LocalTime`.
template <class T>
std::optional<T> FromIniText(std::string_view text);
template <class T>
std::string ToIniText(const T& value);

} // namespace Nimbus
