/*
 * Tests the table singleton against real files in a temporary folder. The fixture writes a shipped
 * folder with an index and empty tables, points the singleton at it, and each test then replaces
 * single files before asking for tables. Because a loaded table is kept, the order of writing a
 * file, loading and clearing decides what a test sees. Log lines that a test does not take itself
 * fail it at the end.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "tables/records/AllTables.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/tables/TestTables.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <latch>
#include <thread>

namespace Nimbus {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// A shipped folder with every table, all of them without rows.
class ConfigManager : public testing::Test {
protected:
    // The index keeps the record's capitals while the file gets a lower-case name; the two meet
    // because the manager lower-cases relative paths. Each file holds what a newly created table
    // writes as text.
    ConfigManager() {
        std::string index = "id\tFilePath\r\n";
        for (const TableInfo& table : DBConfigManager::Tables()) {
            index += Format("{0}\tConfig/{1}.txt\r\n", table.id, table.record);
            Put(shipped + "/config/" + ToLower(table.record) + ".txt", table.create()->ToText());
        }
        Put(shipped + "/config/textasset.txt", index);
        Start(shipped);
    }

    // Runs while the members still exist, so the singleton lets go of its tables before the
    // temporary folder is removed. A test that expects errors has to take them from the log first.
    ~ConfigManager() override {
        configs.Restart();
        EXPECT_THAT(log.Take(), IsEmpty());
    }

    // Also called in mid-test to change the shipped folder; the writable folder stays the same and
    // keeps its precedence.
    void Start(const std::string& folder) {
        configs.Restart();
        DBConfigManager::ResetAssetsPathNoHead(folder);
        DBConfigManager::ReserPersistentDataPathNoHead(writable);
    }

    static void Put(const std::string& path, std::string_view text) {
        FileReplacer file(path);
        file.Write(text);
        file.Commit(FileReplacer::Durability::Process);
    }

    static void PutCorrection(const std::string& folder, int correct) {
        Put(folder + "/config/cfglevelcorrect.txt", Format("level_difference\tcorrect\r\n1\t{0}\r\n", correct));
    }

    LogCapture log;
    TempFolder root;
    const std::string shipped = root / "Shipped";
    const std::string writable = root / "Writable";
    const std::string output = root / "Output";
    DBConfigManager& configs = DBConfigManager::Instance();
};

// The second file goes unnoticed until Clear, as the table is already loaded. The row taken
// earlier must outlive Clear and keep its old value, 900, since callers hold plain pointers to
// rows.
TEST_F(ConfigManager, ACopyInTheWritableFolderWinsAndDroppedRowsStayValid) {
    PutCorrection(shipped, 900);
    const CfgLevelCorrect* before = configs.cfgLevelCorrectMgr()[1];
    PutCorrection(writable, 1100);
    EXPECT_EQ(configs.cfgLevelCorrectMgr()[1], before);

    configs.Clear();
    EXPECT_EQ(configs.cfgLevelCorrectMgr()[1]->correct, 1100U);
    EXPECT_EQ(before->correct, 900U);
}

TEST_F(ConfigManager, RelativePathsAreLowerCasedAndAnUnsetFolderIsSkipped) {
    Put(shipped + "/a.txt", std::string(Utf8ByteOrderMark) + "text");
    // The lookup asks for "b.txt", so on a case-sensitive file system this file is out of reach.
    Put(shipped + "/B.txt", "never found");
    EXPECT_EQ(configs.LoadData("A.TXT"), "text");
    EXPECT_EQ(configs.LoadData("B.txt"), "");
    EXPECT_EQ(configs.LoadData(""), "");
    EXPECT_EQ(configs.GetAbsolutePath("No/File"), shipped + "/no/file");

    // Joining an empty folder with "etc/passwd" would give "/etc/passwd", which exists on Linux.
    // The path under the shipped folder, and then the empty text, show that an unset folder is
    // left out instead.
    DBConfigManager::ReserPersistentDataPathNoHead("");
    EXPECT_EQ(configs.GetAbsolutePath("etc/passwd"), shipped + "/etc/passwd");
    DBConfigManager::ResetAssetsPathNoHead("");
    EXPECT_EQ(configs.LoadData("etc/passwd"), "");
}

// Nothing has been written to `output`, so there is no index to find. The battle set still loads,
// with empty tables rather than null ones, and the destructor's check demands that this leaves no
// log line.
TEST_F(ConfigManager, WithoutAnIndexEveryTableIsEmptyInBothForms) {
    for (const bool isBinary : {false, true}) {
        Start(output);
        configs.SetIsBinary(isBinary);
        configs.InitFightConfig();
        EXPECT_EQ(configs.GetResourcePath(EDBConfg_SkillBase), "");
        EXPECT_THAT(configs.BattleDisPlayData()->list, IsEmpty());
    }
}

TEST_F(ConfigManager, TheStringTableIsAlwaysTextAndFollowsTheLanguage) {
    Put(shipped + "/zlanguage/zh_cn/cfgstring.txt", "ID\tContent\r\n1\t你好\r\n2\t再见\r\n");
    Put(shipped + "/zlanguage/en_us/cfgstring.txt", "ID\tContent\r\n1\tHello\r\n");
    // The files above are text, so reading them with the binary form switched on shows that this
    // table ignores the switch.
    configs.SetIsBinary(true);
    const CfgStringMgr& chinese = configs.cfgStringMgr();
    configs.Clear();
    EXPECT_EQ(&configs.cfgStringMgr(), &chinese);

    // Clear kept the table, but a change of language replaces it. The name is lower-cased to find
    // "en_us", and row 2, which that file lacks, does not fall back to the Chinese one. The old
    // table stays readable.
    configs.SetCurLanguage("en_US");
    EXPECT_EQ(configs.cfgStringMgr()[1]->Content, "Hello");
    EXPECT_FALSE(configs.cfgStringMgr().Has(2));
    EXPECT_EQ(chinese[1]->Content, "你好");
}

TEST_F(ConfigManager, TheBattleSetLoadsAsOneAndAResetReplacesIt) {
    EXPECT_EQ(configs.BattleDisPlayData(), nullptr);
    EXPECT_FALSE(configs.IsFightCfgLoaded());
    configs.InitFightConfig();
    const CfgDymaicTabItem1KeyMgr* display = configs.BattleDisPlayData();

    PutCorrection(shipped, 900);
    Put(shipped + "/config/cfgbuffstate.txt", "Group\tCamp\tIconid\tSort\r\n1\t2\t3\t4\r\n");
    // The level table came in with the battle set, before its file changed, so it is still empty.
    // The buff state table is not in the set and is read at this first request, so it sees the new
    // row.
    EXPECT_THAT(configs.cfgLevelCorrectMgr().list, IsEmpty());
    EXPECT_EQ(configs.cfgBuffStateMgr().list.size(), 1U);

    configs.ResetFightConfig();
    EXPECT_TRUE(configs.IsFightCfgLoaded());
    EXPECT_NE(configs.BattleDisPlayData(), display);
    EXPECT_TRUE(configs.cfgLevelCorrectMgr().Has(1));
}

TEST_F(ConfigManager, AConvertedFolderLoadsInTheBinaryForm) {
    PutCorrection(shipped, 900);
    configs.SetIsBinary(true);
    configs.WriteData(true, output);
    // The conversion ends with the manager in the text form, although the binary form was set
    // before it.
    EXPECT_FALSE(configs.IsBinary());
    const std::filesystem::directory_iterator files(output + "/config");
    EXPECT_EQ(std::distance(begin(files), end(files)), 39);
    EXPECT_FALSE(FileExists(output + "/config/cfgmount.txt"));

    // Text laid over the converted folder: this table is read as text even when the binary form is
    // on, while the level table beside it is read as binary.
    Put(output + "/config/cfgobjpoolinfo.txt", "poolName\tlimit\tisFilter\r\nEffects\t8\t1\r\n");
    Start(output);
    configs.SetIsBinary(true);
    configs.InitFightConfig();
    EXPECT_EQ(configs.cfgLevelCorrectMgr()[1]->correct, 900U);
    EXPECT_EQ(configs.cfgObjPoolInfoMgr()["Effects"]->limit, 8U);
}

TEST_F(ConfigManager, AnIndexPathLeavingTheDataFoldersIsReportedAndNotRead) {
    const std::string indexPath = shipped + "/config/textasset.txt";
    Put(indexPath, ReplaceAll(ReadFile(indexPath), "Config/CfgLevelCorrect.txt", "../Writable/Config/X.txt"));
    // Lower-cased, the index path leads from the shipped folder to this very file. It exists and
    // has a row 1, so the null row below means that the path was refused, not that the file was
    // absent.
    Put(root / "writable/config/x.txt", "level_difference\tcorrect\r\n1\t1100\r\n");
    EXPECT_EQ(configs.LoadData(EDBConfg_LevelCorrect), "");
    EXPECT_EQ(configs.cfgLevelCorrectMgr()[1], nullptr);
    // One report for LoadData and one for the table's own load.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(StartsWith("../Writable/Config/X.txt/   "), StartsWith("../Writable/Config/X.txt/   ")));
}

// Sets up three obstacles: an index path that leaves the folder, a source file that is gone, and a
// directory standing where an output file should go. The first is reported twice, once as the
// index spells it and once in lower case.
TEST_F(ConfigManager, AConversionSkipsWhatItCannotWriteSafelyAndGoesOn) {
    const std::string indexPath = shipped + "/config/textasset.txt";
    Put(indexPath, ReplaceAll(ReadFile(indexPath), "Config/CfgNpcBase.txt", "../Escape.txt"));
    // This path is reached from the shipped folder and from the output folder alike, so the file
    // would show a write that got out.
    Put(root / "escape.txt", "outside");
    std::filesystem::remove(shipped + "/config/cfgsceneinfo.txt");
    Put(output + "/config/cfgsceneinfo.txt", "old");
    std::filesystem::create_directories(output + "/config/cfglevelentry.txt");

    configs.WriteData(true, output);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(StartsWith("../Escape.txt/   "), StartsWith("../escape.txt/   "),
                            StartsWith("config/cfgsceneinfo.txt/   "), StartsWith("config/cfglevelentry.txt/   ")));
    EXPECT_TRUE(FileExists(output + "/config/cfgbuffcard.txt"));

    configs.WriteData(false, output);
    EXPECT_EQ(log.TakeErrors().size(), 3U);
    // The second conversion asks for text, so a readable title line proves that the file was
    // written again.
    EXPECT_THAT(ReadFile(output + "/config/cfgbuffcard.txt"), HasSubstr("id\tname\t"));
    EXPECT_EQ(ReadFile(root / "escape.txt"), "outside");
    EXPECT_EQ(ReadFile(output + "/config/cfgsceneinfo.txt"), "old");
}

// Three threads leave the latch together: one loads the battle set, one waits for it and reads,
// and this one asks for other tables and changes the language. Twenty rounds vary the timing.
TEST_F(ConfigManager, TheBattleSetLoadsOnAWorkerWhileOtherThreadsAskForTables) {
    PutCorrection(shipped, 900);
    for (int round = 0; round < 20; ++round) {
        Start(shipped);
        std::latch started(3);
        const CfgSkillBaseMgr* workersSkills = nullptr;
        std::jthread loader([&] {
            started.arrive_and_wait();
            configs.InitFightConfig();
            workersSkills = &configs.cfgSkillBaseMgr();
        });
        const std::jthread battle([&] {
            started.arrive_and_wait();
            // Before the set is loaded BattleDisPlayData returns null, so the wait must come
            // before the dereference below.
            while (!configs.IsFightCfgLoaded()) {
                std::this_thread::yield();
            }
            EXPECT_THAT(configs.BattleDisPlayData()->list, IsEmpty());
            for (int i = 0; i < 1000; ++i) {
                EXPECT_EQ(configs.cfgLevelCorrectMgr()[1]->correct, 900U);
            }
        });
        started.arrive_and_wait();
        configs.cfgNpcBaseMgr();
        configs.SetCurLanguage("en");
        configs.cfgStringMgr();
        const CfgSkillBaseMgr* skills = &configs.cfgSkillBaseMgr();
        // The join orders the worker's write to `workersSkills` before the read below. Both
        // threads must have been given the same table, not a copy each.
        loader.join();
        EXPECT_EQ(skills, workersSkills);
        // `battle` is joined at the end of the round, so it may still be reading when the set is
        // replaced. It must find 900 in the old table and in the new one.
        configs.ResetFightConfig();
    }
}

TEST_F(ConfigManager, TestTablesLaysRowsFromCodeOverAFolder) {
    PutCorrection(shipped, 900);
    TestTables tables(shipped);
    tables.Add(CfgSkillBase{.ID = 7, .Sign = "1|2"}, CfgString{3, "three"});
    // A later Add joins the rows already there, hence the two skill rows counted below.
    tables.Add(CfgSkillBase{.ID = 8});
    tables.AddDisplay(70, {{"Crit", "5"}});
    EXPECT_TRUE(configs.cfgLevelCorrectMgr().Has(1));
    EXPECT_THAT(configs.cfgSkillBaseMgr().list, Contains(testing::Field(&CfgSkillBase::Sign, "1|2")));
    EXPECT_EQ(configs.cfgSkillBaseMgr().list.size(), 2U);
    EXPECT_EQ(configs.cfgStringMgr()[3]->Content, "three");
    EXPECT_EQ(*configs.BattleDisPlayData()->GetConfig(70)->ObjDic().Find("Crit"), "5");
}

TEST(TestTables, NeedsNoFolder) {
    TestTables tables;
    tables.Add(CfgHeroBase{.id = 4, .scale = 1.5F});
    EXPECT_EQ(DBConfigManager::Instance().cfgHeroBaseMgr()[4]->scale, 1.5F);
}

} // namespace
} // namespace Nimbus
