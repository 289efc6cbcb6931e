#pragma once

#include "tables/format/BinaryTabFile.h"
#include "tables/format/TabFile.h"
#include "tables/managers/IConfigManager.h"

#include <concepts>
#include <map>

namespace Nimbus {

/// What a row offers its manager. `NIMBUS_RECORD` supplies all of it but the keys.
template <class T>
concept ITabItem = requires(T row, TabFile& file, BinaryReaderTabFile& reader, BinaryWriterTabFile& binary,
                            const TxtWriterTabFile& text) {
    { row.ReadItem(file) } -> std::same_as<bool>;
    { row.ReadItem(reader) } -> std::same_as<bool>;
    row.WriteItem(binary);
    { row.WriteItem(text) } -> std::same_as<std::string>;
    T::Titles();
};

template <class T, class K>
concept ITabItemWith1Key = requires(const T row) {
    { row.GetKey1() } -> std::convertible_to<K>;
};

template <class T, class K2>
concept ITabItemWith2Key = requires(const T row) {
    { row.GetKey2() } -> std::convertible_to<K2>;
};

/// Owns the rows of a table. A row stays where it is for as long as its manager lives.
template <class T>
class RowStore : public IConfigManager {
public:
    using Row = T;
    using Rows = std::vector<const T*>;

    const Rows& GetList() const { return list; }
    std::size_t RowCount() const override { return list.size(); }

    /// The rows in file order.
    Rows list;

protected:
    /// Files a row under its key; false for a row that is to be dropped.
    virtual bool Index(const T& row, int line) = 0;

    /// Replaces `list` and leaves the keys alone; `Analyze` then files the new rows.
    void SetList(std::vector<T> rows) {
        list.clear();
        for (const T& row : m_blocks.emplace_back(std::move(rows))) {
            list.push_back(&row);
        }
    }

    bool Analyze() {
        for (const T* row : list) {
            Index(*row, AnalyzedRow);
        }
        return true;
    }

    template <class Map, class Key>
    static const typename Map::mapped_type* Find(const Map& map, const Key& key) {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }

    static std::string KeyText(const std::string& key) { return key; }
    static std::string KeyText(std::integral auto key) { return std::to_string(key); }

    std::vector<std::string> TextTitles() const override { return T::Titles(); }

private:
    bool MayLackRowBytes() const override {
        return requires { T::MayLackRowBytes; };
    }
    void ClearList() override { list.clear(); }

    void MakeRoom(std::size_t count) override {
        static_assert(ITabItem<T>);
        m_blocks.emplace_back().reserve(count);
        list.reserve(count);
    }

    bool ReadRow(TabFile& file) override {
        T& row = m_blocks.back().emplace_back();
        if (!row.ReadItem(file)) {
            return false;
        }
        Keep(row, file.CurrentLine());
        return true;
    }

    void ReadRow(BinaryReaderTabFile& reader) override {
        T& row = m_blocks.back().emplace_back();
        row.ReadItem(reader);
        Keep(row, BinaryRow);
    }

    void Keep(const T& row, int line) {
        if (Index(row, line)) {
            list.push_back(&row);
        }
    }

    void WriteRow(std::size_t index, BinaryWriterTabFile& writer) const override { list[index]->WriteItem(writer); }
    std::string WriteRow(std::size_t index, const TxtWriterTabFile& writer) const override {
        return list[index]->WriteItem(writer);
    }

    /// One block for each load or `SetList`. A block never grows beyond the room made for it.
    std::vector<std::vector<T>> m_blocks;
};

/// One row for each key; of rows with the same key the first wins. `M` is the manager that derives from this.
template <class M, class K, ITabItemWith1Key<K> T>
class CCfg1KeyMgrTemplate : public RowStore<T> {
public:
    using RowStore<T>::Analyze;
    using RowStore<T>::SetList;

    /// The row, or null.
    const T* GetConfig(const K& key) const {
        const T* const* row = this->Find(m_ItemTable, key);
        return row == nullptr ? nullptr : *row;
    }
    const T* operator[](const K& key) const { return GetConfig(key); }
    bool Has(const K& key) const { return m_ItemTable.contains(key); }
    const std::map<K, const T*>& ItemTable() const { return m_ItemTable; }

private:
    IConfigManager::Kind GetKind() const override { return IConfigManager::Kind::OneKey; }
    bool IsLoaded() const override { return !m_ItemTable.empty(); }

    bool Index(const T& row, int line) override {
        // Files are mostly sorted by key, so the end is the likely place.
        const std::size_t before = m_ItemTable.size();
        m_ItemTable.try_emplace(m_ItemTable.end(), row.GetKey1(), &row);
        if (m_ItemTable.size() == before) {
            this->ReportRepeatedKey(this->KeyText(row.GetKey1()), line);
            return false;
        }
        return true;
    }

    std::map<K, const T*> m_ItemTable;
};

/// Rows grouped under a shared key, each group in file order.
template <class M, class K, ITabItemWith1Key<K> T>
class CCfg1GroupMgrTemplate : public RowStore<T> {
public:
    using RowStore<T>::Analyze;
    using RowStore<T>::SetList;

    /// The group, which is never empty, or null.
    const std::vector<const T*>* GetGroup(const K& key) const { return this->Find(m_ItemTable, key); }
    const std::vector<const T*>* operator[](const K& key) const { return GetGroup(key); }
    const std::map<K, std::vector<const T*>>& ItemTable() const { return m_ItemTable; }

private:
    IConfigManager::Kind GetKind() const override { return IConfigManager::Kind::Group; }
    bool IsLoaded() const override { return !m_ItemTable.empty(); }

    bool Index(const T& row, int /*line*/) override {
        m_ItemTable[row.GetKey1()].push_back(&row);
        return true;
    }

    std::map<K, std::vector<const T*>> m_ItemTable;
};

/// One row for each pair of keys; of rows with the same pair the first wins.
template <class M, class K1, class K2, ITabItemWith1Key<K1> T>
    requires ITabItemWith2Key<T, K2>
class CCfg2KeyMgrTemplate : public RowStore<T> {
public:
    /// The rows of a first key by their second, or null.
    const std::map<K2, const T*>* GetGroup(const K1& key) const { return this->Find(m_ItemTable, key); }

private:
    IConfigManager::Kind GetKind() const override { return IConfigManager::Kind::TwoKeys; }
    bool IsLoaded() const override { return !m_ItemTable.empty(); }

    bool Index(const T& row, int line) override {
        if (!m_ItemTable[row.GetKey1()].try_emplace(row.GetKey2(), &row).second) {
            this->ReportRepeatedKeys(this->KeyText(row.GetKey1()), this->KeyText(row.GetKey2()), line);
            return false;
        }
        return true;
    }

    std::map<K1, std::map<K2, const T*>> m_ItemTable;
};

/// Rows without a key.
template <class M, class T>
class CCfgListMgrTemplate : public RowStore<T> {
public:
    const std::vector<const T*>& m_ItemTable = this->list;

private:
    IConfigManager::Kind GetKind() const override { return IConfigManager::Kind::List; }
    bool IsLoaded() const override { return !m_ItemTable.empty(); }
    bool Index(const T& /*row*/, int /*line*/) override { return true; }
};

} // namespace Nimbus
