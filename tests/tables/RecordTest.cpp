/*
 * Fills configuration tables with generated cells and checks that the text and binary forms carry
 * the same content, then pins down byte layout, lookup by title and the result of short or odd
 * input. EveryTable pairs a name and a factory with the titles and column types of a record.
 * SampleText turns those types into a three-row file through SampleCell, and the first test sends
 * that text through one manager and the resulting bytes through a second. Log messages are
 * captured too, so an unexpected message fails a test just as a wrong cell does.
 */
#include "base/Text.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/AllTables.h"
#include "tests/support/log/LogCapture.h"

#include <gmock/gmock.h>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A table of any record, with what a test needs to fill it.
struct AnyTable {
    std::string_view name;
    std::shared_ptr<IConfigManager> (*create)();
    std::vector<std::string> titles;
    std::vector<ColumnType> types;
};

// Column types come from the record's schema, except for CfgDymaicTabItem1Key, which is described
// by its titles alone: a number first, then text throughout.
template <class Record>
AnyTable Describe(std::string_view name, std::shared_ptr<IConfigManager> (*create)()) {
    AnyTable table{name, create, Record::Titles()};
    if constexpr (std::is_same_v<Record, CfgDymaicTabItem1Key>) {
        table.types.resize(table.titles.size(), ColumnType::Text);
        table.types[0] = ColumnType::Uint;
    } else {
        for (const Column& column : SchemaOf<Record>().Columns()) {
            table.types.push_back(column.type);
        }
    }
    return table;
}

template <class Manager>
std::shared_ptr<IConfigManager> Create() {
    return std::make_shared<Manager>();
}

std::vector<AnyTable> EveryTable() {
    std::vector<AnyTable> tables{Describe<CfgString>("CfgString", Create<CfgStringMgr>),
                                 Describe<CfgTextAsset>("CfgTextAsset", Create<CfgTextAssetMgr>)};
    // Moves on by one with each macro entry, so NIMBUS_TABLES and Tables() must keep the same
    // order. Otherwise a record's titles would be paired with another table's factory.
    const TableInfo* info = DBConfigManager::Tables().data();
#define ADD_TABLE(name, id, accessor, Record, form) tables.push_back(Describe<Record>(#Record, (info++)->create));
    NIMBUS_TABLES(ADD_TABLE)
#undef ADD_TABLE
    return tables;
}

/// Differs from cell to cell, and uses the whole range of its type.
std::string SampleCell(ColumnType type, int serial) {
    switch (type) {
    case ColumnType::Byte:
        // Fits a byte while the serial is at most 255, so byte columns must lie within the first
        // 256 cells of a sample.
        return std::to_string(255 - serial);
    case ColumnType::Int:
        return std::to_string(std::numeric_limits<int>::min() + serial);
    case ColumnType::Uint:
        return std::to_string(std::numeric_limits<std::uint32_t>::max() - serial);
    case ColumnType::Float:
        return std::to_string(100 + serial) + ".4321";
    case ColumnType::Text:
        // Serials 4, 9, 14 and so on give an empty cell. Serial 3 gives a space, the character, a
        // bare line feed, a quote and six x's; the line feed must stay inside the cell because
        // rows end in CR LF.
        return serial % 5 == 4 ? "" : " 火\n\"" + std::string(serial * 2, 'x');
    case ColumnType::Vector:
        break;
    }
    return std::to_string(serial) + ";-0.25;1E-05;";
}

std::string SampleText(const AnyTable& table) {
    std::string text = Join(table.titles, "\t") + "\r\n";
    // Runs on across rows instead of restarting, so the key column differs from row to row: with
    // four columns the rows begin at serials 0, 4 and 8.
    int serial = 0;
    for (int row = 0; row < 3; ++row) {
        std::vector<std::string> cells;
        for (const ColumnType type : table.types) {
            cells.push_back(SampleCell(type, serial++));
        }
        text += Join(cells, "\t") + "\r\n";
    }
    return text;
}

TEST(Records, EveryRecordComesBackEqualFromBothWriters) {
    LogCapture log;
    std::size_t columnCount = 0;
    for (const AnyTable& table : EveryTable()) {
        SCOPED_TRACE(table.name);
        const std::string text = SampleText(table);
        const auto fromText = table.create();
        ASSERT_TRUE(fromText->Init(text, table.name));
        EXPECT_EQ(WithoutByteOrderMark(fromText->ToText()), text);

        const auto fromBinary = table.create();
        // A second, fresh manager reads the bytes, so nothing left over from the text load can
        // hide a column that the binary form drops.
        ASSERT_TRUE(fromBinary->InitFromBytes(fromText->ToBinary(), table.name));
        EXPECT_EQ(WithoutByteOrderMark(fromBinary->ToText()), text);
        EXPECT_EQ(fromBinary->title, table.titles);
        EXPECT_THAT(log.Take(), IsEmpty());
        columnCount += table.titles.size();
    }
    // Stored binary files depend on every column being there.
    EXPECT_EQ(columnCount, 496U);
}

TEST(Records, TheConditionsOfACorrectionInterleave) {
    CfgSkillCorrectMgr table;
    table.SetList({{.Group = 1,
                    .Condition = {2, 4, 6, 8},
                    .ConditionParam = {3, 5, 7, -1},
                    .TargetType = 9,
                    .ResultType = 10,
                    .ResultParam = 11,
                    .ResultData = 12}});
    // After the three header bytes comes Group as a little-endian 01000000. Each condition byte is
    // then followed by its own four-byte parameter: 02 with 03000000, up to 08 with ffffffff for
    // -1.
    EXPECT_EQ(ToHex(table.ToBinary()), "02000001000000"
                                       "020300000004050000000607000000"
                                       "08ffffffff090a0000000b0000000c000000");
}

TEST(Records, TextColumnsAreFoundByTitleAndAMissingOneIsReportedForEachRow) {
    LogCapture log;
    CfgDialogOptionMgr table;
    table.Init("option_4_2\toption_4_1\toption_4_0\tId\tnote\toption_name_4_0\toption_name_4_1\toption_name_4_2\t"
               "option_name_4_3\r\n30\t20\t10\t1\t\ta\tb\tc\td\r\n0\t0\t0\t2\t\ta\tb\tc\r\n",
               "t");
    // The file lists the option columns backwards, so 10, 20, 30 proves lookup by title. The
    // fourth element has no column and reads 0.
    EXPECT_THAT(table[1]->option, ElementsAre(10, 20, 30, 0));
    EXPECT_THAT(table[2]->option_name, ElementsAre("a", "b", "c", ""));
    const std::string missing = "TabFile: read data error, file:t, colName:option_4_3";
    // The second row has eight cells, so column index 8 lies past its end. That error comes before
    // the row's own report of the missing title, which means the names are read before the
    // options.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(missing, "TabFile:t Wrong ColIndex: 8 At Line: 1", missing));
}

TEST(Records, OnlySomeTablesMayBeStoredWithoutRowBytes) {
    LogCapture log;
    // A count of 4, one column and the title "id", with no row bytes after it. The count is one
    // more than the number of rows, so this header promises three.
    const std::string header = FromHex("040001026964");
    std::vector<std::string_view> accepted;
    for (const AnyTable& table : EveryTable()) {
        const auto manager = table.create();
        const bool loaded = manager->InitFromBytes(header, table.name);
        EXPECT_EQ(manager->RowCount(), 0U);
        // A refusal logs exactly one message, and an accepted table logs none. Either way the
        // table stays empty.
        EXPECT_EQ(log.Take().size(), loaded ? 0U : 1U);
        if (loaded) {
            accepted.push_back(table.name);
        }
    }
    EXPECT_THAT(accepted,
                testing::UnorderedElementsAre("CfgString", "CfgFightCamera", "CfgSceneLoad", "CfgSceneLoadTip",
                                              "CfgSceneTalk", "CfgSceneBg", "CfgObjPoolFilter", "CfgObjPoolInfo"));
}

TEST(SkillDisplayTable, TheTextFormKeepsItsOwnColumnsAndTheBinaryFormTheFixedOnes) {
    LogCapture log;
    CfgDymaicTabItem1KeyMgr table;
    // The title Crit appears twice and the first column wins, so the cell is 5 and not 6. The key
    // 12 is found although ID stands third.
    table.Init("Crit\tExtra\tID\tCrit\r\n5\tmore\t12\t6\r\n", "t");
    EXPECT_EQ(WithoutByteOrderMark(table.ToText()), "Crit\tExtra\tID\r\n5\tmore\t12\r\n");
    EXPECT_THAT(log.Take(), IsEmpty());

    CfgDymaicTabItem1KeyMgr stored;
    ASSERT_TRUE(stored.InitFromBytes(table.ToBinary(), "t"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("\"Extra\"")));
    const auto& cells = stored[12]->ObjDic();
    // The binary form has 55 fixed columns: Extra is dropped with an error, and a column that the
    // text lacked, such as Invisible, reads as empty text.
    EXPECT_EQ(cells.size(), 55U);
    EXPECT_EQ(*cells.Find("ID"), "12");
    EXPECT_EQ(*cells.Find("Crit"), "5");
    EXPECT_EQ(*cells.Find("Invisible"), "");
}

TEST(SkillDisplayTable, AnEmptyTableHasItsTitlesAndABadIdReadsZero) {
    LogCapture log;
    std::string bytes = CfgDymaicTabItem1KeyMgr().ToBinary();
    EXPECT_EQ(ToHex(bytes.substr(0, 6)), "010037024944");

    // Turns the empty table into one with a single row: the count goes from 1 to 2, then come the
    // one-character id "x" and 54 zero lengths for the other columns, 55 cells in all.
    bytes[0] = 2;
    bytes += "\x01x" + std::string(54, '\0');
    CfgDymaicTabItem1KeyMgr table;
    EXPECT_TRUE(table.InitFromBytes(bytes, "t"));
    EXPECT_TRUE(table.Has(0));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("\"x\"")));
}

} // namespace
} // namespace Nimbus
