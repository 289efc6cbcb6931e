#include "tables/managers/IConfigManager.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "base/TypeName.h"
#include "framework/log/front/LogSystem.h"
#include "tables/format/BinaryTabFile.h"
#include "tables/format/TabFile.h"
#include "tables/format/TxtWriterTabFile.h"

#include <algorithm>
#include <system_error>

namespace Nimbus {

namespace {

// The header holds the number of rows plus one in 16 bits, and the number of titles in 8.
constexpr std::size_t MaxBinaryRows = 65534;
constexpr std::size_t MaxBinaryTitles = 255;

void ReportUnopened(const std::string& path) {
    LogSystem::Error("[ERROR] Failed to open file {0}", path);
}

/// The text form has no escapes, so a line must not be empty or hold more separators than its cells need.
bool ReadsBackAs(std::string_view line, std::size_t cellCount) {
    const std::size_t separators = std::ranges::count(line, TabFile::Separator);
    return !line.empty() && separators + 1 == cellCount && line.find(TabFile::LineEnd) == line.npos;
}

} // namespace

bool IConfigManager::BeginLoad() {
    if (IsLoaded()) {
        LogSystem::Error("[ERROR] Failed to init TabManager:{0}, already inited", TypeName());
        return false;
    }
    title.clear();
    ClearList();
    return true;
}

bool IConfigManager::Init(std::string text, std::string_view name) {
    if (!BeginLoad()) {
        return false;
    }
    TabFile file(std::string(name), std::move(text));
    title = file.GetTitle();
    MakeRoom(file.Count());
    while (file.Next()) {
        if (!ReadRow(file) && !ReportRefusedRow(file.CurrentLine())) {
            return false;
        }
    }
    return true;
}

bool IConfigManager::InitBinary(const std::string& path) {
    if (!BeginLoad() || !FileExists(path)) {
        return false;
    }
    const std::optional<std::string> bytes = TryReadFile(path);
    if (!bytes) {
        ReportUnopened(path);
        return false;
    }
    return InitFromBytes(*bytes, path);
}

bool IConfigManager::InitFromBytes(std::string_view bytes, std::string_view name) {
    if (!BeginLoad()) {
        return false;
    }
    try {
        BinaryReaderTabFile reader(bytes);
        const std::size_t rowCount = std::max<std::size_t>(reader.Read_ushort(), 1) - 1;
        for (int left = reader.Read_byte(); left > 0; --left) {
            title.emplace_back(reader.Read_string());
        }
        if (reader.BytesLeft() == 0 && MayLackRowBytes()) {
            return true;
        }
        // A row takes at least a byte, so a false count cannot claim much memory.
        MakeRoom(std::min(rowCount, reader.BytesLeft() + 1));
        for (std::size_t i = 0; i < rowCount; ++i) {
            ReadRow(reader);
        }
        return true;
    } catch (const TableFormatError& error) {
        LogSystem::Error("[ERROR] Failed to read file {0}: {1}", name, error.what());
        return false;
    }
}

std::string IConfigManager::ToBinary() const {
    const std::vector<std::string> titles = BinaryTitles();
    if (RowCount() > MaxBinaryRows || titles.size() > MaxBinaryTitles) {
        throw TableFormatError(Format("{0} has {1} rows and {2} titles, and the binary form holds {3} and {4}",
                                      TypeName(), RowCount(), titles.size(), MaxBinaryRows, MaxBinaryTitles));
    }
    std::string bytes;
    BinaryWriterTabFile writer(bytes);
    writer.Write_ushort(static_cast<std::uint16_t>(RowCount() + 1));
    writer.Write_byte(static_cast<std::uint8_t>(titles.size()));
    for (const std::string& columnTitle : titles) {
        writer.Write_string(columnTitle);
    }
    for (std::size_t i = 0; i < RowCount(); ++i) {
        WriteRow(i, writer);
    }
    return bytes;
}

std::string IConfigManager::ToText() const {
    const std::vector<std::string> titles = TextTitles();
    const std::string titleLine = Join(titles, std::string(1, TabFile::Separator));
    if (!ReadsBackAs(titleLine, titles.size())) {
        throw TableFormatError(Format("the titles of {0} make no title line", TypeName()));
    }
    std::string text(Utf8ByteOrderMark);
    text.append(titleLine).append(TabFile::LineEnd);
    for (std::size_t i = 0; i < RowCount(); ++i) {
        std::string line = WriteRow(i, TxtWriterTabFile());
        if (!line.empty()) {
            line.pop_back();
        }
        if (!ReadsBackAs(line, titles.size())) {
            throw TableFormatError(Format("row {0} of {1} holds a TAB or a line end, or lacks cells", i, TypeName()));
        }
        text.append(line).append(TabFile::LineEnd);
    }
    return text;
}

void IConfigManager::WriteBinary(const std::string& path) const {
    Write(path, &IConfigManager::ToBinary);
}

void IConfigManager::WriteTxt(const std::string& path) const {
    Write(path, &IConfigManager::ToText);
}

void IConfigManager::Write(const std::string& path, std::string (IConfigManager::*form)() const) const {
    try {
        WriteFile(path, (this->*form)());
    } catch (const TableFormatError& error) {
        LogSystem::Error("[ERROR] Failed to write file {0}: {1}", path, error.what());
    } catch (const std::system_error&) {
        ReportUnopened(path);
    }
}

bool IConfigManager::ReportRefusedRow(int line) const {
    if (GetKind() == Kind::OneKey) {
        LogSystem::Error("[ERROR] Failed to init TabManager:{0} , read line error, line:{1} ", TypeName(), line);
        return true;
    }
    LogSystem::Error("[ERROR] Failed to init TabManager:{0}, read line error, line:{1}", TypeName(), line);
    return GetKind() == Kind::List;
}

void IConfigManager::ReportRepeatedKey(std::string_view key, int line) const {
    if (line == BinaryRow) {
        LogSystem::Error("[ERROR] Failed to init TabManager:{0}, multi key:{1}", TypeName(), key);
        return;
    }
    const std::string where = line == AnalyzedRow ? "XXX" : std::to_string(line);
    LogSystem::Error("[ERROR] Failed to init TabManager:{0}, multi key:{1}, line:{2}", TypeName(), key, where);
}

void IConfigManager::ReportRepeatedKeys(std::string_view key1, std::string_view key2, int line) const {
    if (line == BinaryRow) {
        LogSystem::Error("[ERROR] Failed to init TabManager:{0}, multi key1:{1}, key2:{2}", TypeName(), key1, key2);
        return;
    }
    LogSystem::Error("[ERROR] Failed to init TabManager:{0}, multi key1:{1}, key2:{2}, line:{3}", TypeName(), key1,
                     key2, line);
}

std::string IConfigManager::TypeName() const {
    return ShortTypeName(typeid(*this));
}

} // namespace Nimbus
