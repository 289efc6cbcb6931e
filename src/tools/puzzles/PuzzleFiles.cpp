/*
 * Turns texts into Lua string literals and back, and moves whole puzzle files between disk and
 * memory. On the way out `Quoted` escapes a text and `PuzzleFileWriter` replaces the file; on the
 * way in `LoadFileConfig` gives the lines, `SplitItems` cuts a record's body and `GetCfgValue`
 * unescapes a value. Both `SplitItems` and `Unescape` must understand the escapes that `Quoted`
 * writes, so the three change together. The chosen base folder is shared state behind one lock.
 */
#include "tools/puzzles/PuzzleFiles.h"

#include "base/Escapes.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Folders.h"

#include <mutex>

namespace Nimbus::PuzzleFiles {

namespace {

constexpr int ControlLimit = 0x20;
constexpr int DeleteCharacter = 0x7f;
constexpr int MaximumByte = 255;
constexpr int DecimalDigits = 3;

std::mutex folderLock;
std::string chosenFolder;

/// A lone character after a backslash, as Lua reads it.
std::optional<char> EscapedCharacter(char letter) {
    if (letter == '\\' || letter == '"' || letter == '\'' || letter == '\n') {
        return letter;
    }
    return ControlEscape(letter, EscapeDialect::Lua);
}

} // namespace

std::string Header() {
    // `FirstRecordLine` counts these five lines and the one that opens the table, which take the
    // indexes 0 to 5. Adding or removing a line here means changing it too.
    return "--=====================\n"
           "--Risk Piece LuaConfig\n"
           "--程序代码生成修改无效\n"
           "--Edit by Nimbus 2020.11.18\n"
           "--=========================\n";
}

std::string GetPlatformFilePath() {
    const std::scoped_lock lock(folderLock);
    return chosenFolder.empty() ? Folders::Writable() : chosenFolder;
}

void SetPlatformFilePath(std::string_view folder) {
    const std::scoped_lock lock(folderLock);
    chosenFolder = folder;
}

std::string PathOf(std::string_view folder, std::string_view name) {
    return Format("{0}//{1}", folder, name);
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    // An "@" is escaped only behind two dashes: `--@` becomes `--\064`, which reads back the same
    // but does not hold the marker.
    for (const char letter : text) {
        // Unsigned, because a plain `char` may be negative: the bytes of UTF-8 text would then
        // fall below `ControlLimit` and be escaped.
        const auto byte = static_cast<unsigned char>(letter);
        if (letter == '"' || letter == '\\') {
            quoted += '\\';
            quoted += letter;
        } else if (letter == '\n') {
            quoted += "\\n";
        } else if (letter == '\r') {
            quoted += "\\r";
        } else if (byte < ControlLimit || byte == DeleteCharacter || (letter == '@' && quoted.ends_with("--"))) {
            // Three digits, so that a digit after it is not read as part of it.
            quoted += Format("\\{0:000}", static_cast<int>(byte));
        } else {
            quoted += letter;
        }
    }
    return quoted + "\"";
}

std::optional<std::string> Unescape(std::string_view inside) {
    std::string text;
    for (std::size_t index = 0; index < inside.size(); ++index) {
        if (inside[index] != '\\') {
            text += inside[index];
            continue;
        }
        if (++index == inside.size()) {
            return std::nullopt;
        }
        if (IsAsciiDigit(inside[index])) {
            int value = 0;
            // At most three digits belong to one escape: `\0651` gives "A" and then a plain "1".
            const std::size_t end = std::min(index + DecimalDigits, inside.size());
            for (; index < end && IsAsciiDigit(inside[index]); ++index) {
                value = value * 10 + (inside[index] - '0');
            }
            // The digit loop stops one past the last digit, and the outer loop steps on by itself.
            --index;
            if (value > MaximumByte) {
                return std::nullopt;
            }
            text += static_cast<char>(value);
            continue;
        }
        const std::optional<char> letter = EscapedCharacter(inside[index]);
        if (!letter) {
            return std::nullopt;
        }
        text += *letter;
    }
    return text;
}

std::vector<std::string_view> SplitItems(std::string_view body) {
    std::vector<std::string_view> items;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t index = 0; index < body.size(); ++index) {
        const char letter = body[index];
        if (quoted && letter == '\\') {
            // Skips the escaped character, so that `\"` does not end the string: `1,"a\",b",2`
            // gives three items.
            ++index;
        } else if (letter == '"') {
            quoted = !quoted;
        } else if (letter == ',' && !quoted) {
            items.push_back(body.substr(start, index - start));
            start = index + 1;
        }
    }
    // What follows the last comma is an item too, so an empty body gives one empty item.
    items.push_back(body.substr(start));
    return items;
}

std::optional<std::string> GetCfgValue(std::string_view item) {
    const std::size_t equals = item.find('=');
    const std::string_view value = equals == item.npos ? item : item.substr(equals + 1);
    const std::size_t first = value.find('"');
    if (first == value.npos) {
        return std::string(value);
    }
    const std::size_t last = value.rfind('"');
    // A lone quote is both the first and the last; the length 0 then gives an empty text, where
    // the subtraction would wrap around.
    return Unescape(value.substr(first + 1, last > first ? last - first - 1 : 0));
}

std::vector<std::string> LoadFileConfig(std::string_view folder, std::string_view name) {
    const std::string path = PathOf(folder, name);
    const std::optional<std::string> text = FileExists(path) ? TryReadFile(path) : std::nullopt;
    if (!text) {
        EngineLog::Error("未发现文件:{0}/{1}", folder, name);
        return {};
    }
    std::vector<std::string> lines;
    for (const std::string_view line : Split(WithoutByteOrderMark(*text), '\n')) {
        lines.emplace_back(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
    }
    // The line end of the last line starts no line of its own.
    if (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

} // namespace Nimbus::PuzzleFiles

namespace Nimbus {

void PuzzleFileWriter::Write(const std::string& path, std::string_view text) {
    // The paths are compared as text, so the mark must be set with the same spelling that is
    // written to. If writing the copy throws, the mark stays and the marked file has not been
    // replaced.
    if (m_damaged == path) {
        if (const std::optional<std::string> old = TryReadFile(path)) {
            WriteFile(path + std::string(DamagedSuffix), *old);
        }
    }
    m_damaged.reset();
    WriteFile(path, std::string(text) + "\n");
}

} // namespace Nimbus
