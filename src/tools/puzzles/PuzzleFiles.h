#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbus {

/// What the generated puzzle files share: their header, the marker that ends the records, the form of a text value,
/// and where they lie. The game runs these files, so every text goes in as an escaped Lua string; the editors read
/// them back line by line and never run them.
namespace PuzzleFiles {

/// Readers stop at the first line that holds it.
inline constexpr std::string_view Marker = "--@";
inline constexpr std::string_view MarkerLine = "--@主体函数";
/// The records start after the header's five lines and the line that opens the table.
inline constexpr std::size_t FirstRecordLine = 6;

/// The five comment lines, each with its line end.
std::string Header();

/// The base folder of the files: the writable folder, unless a designer set another one.
std::string GetPlatformFilePath();
/// An empty folder brings the default back.
void SetPlatformFilePath(std::string_view folder);

/// The path of a file of the editors: the folder, "//" and the name.
std::string PathOf(std::string_view folder, std::string_view name);

/// A Lua string in double quotes that reads back as the text. A text without quotes, backslashes or control
/// characters gives its own bytes between the quotes, and no line can hold the marker.
std::string Quoted(std::string_view text);
/// The text of a Lua string's inside; nothing for an escape that Lua does not know.
std::optional<std::string> Unescape(std::string_view inside);
/// Splits a record's body at the commas outside double quotes.
std::vector<std::string_view> SplitItems(std::string_view body);
/// The value of an item of the form key "=" value: what follows the first "=" (the whole item without one); when that
/// holds a double quote, the string between the first and the last double quote, unescaped. Nothing for a bad escape.
std::optional<std::string> GetCfgValue(std::string_view item);

/// All lines of the file in order, without their line ends; none, with an error logged, when it is missing.
std::vector<std::string> LoadFileConfig(std::string_view folder, std::string_view name);

} // namespace PuzzleFiles

/// Writes one puzzle file whole. A file whose reading skipped a line is kept beside, once, before it is replaced.
class PuzzleFileWriter {
public:
    static constexpr std::string_view DamagedSuffix = ".damaged";

    /// The file at that path held lines that gave no record.
    void MarkDamaged(std::string path) { m_damaged = std::move(path); }
    bool HasDamagedFile() const { return m_damaged.has_value(); }

    /// Makes the folders, writes the text and one line end beside the file and renames it over the old one. Throws
    /// `std::system_error` naming the file; the old file then stays as it was.
    void Write(const std::string& path, std::string_view text);

private:
    std::optional<std::string> m_damaged;
};

} // namespace Nimbus
