/*
 * Checks how link records become lines of a Lua table file and come back from it. The lower half
 * works on text alone: RecordLineText turns a record into one line, FileContentSplite turns a line
 * into a record or an error, and PuzzleFiles supplies the quoting and splitting beneath them. The
 * upper half drives the manager through adding, removing, saving and loading, and compares the
 * file's bytes and the table's order. The manager is one shared instance, so the fixture points it
 * at the test's own folder and empties its table before each test body runs.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "platform/core/Folders.h"
#include "tests/support/engine/EngineTest.h"
#include "tools/linkpiece/RiskLinkPieceMgr.h"

#include <filesystem>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

/// The example board: the centre linked to slots 1 and 4, which link back to it.
RiskLinkCfgData Example(int id = 3, std::string content = "北门") {
    RiskLinkCfgData record;
    // The link text is split at underscores, and each group starts with a slot followed by the
    // slots it links to. "0 1 4_1 4_4 1" therefore gives 0 to 1 and 4, 1 to 4, and 4 to 1.
    record.SetLinkCfgData(id, 1205, 2, 30, "0 1 4", "0 1 4_1 4_4 1", std::move(content));
    return record;
}

// Closes the table and adds the lookup functions. Records are read only above the line that starts
// with "--@"; a record line after this text is ignored on loading.
constexpr std::string_view Footer = "}\n"
                                    "\n"
                                    "--@主体函数\n"
                                    "LfgRiskLinkPieceMgr={}\n"
                                    "\n"
                                    "function LfgRiskLinkPieceMgr.GetRiskPieceById(key)\n"
                                    "\tfor i=1,#LfgRiskLinkPieces do\n"
                                    "\t\tif LfgRiskLinkPieces[i] and LfgRiskLinkPieces[i].ID == key then\n"
                                    "\t\t\treturn LfgRiskLinkPieces[i]\n"
                                    "\t\tend\n"
                                    "\tend\n"
                                    "\treturn nil\n"
                                    "end\n"
                                    "\n"
                                    "\n"
                                    "function LfgRiskLinkPieceMgr.GetRiskPieceByEventID(key)\n"
                                    "\tlocal groupTab={}\n"
                                    "\tfor i=1,#LfgRiskLinkPieces do\n"
                                    "\t\tif LfgRiskLinkPieces[i] and LfgRiskLinkPieces[i].eventID == key then\n"
                                    "\t\t\treturn LfgRiskLinkPieces[i]\n"
                                    "\t\tend\n"
                                    "\tend\n"
                                    "\treturn nil\n"
                                    "end\n"
                                    "\n"
                                    "\n";

constexpr std::string_view Head = "--=====================\n"
                                  "--Risk Piece LuaConfig\n"
                                  "--程序代码生成修改无效\n"
                                  "--Edit by Nimbus 2020.11.18\n"
                                  "--=========================\n"
                                  "local LfgRiskLinkPieces ={ \n";

class LinkPieceFile : public EngineTest {
protected:
    LinkPieceFile() {
        // Reading a file that holds no record starts the table afresh.
        manager.FilePath = folder.Path();
        // The file has to exist here: loading a missing one leaves the table as it was, and
        // records of an earlier test would stay in the shared manager.
        WriteFile(Path(), "--\n");
        manager.LoadCfgData();
        std::filesystem::remove(Path());
    }

    std::string Path() const { return manager.FileFullPath(); }

    // The IDs in table order, which is neither sorted nor always the order of adding, because
    // freed places are filled again.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const RiskLinkCfgData& record : manager.Records()) {
            ids.push_back(record.ID);
        }
        return ids;
    }

    RiskLinkPieceMgr& manager = RiskLinkPieceMgr::Instance();
};

TEST_F(LinkPieceFile, WritesTheRecordLineOfTheExampleAndReadsItBack) {
    // The first argument is the Lua key in the square brackets, counted from 1; it is independent
    // of the record's ID, here 3.
    const std::string line = RecordLineText(1, Example());
    EXPECT_EQ(line, R"([1]={["ID"]=3,["eventID"]=1205,["GroupID"]=2,["Times"]=30,["PieceCfg"]="0 1 4",)"
                    R"(["PieceLink"]="0 1 4_1 4_4 1",["Content"]="北门"},)");
    const RecordLine read = FileContentSplite(line);
    ASSERT_TRUE(read.record) << read.error;
    const RiskLinkCfgData& record = *read.record;
    EXPECT_EQ(std::tie(record.ID, record.eventID, record.groupID, record.times), std::make_tuple(3, 1205, 2, 30));
    EXPECT_EQ(record.Pieces, "0 1 4");
    EXPECT_THAT(record.PieceArr, ElementsAre("0", "1", "4"));
    EXPECT_EQ(record.PieceLink, "0 1 4_1 4_4 1");
    EXPECT_THAT(record.PieceLinkList,
                ElementsAre(Pair(0, ElementsAre(1, 4)), Pair(1, ElementsAre(4)), Pair(4, ElementsAre(1))));
    EXPECT_EQ(record.Content, "北门");
}

TEST_F(LinkPieceFile, AnyDescriptionReadsBackTheSameAndPlainOnesKeepTheirBytes) {
    // Each text stands beside its quoted form. The @ is written as its decimal code 64 only where
    // it follows two dashes, since that sequence would look like the line that ends the records.
    // Control characters take three digits so that a digit after them stays separate: byte 1
    // followed by "9" becomes \0019, whereas \19 would be read as byte 19. The C++ literal for
    // that text is split in two for the same reason, as a hex escape would take in the 9.
    const std::pair<std::string, std::string> texts[] = {
        {"a plain text 1, 2", R"("a plain text 1, 2")"},
        {R"(say "hi", then \ leave)", R"("say \"hi\", then \\ leave")"},
        {"two\nlines\r\n", R"("two\nlines\r\n")"},
        {"--@主体函数 -@ @", R"("--\064主体函数 -@ @")"},
        {"tab\tbell\a}, {", R"("tab\009bell\007}, {")"},
        {"\x01"
         "9",
         R"("\0019")"},
        {"", R"("")"},
    };
    for (const auto& [text, quoted] : texts) {
        EXPECT_EQ(PuzzleFiles::Quoted(text), quoted);
        const std::string line = RecordLineText(7, Example(3, text));
        // The file is read line by line, so a raw line break in a description would cut its record
        // in two.
        EXPECT_EQ(line.find('\n'), std::string::npos) << quoted;
        EXPECT_EQ(line.find(PuzzleFiles::Marker), std::string::npos) << quoted;
        const RecordLine read = FileContentSplite(line);
        ASSERT_TRUE(read.record) << quoted << ": " << read.error;
        EXPECT_EQ(read.record->Content, text);
        EXPECT_EQ(read.record->PieceLink, "0 1 4_1 4_4 1");
    }
}

TEST_F(LinkPieceFile, ReadsTheValuesAsTheToolAlwaysHas) {
    EXPECT_EQ(PuzzleFiles::GetCfgValue(R"(["ID"]=12)"), "12");
    EXPECT_EQ(PuzzleFiles::GetCfgValue(R"(["Content"]="a b")"), "a b");
    EXPECT_EQ(PuzzleFiles::GetCfgValue("no equals"), "no equals");
    EXPECT_EQ(PuzzleFiles::GetCfgValue(R"(["Content"]="a=b")"), "a=b");
    // A lone quote gives an empty value, not nullopt; nullopt is kept for escapes that cannot be
    // read.
    EXPECT_EQ(PuzzleFiles::GetCfgValue(R"(["Content"]=a"b)"), "");
    EXPECT_EQ(PuzzleFiles::GetCfgValue(R"(["ID"]= "12" )"), "12");
    // Escapes of fewer than three digits are read too, although Quoted writes three.
    EXPECT_EQ(PuzzleFiles::GetCfgValue(R"(["Content"]="\65\066")"), "AB");
    EXPECT_EQ(PuzzleFiles::GetCfgValue(R"(["Content"]="\q")"), std::nullopt);
    // A decimal escape stands for one byte, so 255 is the highest.
    EXPECT_EQ(PuzzleFiles::GetCfgValue(R"(["Content"]="\256")"), std::nullopt);
    // A comma splits only outside quotes, and an escaped quote does not close the text, so the
    // middle item stays whole.
    EXPECT_THAT(PuzzleFiles::SplitItems(R"(a=1,b="x,\",y",c)"), ElementsAre("a=1", R"(b="x,\",y")", "c"));
    // An empty number stays 0.
    const RecordLine read = FileContentSplite(
        R"([2]={["ID"]=5,["eventID"]=,["GroupID"]=,["Times"]=,["PieceCfg"]="0",["PieceLink"]="0",["Content"]=""},)");
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(std::tie(read.record->ID, read.record->eventID, read.record->times), std::make_tuple(5, 0, 0));
    // The last slot of the ring is 6.
    const RecordLine last = FileContentSplite(
        R"([3]={["ID"]=6,["eventID"]=1,["GroupID"]=1,["Times"]=1,["PieceCfg"]="0 6",["PieceLink"]="6 0",["Content"]=""},)");
    ASSERT_TRUE(last.record) << last.error;
}

TEST_F(LinkPieceFile, ALineThatCannotBeReadGivesItsReason) {
    const std::string good = R"(["ID"]=1,["eventID"]=2,["GroupID"]=3,["Times"]=4)";
    // In order: a key that is no number, a missing Content, a fractional ID, a Times too large for
    // an int, a slot named twice, slot 7 past the ring's last, a slot that is no number, two link
    // groups starting with slot 0, an empty link group, an unknown escape, and three lines broken
    // off or without their closing comma.
    const std::string lines[] = {
        "[x]={" + good + R"(,["PieceCfg"]="0",["PieceLink"]="0",["Content"]="a"},)",
        "[1]={" + good + R"(,["PieceCfg"]="0",["PieceLink"]="0"},)",
        R"([1]={["ID"]=1.5,["eventID"]=2,["GroupID"]=3,["Times"]=4,["PieceCfg"]="0",["PieceLink"]="0",["Content"]=""},)",
        R"([1]={["ID"]=1,["eventID"]=2,["GroupID"]=3,["Times"]=9999999999,["PieceCfg"]="0",["PieceLink"]="0",["Content"]=""},)",
        "[1]={" + good + R"(,["PieceCfg"]="0 1 1",["PieceLink"]="0",["Content"]="a"},)",
        "[1]={" + good + R"(,["PieceCfg"]="0 7",["PieceLink"]="0",["Content"]="a"},)",
        "[1]={" + good + R"(,["PieceCfg"]="0 a",["PieceLink"]="0",["Content"]="a"},)",
        "[1]={" + good + R"(,["PieceCfg"]="0 1",["PieceLink"]="0 1_0 4",["Content"]="a"},)",
        "[1]={" + good + R"(,["PieceCfg"]="0 1",["PieceLink"]="0 1__1",["Content"]="a"},)",
        "[1]={" + good + R"(,["PieceCfg"]="0 1",["PieceLink"]="0 1",["Content"]="bad \x"},)",
        "{",
        "[1]={",
        "[1]={}",
    };
    for (const std::string& line : lines) {
        const RecordLine read = FileContentSplite(line);
        EXPECT_FALSE(read.record) << line;
        EXPECT_FALSE(read.error.empty()) << line;
    }
    // No record and no error means that the line is simply not a record, so loading can pass over
    // it without a report. The comma decides for an empty entry: "[1]={}," is quiet, while
    // "[1]={}" above gives an error.
    for (const std::string_view quiet : {"", "}", "local x = 1", "[1]={},"}) {
        const RecordLine read = FileContentSplite(quiet);
        EXPECT_FALSE(read.record) << quiet;
        EXPECT_EQ(read.error, "") << quiet;
    }
}

TEST_F(LinkPieceFile, AnEmptyTableWritesTheHeaderAndTheFunctionsAndReadsBackEmpty) {
    manager.WriteCfgFile();
    EXPECT_EQ(ReadFile(Path()), std::string(Head) + std::string(Footer) + "\n");
    // The manager's own path has doubled slashes, which the file system treats as single ones, so
    // both spellings name the same file.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() + "/[Resources]/Lua/Config/Risk/LfgRiskLinkPiece.lua"));
    // Gives the table something to lose: loading a file without records must empty it.
    manager.AddRiskLinkCfgData(Example());
    manager.LoadCfgData();
    EXPECT_THAT(Ids(), IsEmpty());
}

TEST_F(LinkPieceFile, RecordsAreWrittenInTableOrderAndFreedPlacesAreFilledLastFreedFirst) {
    for (const int id : {4, 9, 2, 7}) {
        manager.AddRiskLinkCfgData(Example(id));
    }
    // One more than the highest ID in the table, 9 + 1, and so free for a new record.
    EXPECT_EQ(manager.GetRiskLinkCfgMaxIndex(), 10);
    manager.RemoveRiskLinkCfgDataByID(9);
    manager.RemoveRiskLinkCfgDataByID(2);
    // The highest ID is reused once it is gone.
    EXPECT_EQ(manager.GetRiskLinkCfgMaxIndex(), 8);
    // 9 left the second place and then 2 the third. So 11 takes the third, 12 the second, and 13
    // is added at the end.
    manager.AddRiskLinkCfgData(Example(11));
    manager.AddRiskLinkCfgData(Example(12));
    manager.AddRiskLinkCfgData(Example(13));
    EXPECT_THAT(Ids(), ElementsAre(4, 12, 11, 7, 13));
    // An ID that is already in the table is refused with an error, and the record that holds it
    // stays unchanged.
    EXPECT_FALSE(manager.AddRiskLinkCfgData(Example(7, "again")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ID 7")));
    EXPECT_EQ(manager.GetRiskLinkCfgDataByID(7)->Content, "北门");

    manager.WriteCfgFile();
    const std::string text = ReadFile(Path());
    EXPECT_THAT(text, HasSubstr("={ \n[1]={[\"ID\"]=4,"));
    EXPECT_THAT(text, HasSubstr("},\n[5]={[\"ID\"]=13,"));
    EXPECT_THAT(text, HasSubstr("},\n}\n\n--@"));
    for (const RiskLinkCfgData& record : manager.Records()) {
        manager.RemoveRiskLinkCfgDataByID(record.ID);
    }
    // Loading does not fill the places just freed: last freed first, that would give 13, 7, 11,
    // 12, 4.
    manager.LoadCfgData();
    EXPECT_THAT(Ids(), ElementsAre(4, 12, 11, 7, 13));
}

TEST_F(LinkPieceFile, FindsAndRemovesTheFirstRecordOfAnEvent) {
    RiskLinkCfgData second = Example(8, "second");
    manager.AddRiskLinkCfgData(Example(5, "first"));
    manager.AddRiskLinkCfgData(second);
    // Both records carry event 1205, and the one earlier in the table is found. An event that no
    // record has gives null.
    EXPECT_EQ(manager.GetRiskLinkCfgData(1205)->Content, "first");
    EXPECT_EQ(manager.GetRiskLinkCfgData(1206), nullptr);
    // Takes out one record only; 8 has the same event and stays.
    manager.RemoveRiskLinkCfgData(1205);
    EXPECT_THAT(Ids(), ElementsAre(8));
    manager.RemoveRiskLinkCfgData(1206);
    EXPECT_THAT(Ids(), ElementsAre(8));
}

TEST_F(LinkPieceFile, ADamagedFileLosesNoGoodLineAndIsKeptBesideOnce) {
    const std::string good = RecordLineText(1, Example(3, "kept, with \"quotes\""));
    const std::string later = RecordLineText(4, Example(6, "also kept"));
    const std::string old = std::string(Head) + good + "\n" +
                            R"([2]={["ID"]=x,["eventID"]=1,["GroupID"]=1,["Times"]=1,["PieceCfg"]="0",)"
                            R"(["PieceLink"]="0",["Content"]="bad"},)"
                            "\n" +
                            RecordLineText(3, Example(3, "same ID")) + "\n" + later + "\n" + std::string(Footer) +
                            RecordLineText(5, Example(9, "after the marker")) + "\n";
    WriteFile(Path(), old);
    manager.LoadCfgData();
    EXPECT_THAT(Ids(), ElementsAre(3, 6));
    EXPECT_EQ(manager.GetRiskLinkCfgDataByID(3)->Content, "kept, with \"quotes\"");
    // Lines are counted from 1 but items from 0, so item 0 is the ID. The record below the
    // functions causes no error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("line 8 is left out: item 0 \"x\""), HasSubstr("ID 3")));

    manager.WriteCfgFile();
    EXPECT_EQ(ReadFile(Path() + ".damaged"), old);
    const std::string saved = ReadFile(Path());
    // Keys are numbered afresh on saving: the record with ID 6 had key 4 and now gets 2.
    EXPECT_THAT(saved, HasSubstr(RecordLineText(1, Example(3, "kept, with \"quotes\"")) + "\n" +
                                 RecordLineText(2, Example(6, "also kept")) + "\n}"));
    // Only the damaged file is kept: later saves leave the copy alone.
    manager.WriteCfgFile();
    manager.LoadCfgData();
    manager.WriteCfgFile();
    EXPECT_EQ(ReadFile(Path() + ".damaged"), old);
}

TEST_F(LinkPieceFile, AFileWithWindowsLineEndsReadsTheSame) {
    manager.AddRiskLinkCfgData(Example(3, "a, \"b\""));
    manager.WriteCfgFile();
    // Only the ends of lines change, because line breaks inside a description are stored as
    // escapes.
    WriteFile(Path(), ReplaceAll(ReadFile(Path()), "\n", "\r\n"));
    const std::vector<std::string> lines = PuzzleFiles::LoadFileConfig(manager.FilePath, manager.FileName);
    // Six header lines, one record, 26 lines of the footer's text and one for the writer's last line end.
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[5], "local LfgRiskLinkPieces ={ ");
    EXPECT_EQ(lines[6], RecordLineText(1, Example(3, "a, \"b\"")));
    // Index 30 is the 24th footer line, after six header lines and one record: the end of the
    // second function.
    EXPECT_EQ(lines[30], "end");
    EXPECT_EQ(lines[33], "");
    manager.LoadCfgData();
    ASSERT_THAT(Ids(), ElementsAre(3));
    EXPECT_EQ(manager.GetRiskLinkCfgDataByID(3)->Content, "a, \"b\"");
}

TEST_F(LinkPieceFile, AFailedWriteKeepsTheOldFile) {
    manager.AddRiskLinkCfgData(Example());
    manager.WriteCfgFile();
    const std::string old = ReadFile(Path());
    manager.AddRiskLinkCfgData(Example(4, "new"));
    // The file is written beside under this name first; a folder there stands in for a folder that refuses it.
    std::filesystem::create_directory(Path() + ".writing");
    // Without the write right no file can be created or renamed in the folder; the execute right
    // still lets its files be reached. A superuser is not bound by these rights, but is still
    // stopped by the folder just created.
    std::filesystem::permissions(std::filesystem::path(Path()).parent_path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // EXPECT_THROW carries on after a failure, so the rights are given back either way.
    EXPECT_THROW(manager.WriteCfgFile(), std::system_error);
    std::filesystem::permissions(std::filesystem::path(Path()).parent_path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadFile(Path()), old);
}

TEST_F(LinkPieceFile, AMissingFileLeavesTheTableAsItWas) {
    manager.AddRiskLinkCfgData(Example());
    // The constructor removed the file, so there is nothing to read and the added record has to
    // survive.
    manager.LoadCfgData();
    EXPECT_THAT(Ids(), ElementsAre(3));
    // Two errors are reported: the first names the path that was not found, the second says that
    // there is no configuration data.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("未发现文件:" + folder.Path() + "/[Resources]//Lua"), "未发现配置数据！！"));
}

TEST_F(LinkPieceFile, TheBaseFolderIsTheWritableOneUnlessSet) {
    EXPECT_EQ(PuzzleFiles::GetPlatformFilePath(), Folders::Writable());
    // The setting is static and would outlast this test, so it is taken back before the end.
    PuzzleFiles::SetPlatformFilePath("/srv/content");
    EXPECT_EQ(PuzzleFiles::GetPlatformFilePath(), "/srv/content");
    PuzzleFiles::SetPlatformFilePath("");
    EXPECT_EQ(PuzzleFiles::GetPlatformFilePath(), Folders::Writable());
}

} // namespace
} // namespace Nimbus
