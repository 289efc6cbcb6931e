/*
 * Checks how piece puzzle records are turned into lines of a Lua config file and back, and how the
 * record store saves and loads that file. Expected bytes are put together from a fixed header,
 * generated record lines and a fixed footer, then compared with what the store writes into a test
 * folder. Some cases parse single lines without the store, others save, reload and compare IDs,
 * and one runs the written file in Lua. The store is a singleton shared by the tests, so the
 * fixture has to reset it before each case.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "lua/LuaTable.h"
#include "tests/support/lua/LuaTest.h"
#include "tools/piecepuzzle/RiskPieceMgr.h"

#include <filesystem>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view Head = "--=====================\n"
                                  "--Risk Piece LuaConfig\n"
                                  "--程序代码生成修改无效\n"
                                  "--Edit by Nimbus 2020.11.18\n"
                                  "--=========================\n"
                                  "local LfgRiskPieces ={ \n";

// The line with "--@" ends the part the loader reads, so the functions below it are not taken for
// records. They walk the table with the length operator, which is why record keys must run from 1
// without gaps.
constexpr std::string_view Footer =
    "}\n"
    "\n"
    "--@主体函数\n"
    "LfgRiskPieceMgr={}\n"
    "\n"
    "function LfgRiskPieceMgr.GetRiskPieceById(key)\n"
    "\tfor i=1,#LfgRiskPieces do\n"
    "\t\tif LfgRiskPieces[i] and LfgRiskPieces[i].ID == key then\n"
    "\t\t\treturn LfgRiskPieces[i]\n"
    "\t\tend\n"
    "\tend\n"
    "end\n"
    "\n"
    "\n"
    "function LfgRiskPieceMgr.GetRiskPieceByGroup(key)\n"
    "\tlocal groupTab={}\n"
    "\tlocal id=1\n"
    "\tfor i=1,#LfgRiskPieces do\n"
    "\t\tif LfgRiskPieces[i] and LfgRiskPieces[i].GroupID == key then\n"
    "\t\t\tgroupTab[id] = LfgRiskPieces[i]\n"
    "\t\t\tid = id+1\n"
    "\t\tend\n"
    "\tend\n"
    "\treturn groupTab\n"
    "end\n"
    "\n"
    "\n"
    "function LfgRiskPieceMgr.GetRiskPieceByGroupOrder(groupId,orderId)\n"
    "\tfor i=1,#LfgRiskPieces do\n"
    "\t\tif LfgRiskPieces[i] and LfgRiskPieces[i].GroupID == groupId and LfgRiskPieces[i].OrderId == orderId then\n"
    "\t\t\treturn LfgRiskPieces[i]\n"
    "\t\tend\n"
    "\tend\n"
    "end\n";

/// A board whose cells 2 and 3 are type 3, cell 5 type 5, cell 47 type 7 and cell 48 type 1.
std::string Board() {
    // Joined with single spaces, 49 one-digit cells give 97 characters. The last two cells get
    // different types so that a shift or a lost cell at the end shows up in the comparisons.
    std::vector<std::string> cells(49, "0");
    cells[2] = cells[3] = "3";
    cells[5] = "5";
    cells[47] = "7";
    cells[48] = "1";
    return Join(cells, " ");
}

std::shared_ptr<RiskCfgData> Example(int id, int group, int order, std::string content = "北门") {
    auto record = std::make_shared<RiskCfgData>();
    record->ID = id;
    record->Group = group;
    record->OrderId = order;
    record->Times = 45;
    record->PieceCfg = Board();
    // The record holds the board twice, as text and as an array. Both are filled here, because one
    // test compares the array of a parsed record with the array of this one.
    record->SetPieceArray(record->PieceCfg);
    record->Content = std::move(content);
    return record;
}

class PiecePuzzleFile : public LuaTest {
protected:
    PiecePuzzleFile() {
        // Must come before the first use of Path(), which asks the manager for the full name of
        // its file.
        manager.FilePath = folder.Path();
        manager.ClearRiskCfgData();
        // Reading a file that holds no record starts the writer afresh too.
        WriteFile(Path(), "--\n");
        // The file has to hold at least something: loading an empty one returns false and leaves
        // the store untouched.
        manager.LoadCfgData();
        // Each test begins without a config file, which the test for a missing file relies on.
        std::filesystem::remove(Path());
    }

    std::string Path() const { return manager.FileFullPath(); }

    // Keeps the order in which the manager hands out its records, so tests can check sorting as
    // well as content.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& record : manager.GetAllRecords()) {
            ids.push_back(record->ID);
        }
        return ids;
    }

    /// Runs the file as the game does, then the chunk, which reads the table through the file's functions.
    std::string RunInLua(const std::string& file, std::string_view chunk) {
        // The file text arrives as the chunk's argument, so it needs no quoting, and assert turns
        // a syntax error into a failure. The record table is local to that chunk; the second chunk
        // can reach it only through the global LfgRiskPieceMgr.
        Run<void>(R"(assert(loadstring(..., "=generated"))())", file);
        return Run<std::string>(chunk);
    }

    RiskPieceMgr& manager = RiskPieceMgr::GetInstance();
};

TEST_F(PiecePuzzleFile, WritesARecordLineWithItsLayoutAndReadsItBack) {
    const auto record = Example(7, 2, 3);
    // Two pieces are parted by an underscore, and each has three numbers: an integer, then two
    // coordinates that may be negative or fractional.
    record->SetPiecePosition("0 -351.5 120_3 12.25 -7");
    // The argument is the table key and has nothing to do with the ID: key 4 goes with ID 7 here.
    const std::string line = record->RecordLineText(4);
    EXPECT_EQ(line, R"([4]={["ID"]=7,["GroupID"]=2,["OrderId"]=3,["Times"]=45,["PieceCfg"]=")" + Board() +
                        R"(",["Content"]="北门",["PiecePos"]="0 -351.5 120_3 12.25 -7"},)");
    const RiskCfgLine read = RiskCfgData::FileContentSplite(line);
    ASSERT_TRUE(read.record) << read.error;
    // A record can be read and still carry a note that it was mended, so both texts have to be
    // empty for a clean round trip.
    EXPECT_EQ(read.error + read.mended, "");
    const RiskCfgData& back = *read.record;
    EXPECT_EQ(std::tie(back.ID, back.Group, back.OrderId, back.Times), std::make_tuple(7, 2, 3, 45));
    EXPECT_EQ(back.PieceCfg, Board());
    EXPECT_EQ(back.PieceArray, record->PieceArray);
    EXPECT_EQ(back.PieceArray[47], 7);
    EXPECT_EQ(back.PieceArray[48], 1);
    EXPECT_EQ(back.Content, "北门");
    EXPECT_THAT(back.PiecePostionList, ElementsAre(PieceData(0, -351.5f, 120), PieceData(3, 12.25f, -7)));

    // Without a layout the value is empty, and reads back as no layout.
    const std::string bare = Example(1, 1, 1)->RecordLineText(1);
    EXPECT_TRUE(bare.ends_with(R"(",["PiecePos"]=""},)")) << bare;
    const RiskCfgLine again = RiskCfgData::FileContentSplite(bare);
    ASSERT_TRUE(again.record) << again.error;
    EXPECT_THAT(again.record->PiecePostionList, IsEmpty());
}

TEST_F(PiecePuzzleFile, AnyTitleReadsBackTheSameAndPlainOnesKeepTheirBytes) {
    // Each pair holds a title and its expected Lua literal. The title with "},{" looks like the
    // border between records and must stay inside its quotes. In "--@" the at sign becomes the
    // decimal escape \064, which Lua reads back as the same character.
    const std::pair<std::string, std::string> texts[] = {
        {"第一关 a, b", R"("第一关 a, b")"},     {R"(say "hi", \ then)", R"("say \"hi\", \\ then")"},
        {"two\nlines", R"("two\nlines")"},       {"--@主体函数", R"("--\064主体函数")"},
        {"},{[\"ID\"]=9", R"("},{[\"ID\"]=9")"}, {"", R"("")"},
    };
    for (const auto& [text, quoted] : texts) {
        const std::string line = Example(3, 1, 1, text)->RecordLineText(1);
        EXPECT_THAT(line, HasSubstr(R"(["Content"]=)" + quoted + R"(,["PiecePos"])")) << quoted;
        // The loader works line by line, so a raw line break in a title would cut the record in
        // two.
        EXPECT_EQ(line.find('\n'), std::string::npos) << quoted;
        // A title with the raw marker would end the loading early and drop the records after it.
        EXPECT_EQ(line.find("--@"), std::string::npos) << quoted;
        const RiskCfgLine read = RiskCfgData::FileContentSplite(line);
        ASSERT_TRUE(read.record) << quoted << ": " << read.error;
        EXPECT_EQ(read.record->Content, text);
        EXPECT_EQ(read.record->ID, 3);
    }
}

TEST_F(PiecePuzzleFile, AnOldLineWithoutLayoutOrWithEmptyNumbersIsRead) {
    // Six items are accepted as well as seven, and a number with nothing after the equals sign
    // reads as 0, as for GroupID and Times here.
    const RiskCfgLine read = RiskCfgData::FileContentSplite(
        R"([2]={["ID"]=5,["GroupID"]=,["OrderId"]=4,["Times"]=,["PieceCfg"]=")" + Board() + R"(",["Content"]="t"},)");
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(std::tie(read.record->ID, read.record->Group, read.record->OrderId, read.record->Times),
              std::make_tuple(5, 0, 4, 0));
    EXPECT_EQ(read.record->Content, "t");
    EXPECT_THAT(read.record->PiecePostionList, IsEmpty());
}

TEST_F(PiecePuzzleFile, ALineThatCannotBeReadGivesItsReason) {
    const std::string start = R"([1]={["ID"]=1,["GroupID"]=2,["OrderId"]=3,["Times"]=4,["PieceCfg"]=")";
    const std::string end = R"(",["Content"]="a",["PiecePos"]=""},)";
    // Items are counted from 0, so Times is item 3 and Content item 5. The board of the first case
    // has 49 cells plus one, which is 50, and 99999999999 does not fit a 32-bit int. Five and
    // eight items lie just outside the accepted six and seven.
    const std::pair<std::string, std::string_view> lines[] = {
        {start + Board() + " 0" + end, "more than 49"},
        {start + "0 8" + end, "not types 0 to 7"},
        {start + "0 x" + end, "not types"},
        {R"([1]={["ID"]=1.5,["GroupID"]=2,["OrderId"]=3,["Times"]=4,["PieceCfg"]="0",["Content"]="a"},)",
         "item 0 \"1.5\" is no whole number"},
        {R"([1]={["ID"]=1,["GroupID"]=2,["OrderId"]=3,["Times"]=99999999999,["PieceCfg"]="0",["Content"]="a"},)",
         "item 3"},
        {R"([1]={["ID"]=1,["GroupID"]=2,["OrderId"]=3,["Times"]=4,["PieceCfg"]="0"},)", "5 items"},
        {start + Board() + R"(",["Content"]="a",["PiecePos"]="",["More"]=1},)", "8 items"},
        {start + Board() + R"(",["Content"]="a",["PiecePos"]="3 1"},)", "the layout \"3 1\""},
        {start + Board() + R"(",["Content"]="a\q",["PiecePos"]=""},)", "item 5 has an escape"},
        {start + Board() + R"(",["Content"]="a",["PiecePos"]=""})", "does not end with"},
    };
    for (const auto& [line, reason] : lines) {
        const RiskCfgLine read = RiskCfgData::FileContentSplite(line);
        EXPECT_FALSE(read.record) << line;
        EXPECT_THAT(read.error, HasSubstr(reason)) << line;
    }
    // Lines that hold no record give neither a record nor an error. The closing brace of the table
    // is such a line and lies within the part that is read, so an error here would mark every good
    // file as damaged.
    for (const std::string_view quiet : {"", "}", "local x = 1", "[1]={},", "[1]={"}) {
        const RiskCfgLine read = RiskCfgData::FileContentSplite(quiet);
        EXPECT_FALSE(read.record) << quiet;
        EXPECT_EQ(read.error, "") << quiet;
    }
}

TEST_F(PiecePuzzleFile, AShortBoardIsPaddedWithEmptyCells) {
    const RiskCfgLine read = RiskCfgData::FileContentSplite(
        R"([1]={["ID"]=1,["GroupID"]=2,["OrderId"]=3,["Times"]=4,["PieceCfg"]="0 3 3",["Content"]="a"},)");
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_THAT(read.mended, HasSubstr("3 cells are padded to 49"));
    // 49 digits and the 48 spaces between them make 97 characters, so the padded text has no
    // trailing space.
    EXPECT_EQ(read.record->PieceCfg.size(), 49u * 2 - 1);
    EXPECT_TRUE(read.record->PieceCfg.starts_with("0 3 3 0 0 ")) << read.record->PieceCfg;
    // Each type is listed once although 3 occurs twice, and 3 comes before 0 although the board
    // starts with 0.
    EXPECT_EQ(RiskPieceMgr::GetPieceSplice(read.record->PieceCfg), (std::vector<int>{3, 0}));
}

TEST_F(PiecePuzzleFile, AnEmptyStoreWritesTheHeaderAndTheFunctionsAndReadsBackEmpty) {
    manager.WriteCfgFile();
    EXPECT_EQ(ReadFile(Path()), std::string(Head) + std::string(Footer));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() + "/[Resources]/Lua/Config/Risk/LfgRiskPiece.lua"));
    // This record is not in the file, so the empty list below proves that loading replaces the
    // store's content. The load still returns true: a file without records counts as read.
    manager.AddRiskCfgData(Example(1, 1, 1));
    EXPECT_TRUE(manager.LoadCfgData());
    EXPECT_THAT(Ids(), IsEmpty());
}

TEST_F(PiecePuzzleFile, RecordsAreNumberedAcrossGroupsInOrderAndReadBack) {
    // Group 5 is added first and therefore written first, although 2 is smaller. Within a group
    // the OrderId decides, which gives IDs 2, 7, 4 and then 9, with keys 1 to 4 running on across
    // the groups.
    for (const auto& record : {Example(4, 5, 3), Example(9, 2, 1), Example(2, 5, 1), Example(7, 5, 2)}) {
        manager.AddRiskCfgData(record);
    }
    manager.WriteCfgFile();
    const std::string text = ReadFile(Path());
    EXPECT_EQ(text, std::string(Head) + Example(2, 5, 1)->RecordLineText(1) + "\n" +
                        Example(7, 5, 2)->RecordLineText(2) + "\n" + Example(4, 5, 3)->RecordLineText(3) + "\n" +
                        Example(9, 2, 1)->RecordLineText(4) + "\n" + std::string(Footer));
    // Without this the IDs checked below could be left over from the records added above instead
    // of coming from the file.
    manager.ClearRiskCfgData();
    EXPECT_TRUE(manager.LoadCfgData());
    EXPECT_THAT(Ids(), ElementsAre(2, 7, 4, 9));
    EXPECT_THAT(manager.GetGroups(), ElementsAre(5, 2));
    EXPECT_EQ(manager.GetRiskCfgDataByID(9)->PieceArray[5], 5);
}

TEST_F(PiecePuzzleFile, TheGameReadsTheGeneratedFileThroughItsFunctions) {
    // Quotes, a backslash, a line break and non-ASCII text must all survive Lua's own parser, not
    // just the reader in C++.
    const auto layout = Example(1, 2, 1, "北门 \"A\", 1\\2\n第二行");
    layout->SetPiecePosition("0 -351.5 120_3 12.25 -7");
    manager.AddRiskCfgData(layout);
    // OrderId 2 is left out in group 2, so the look-up for order 3 shows that OrderId is compared,
    // not the position in the group.
    manager.AddRiskCfgData(Example(6, 2, 3, "second"));
    manager.AddRiskCfgData(Example(3, 8, 1, "other"));
    manager.WriteCfgFile();
    const std::string file = ReadFile(Path());
    EXPECT_EQ(RunInLua(file, R"(
        local r = LfgRiskPieceMgr.GetRiskPieceById(1)
        return table.concat({r.ID, r.GroupID, r.OrderId, r.Times, r.PieceCfg, r.Content, r.PiecePos}, "|"))"),
              "1|2|1|45|" + Board() + "|北门 \"A\", 1\\2\n第二行|0 -351.5 120_3 12.25 -7");
    // A look-up that finds nothing returns no value at all.
    EXPECT_EQ(RunInLua(file, R"(
        local group = LfgRiskPieceMgr.GetRiskPieceByGroup(2)
        return table.concat({#group, group[1].ID, group[2].ID, #LfgRiskPieceMgr.GetRiskPieceByGroup(4),
                             LfgRiskPieceMgr.GetRiskPieceByGroupOrder(2, 3).Content,
                             LfgRiskPieceMgr.GetRiskPieceByGroupOrder(8, 1).ID,
                             select("#", LfgRiskPieceMgr.GetRiskPieceByGroupOrder(8, 2)),
                             select("#", LfgRiskPieceMgr.GetRiskPieceById(4))}, " "))"),
              "2 1 6 0 second 3 0 0");
}

TEST_F(PiecePuzzleFile, OnlyTheLinesBetweenTheSixthAndTheMarkerAreRead) {
    std::string head;
    for (int line = 1; line <= 6; ++line) {
        // These six lines are well-formed records with IDs 11 to 16, so only their position in the
        // file can keep them out.
        head += Example(10 + line, 9, line)->RecordLineText(line) + "\n";
    }
    // The marker stands in the middle of a line here and still ends the reading, so the record
    // with ID 2 after it is not loaded.
    WriteFile(Path(), head + Example(1, 1, 1)->RecordLineText(1) + "\nx = 1 --@ anything\n" +
                          Example(2, 1, 2)->RecordLineText(2) + "\n");
    manager.LoadCfgData();
    EXPECT_THAT(Ids(), ElementsAre(1));
}

TEST_F(PiecePuzzleFile, ADamagedFileLosesNoGoodLineAndIsKeptBesideOnce) {
    const std::string old =
        std::string(Head) + Example(3, 1, 1, "kept, with \"quotes\"")->RecordLineText(1) + "\n" +
        R"([2]={["ID"]=x,["GroupID"]=1,["OrderId"]=2,["Times"]=1,["PieceCfg"]="0",["Content"]="bad"},)" + "\n" +
        Example(3, 1, 3, "same ID")->RecordLineText(3) + "\n" + Example(8, 1, 1, "same order")->RecordLineText(4) +
        "\n" + Example(6, 4, 2, "also kept")->RecordLineText(5) + "\n" + std::string(Footer);
    WriteFile(Path(), old);
    EXPECT_TRUE(manager.LoadCfgData());
    EXPECT_THAT(Ids(), ElementsAre(3, 6));
    EXPECT_EQ(manager.GetRiskCfgDataByID(3)->Content, "kept, with \"quotes\"");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("line 8 is left out: item 0 \"x\""), HasSubstr("ID 3"),
                                          HasSubstr("Group 1 has a piece puzzle of order 1")));

    manager.WriteCfgFile();
    EXPECT_EQ(ReadFile(Path() + ".damaged"), old);
    // The two survivors get new keys: the record that had key 5 is written with key 2, so the
    // table has no gaps.
    EXPECT_THAT(ReadFile(Path()), HasSubstr(Example(3, 1, 1, "kept, with \"quotes\"")->RecordLineText(1) + "\n" +
                                            Example(6, 4, 2, "also kept")->RecordLineText(2) + "\n}"));
    // Only the damaged file is kept: later saves leave the copy alone.
    manager.WriteCfgFile();
    // Loading the file just written must not count as damage, otherwise the next save would
    // replace the copy of the old file.
    manager.LoadCfgData();
    manager.WriteCfgFile();
    EXPECT_EQ(ReadFile(Path() + ".damaged"), old);
}

TEST_F(PiecePuzzleFile, AMendedLineKeepsTheFileBeside) {
    const std::string old = std::string(Head) +
                            R"([1]={["ID"]=1,["GroupID"]=2,["OrderId"]=3,["Times"]=4,["PieceCfg"]="0 3",)"
                            R"(["Content"]="a",["PiecePos"]=""},)" +
                            "\n" + std::string(Footer);
    WriteFile(Path(), old);
    manager.LoadCfgData();
    EXPECT_THAT(Ids(), ElementsAre(1));
    // Padding is reported as a warning rather than an error, since the record is kept. The save
    // would still change its board text, so the original is preserved all the same.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("line 7 is mended: its 2 cells are padded to 49")));
    manager.WriteCfgFile();
    EXPECT_EQ(ReadFile(Path() + ".damaged"), old);
}

TEST_F(PiecePuzzleFile, AFailedWriteKeepsTheOldFile) {
    manager.AddRiskCfgData(Example(1, 1, 1));
    manager.WriteCfgFile();
    const std::string old = ReadFile(Path());
    // This record exists only in memory; the final comparison shows that nothing of it reached the
    // file.
    manager.AddRiskCfgData(Example(2, 1, 2, "new"));
    // The file is written beside under this name first; a folder there stands in for a folder that refuses it.
    std::filesystem::create_directory(Path() + ".writing");
    std::filesystem::permissions(std::filesystem::path(Path()).parent_path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_THROW(manager.WriteCfgFile(), std::system_error);
    // Restores write access so that the folder's entries can be removed again.
    std::filesystem::permissions(std::filesystem::path(Path()).parent_path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadFile(Path()), old);
}

TEST_F(PiecePuzzleFile, AMissingOrEmptyFileLeavesTheStoreAsItWas) {
    manager.AddRiskCfgData(Example(1, 1, 1));
    EXPECT_FALSE(manager.LoadCfgData());
    // The message shows the path with its doubled slashes, as the manager joins it, so it is
    // spelled out here instead of using Path().
    EXPECT_THAT(TakeErrors(),
                ElementsAre("未发现文件:" + folder.Path() + "/[Resources]//Lua//Config//Risk//LfgRiskPiece.lua"));
    WriteFile(Path(), "");
    EXPECT_FALSE(manager.LoadCfgData());
    EXPECT_THAT(Ids(), ElementsAre(1));
}

TEST_F(PiecePuzzleFile, TheFileHelpersAppendAndDelete) {
    const std::string path = folder.Path() + "/a";
    RiskPieceMgr::CreateFileConfig(path, "b//c.txt", "第一");
    // Each call adds its text and a line break at the end of the file, so "第一" stays and the text
    // with two lines follows it.
    RiskPieceMgr::CreateFileConfig(path, "b//c.txt", "two\nthree");
    EXPECT_EQ(ReadFile(path + "/b/c.txt"), "第一\ntwo\nthree\n");
    EXPECT_THAT(RiskPieceMgr::LoadFileConfig(path, "b//c.txt"), ElementsAre("第一", "two", "three"));
    RiskPieceMgr::DelFileConfig(path, "b//c.txt");
    EXPECT_FALSE(std::filesystem::exists(path + "/b/c.txt"));
    // The file is already gone; deleting it again must not throw.
    RiskPieceMgr::DelFileConfig(path, "b//c.txt");
    // The system would stop at the NUL and delete the folder's "x" instead.
    WriteFile(path + "/x", "stays");
    // The explicit length of 6 keeps the NUL and what follows it; without it the string would end
    // after "x".
    EXPECT_THROW(RiskPieceMgr::DelFileConfig(path, std::string("x\0.lua", 6)), std::system_error);
    EXPECT_EQ(ReadFile(path + "/x"), "stays");
    EXPECT_EQ(RiskPieceMgr::GetCfgValue(R"(["Content"]="a b")"), "a b");
    EXPECT_EQ(RiskPieceMgr::GetCfgValue(R"(["ID"]=12)"), "12");
    // Text without a key and an equals sign comes back unchanged.
    EXPECT_EQ(RiskPieceMgr::GetCfgValue("plain"), "plain");
    // Lua knows "\a" but, unlike regular expressions, not "\e".
    EXPECT_EQ(RiskPieceMgr::GetCfgValue(R"(["Content"]="\a\t")"), "\a\t");
    EXPECT_EQ(RiskPieceMgr::GetCfgValue(R"(["Content"]="\e")"), std::nullopt);
}

} // namespace
} // namespace Nimbus
