/*
 * Runs the four table templates over one small record to compare how they treat repeated keys,
 * refused rows, second loads and damaged files. Rows come in as text, as bytes or through SetList,
 * and the names joined in list order show which were kept. Failures are judged by the return value
 * together with the exact log lines. A line left in the log fails a fixture test when it ends.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "tables/format/Schema.h"
#include "tables/managers/StrDBConfigManager.h"
#include "tests/support/Paths.h"
#include "tests/support/log/LogCapture.h"

#include <gmock/gmock.h>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Item {
    NIMBUS_RECORD(Item);
    NIMBUS_COLUMN(int, id);
    NIMBUS_COLUMN(std::string, name);

    int GetKey1() const { return id; }
    const std::string& GetKey2() const { return name; }
};

// Refuses a row by its content, which plain parsing would accept. The using-declaration keeps the
// other ReadItem overloads visible, as the one declared here would otherwise hide them.
struct Picky : Item {
    using Item::ReadItem;
    bool ReadItem(TabFile& file) { return Item::ReadItem(file) && name != "refused"; }
};

// Each class passes itself to its template, and its name is what the log lines below begin with.
class Keyed : public CCfg1KeyMgrTemplate<Keyed, int, Picky> {};
class Grouped : public CCfg1GroupMgrTemplate<Grouped, int, Picky> {};
class Paired : public CCfg2KeyMgrTemplate<Paired, int, std::string, Picky> {};
class Listed : public CCfgListMgrTemplate<Listed, Picky> {};

std::string Names(const std::vector<const Picky*>& rows) {
    std::string names;
    for (const Picky* row : rows) {
        names += row->name;
    }
    return names;
}

class TableManager : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(log.Take(), IsEmpty()); }

    static std::string Failed(const std::string& rest) { return "[ERROR] Failed to init TabManager:" + rest; }

    const std::string rows = "id\tname\r\n7\ta\r\n-5\tb\r\n7\tc\r\n7\ta\r\n";
    LogCapture log;
    TempFolder folder;
    const std::string path = folder / "table.txt";
};

// Repeated keys are reported but do not make Init fail. Lines count from 0 after the title. The
// list keeps the file's order while ItemTable is sorted by key, so -5 leads there.
TEST_F(TableManager, TheFirstRowOfAKeyWins) {
    Keyed table;
    EXPECT_TRUE(table.Init(rows, "t"));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(Failed("Keyed, multi key:7, line:2"), Failed("Keyed, multi key:7, line:3")));
    EXPECT_EQ(Names(table.GetList()), "ab");
    EXPECT_EQ(table[7]->name, "a");
    EXPECT_EQ(table.ItemTable().begin()->first, -5);
    EXPECT_EQ(table.GetConfig(6), nullptr);
    EXPECT_FALSE(table.Has(6));
}

TEST_F(TableManager, GroupsAndListsKeepEveryRowInFileOrder) {
    Grouped groups;
    groups.Init(rows, "t");
    EXPECT_EQ(Names(*groups.GetGroup(7)), "aca");
    EXPECT_EQ(groups[6], nullptr);
    Listed list;
    list.Init(rows, "t");
    EXPECT_EQ(Names(list.m_ItemTable), "abca");
}

// The pair of 7 and "c" is new and stays, so group 7 holds two rows; the second 7 and "a" is left
// out of the list as well.
TEST_F(TableManager, ARepeatedPairOfKeysIsDropped) {
    Paired table;
    table.Init(rows, "t");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(Failed("Paired, multi key1:7, key2:a, line:3")));
    EXPECT_EQ(table.GetGroup(7)->size(), 2U);
    EXPECT_EQ(table.GetGroup(6), nullptr);
    EXPECT_EQ(Names(table.list), "abc");
}

TEST_F(TableManager, RepeatedKeysOfABinaryFileAreReportedWithoutALine) {
    Listed source;
    source.Init("id\tname\r\n7\ta\r\n7\ta\r\n", "t");
    source.WriteBinary(path);
    EXPECT_TRUE(Keyed().InitBinary(path));
    EXPECT_TRUE(Paired().InitBinary(path));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(Failed("Keyed, multi key:7"), Failed("Paired, multi key1:7, key2:a")));
}

// Keyed and Listed skip the refused row, read on and report success. Grouped and Paired stop there
// and return false, but keep the row they already had.
TEST_F(TableManager, ARefusedRowStopsOnlyGroupsAndPairs) {
    const auto load = [](auto&& table) {
        const bool finished = table.Init("id\tname\r\n1\ta\r\n2\trefused\r\n3\tc\r\n", "t");
        return Names(table.list) + (finished ? "" : " stopped");
    };
    EXPECT_EQ(load(Keyed()), "ac");
    EXPECT_EQ(load(Listed()), "ac");
    EXPECT_EQ(load(Grouped()), "a stopped");
    EXPECT_EQ(load(Paired()), "a stopped");
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(Failed("Keyed , read line error, line:1 "), Failed("Listed, read line error, line:1"),
                            Failed("Grouped, read line error, line:1"), Failed("Paired, read line error, line:1")));
}

// A table counts as loaded once it has rows, so an absent file, empty text and a bare title line
// all leave it open to another Init. The absent file is not logged either: the two errors taken
// below come from the loads after the rows.
TEST_F(TableManager, OnlyAnEmptyTableLoadsAgain) {
    Grouped table;
    EXPECT_FALSE(table.InitBinary(path));
    EXPECT_TRUE(table.Init("", "t"));
    EXPECT_TRUE(table.Init("id\tname\r\n", "t"));
    EXPECT_TRUE(table.Init(rows, "t"));
    EXPECT_THAT(table.title, ElementsAre("id", "name"));

    EXPECT_FALSE(table.Init("id\tname\r\n1\tz\r\n", "t"));
    EXPECT_FALSE(table.InitBinary(path));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(Failed("Grouped, already inited"), Failed("Grouped, already inited")));
    EXPECT_EQ(Names(table.list), "abca");
}

TEST_F(TableManager, AnalyzeFilesRowsThatWereSetFromOutside) {
    StrDBConfigManager asset;
    CfgStringMgr& table = *asset.cfgStringMgr;
    // SetList fills the list and not the keys, so Has finds nothing until Init files the rows.
    // They came from no file, hence the "XXX" in place of a line number.
    table.SetList({{1, "first"}, {1, "second"}});
    EXPECT_FALSE(table.Has(1));
    asset.Init();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(Failed("CfgStringMgr, multi key:1, line:XXX")));
    EXPECT_EQ(table.list.size(), 2U);

    // Analyze adds to the keys it has: row 1 is no longer in the list but is still found, and
    // keeps its first content.
    table.SetList({{2, "third"}});
    table.Analyze();
    EXPECT_EQ(table[1]->Content, "first");
    EXPECT_EQ(table[2]->Content, "third");
}

// The unknown column "x" is dropped from the text. The binary form still lists the source's three
// titles in their old order, yet its values are the record's: -2 as feffffff, then "ab" after its
// length.
TEST_F(TableManager, WritesValuesInTheRecordsOrderWhateverTheSourcesWas) {
    Keyed table;
    table.Init("name\tx\tid\r\nab\t9\t-2\r\n", "t");
    table.WriteTxt(path);
    EXPECT_EQ(ReadFile(path), std::string(Utf8ByteOrderMark) + "id\tname\r\n-2\tab\r\n");
    table.WriteBinary(path);
    // The first two bytes are the number of rows plus one, low byte first, and the third is the
    // number of titles.
    EXPECT_EQ(ToHex(ReadFile(path)), "020003046e616d650178026964feffffff026162");
}

TEST_F(TableManager, AShortBinaryFileKeepsItsWholeRows) {
    Listed source;
    source.Init(rows, "t");
    const std::string bytes = source.ToBinary();
    // Two bytes of row count, one of title count, then 3 and 5 bytes for "id" and "name" with
    // their lengths. A row is a 4-byte id and a one-letter name with its length.
    const std::size_t headerSize = 11;
    const std::size_t rowSize = 6;
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        Listed table;
        EXPECT_FALSE(table.InitFromBytes(bytes.substr(0, size), "t"));
        // Cut to 22 bytes, for example, the file has 11 left for rows, so one whole row is kept
        // and the 5 bytes of the next are not.
        EXPECT_EQ(table.list.size(), size < headerSize ? 0 : (size - headerSize) / rowSize);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Failed to read file t")));
    }
    EXPECT_TRUE(Listed().InitFromBytes(FromHex("000000"), "no rows"));
}

TEST_F(TableManager, AnUnreadableBinaryFileIsReported) {
    // A regular file whose first bytes nobody can read, not even root.
    EXPECT_FALSE(Keyed().InitBinary("/proc/self/mem"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("[ERROR] Failed to open file /proc/self/mem"));
}

TEST_F(TableManager, WhatAFormCannotHoldLeavesTheOldFile) {
    WriteFile(path, "old");
    CfgStringMgr table;
    // A tab or a line end inside a cell would be read back as a cell or row boundary.
    for (const char* content : {"a\tb", "a\r\nb"}) {
        table.SetList({{1, content}});
        table.WriteTxt(path);
    }
    // The title count has one byte, so 256 is one too many.
    table.title.resize(256);
    table.WriteBinary(path);
    table.title.resize(255);
    // The row count is stored plus one in two bytes: 65535 rows would need 65536, while the 65534
    // below just fit as ffff.
    table.SetList(std::vector<CfgString>(65535));
    table.WriteBinary(path);
    EXPECT_EQ(log.TakeErrors().size(), 4U);
    EXPECT_EQ(ReadFile(path), "old");

    table.SetList(std::vector<CfgString>(65534));
    table.WriteBinary(path);
    EXPECT_EQ(ToHex(ReadFile(path).substr(0, 3)), "ffffff");

    // `path` is a regular file, so nothing can be created beneath it.
    table.WriteBinary(path + "/below");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("[ERROR] Failed to open file " + path + "/below"));
}

} // namespace
} // namespace Nimbus
