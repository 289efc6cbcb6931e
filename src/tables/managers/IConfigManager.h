#pragma once

#include "base/Shared.h"

#include <string>
#include <string_view>
#include <vector>

namespace Nimbus {

class BinaryReaderTabFile;
class BinaryWriterTabFile;
class TabFile;
class TxtWriterTabFile;

/// A table of any kind, with its two file forms. One thread loads it; after that any number may read it.
class IConfigManager : public Shared {
public:
    IConfigManager() = default;
    IConfigManager(const IConfigManager&) = delete;
    IConfigManager& operator=(const IConfigManager&) = delete;

    /// A missing file gives false in silence. A damaged one is logged, and the rows before the damage stay.
    bool InitBinary(const std::string& path);
    /// As `InitBinary`, from the file's bytes. Here and below, the name is only for messages.
    bool InitFromBytes(std::string_view bytes, std::string_view name);
    bool Init(std::string text, std::string_view name);

    /// A failure is logged and leaves the file as it was.
    void WriteBinary(const std::string& path) const;
    void WriteTxt(const std::string& path) const;

    /// The whole file. Each throws `TableFormatError` for a table that its form cannot hold.
    std::string ToBinary() const;
    std::string ToText() const;

    virtual std::size_t RowCount() const = 0;

    /// The titles of the file that was loaded.
    std::vector<std::string> title;

protected:
    /// In place of a row's line in messages.
    static constexpr int BinaryRow = -1;
    static constexpr int AnalyzedRow = -2;

    void ReportRepeatedKey(std::string_view key, int line) const;
    void ReportRepeatedKeys(std::string_view key1, std::string_view key2, int line) const;

    enum class Kind { OneKey, Group, TwoKeys, List };

    virtual Kind GetKind() const = 0;
    virtual bool IsLoaded() const = 0;
    /// Whether stored binary files of this table may promise rows and hold none.
    virtual bool MayLackRowBytes() const { return false; }
    virtual std::vector<std::string> TextTitles() const = 0;
    virtual std::vector<std::string> BinaryTitles() const { return title; }

    virtual void ClearList() = 0;
    /// Comes before the rows of a load, of which there are at most `count`.
    virtual void MakeRoom(std::size_t count) = 0;
    virtual bool ReadRow(TabFile& file) = 0;
    virtual void ReadRow(BinaryReaderTabFile& reader) = 0;
    virtual void WriteRow(std::size_t index, BinaryWriterTabFile& writer) const = 0;
    virtual std::string WriteRow(std::size_t index, const TxtWriterTabFile& writer) const = 0;

    std::string TypeName() const;

private:
    bool BeginLoad();
    /// Says whether the load goes on.
    bool ReportRefusedRow(int line) const;
    void Write(const std::string& path, std::string (IConfigManager::*form)() const) const;
};

} // namespace Nimbus
