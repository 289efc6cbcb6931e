/*
 * Packs the sandbox content and reads tables back through DBConfigManager to check that the
 * packaged form holds what the text form does. The manager is a single instance shared by the
 * tests, so each test that uses it calls Restart before its temporary folder goes away.
 */
#include "packer/Packer.h"

#include "base/Files.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/CharacterTables.h"
#include "tables/records/SceneTables.h"
#include "tables/records/SkillTables.h"
#include "tests/support/engine/EngineTest.h"
#include "world/explore/tables/ExplorationTables.h"

namespace Nimbus::Packer {
namespace {

FileSet SampleContent() {
    FileSet content;
    ReadFolder(SourcePath("sandbox/content"), content);
    return content;
}

/// Writes the package into the folder and has the tables read its binary form afresh.
DBConfigManager& ReadTablesFrom(const TempFolder& folder, const FileSet& package) {
    WriteFolder(folder.Path(), package);
    DBConfigManager& tables = DBConfigManager::Instance();
    tables.Restart();
    DBConfigManager::ResetAssetsPathNoHead(folder.Path() + "/resource");
    // Comes after Restart, on which the first test below relies to go back to the text tables.
    tables.SetIsBinary(true);
    return tables;
}

TEST(BinaryTables, ThePackagedClientReadsWhatTheTextTablesHold) {
    const FileSet content = SampleContent();
    const FileSet package = Pack(content);
    ASSERT_TRUE(package.contains("resource/config/herobase.txt"));
    ASSERT_TRUE(package.contains("resource/config/textasset.txt"));
    EXPECT_NE(package.at("resource/config/herobase.txt"), content.at("config/herobase.txt"));

    TempFolder folder;
    DBConfigManager& tables = ReadTablesFrom(folder, package);
    // The counts are taken as plain numbers before Restart, since the same manager then reads the
    // text tables for the comparison.
    const std::size_t binaryRows = tables.cfgHeroBaseMgr().RowCount();
    const std::size_t skillRows = tables.cfgSkillBaseMgr().RowCount();
    tables.Restart();
    DBConfigManager::ResetAssetsPathNoHead(SourcePath("sandbox/content"));
    // Without this, two empty tables would compare equal and pass.
    EXPECT_GT(binaryRows, 0U);
    EXPECT_EQ(binaryRows, tables.cfgHeroBaseMgr().RowCount());
    EXPECT_EQ(skillRows, tables.cfgSkillBaseMgr().RowCount());
    tables.Restart();
}

TEST(BinaryTables, ExplorationMapsArePackagedInTheBinaryFormToo) {
    const FileSet content = SampleContent();
    TempFolder folder;
    DBConfigManager& tables = ReadTablesFrom(folder, Pack(content));
    const ExplorationMapTables map = LoadExplorationMap(1);
    tables.Restart();
    // The tables in map are read after Restart, so they must not depend on what the manager holds.
    EXPECT_EQ(map.rooms->RowCount(), 3U);
    ASSERT_EQ(map.roads->RowCount(), 2U);
    EXPECT_EQ(map.roads->list[1]->back_flag, 0U);
    ASSERT_EQ(map.events->RowCount(), 1U);
    EXPECT_EQ(map.events->list[0]->npc_name, "守桥人");
}

TEST(BinaryTables, TheTownsStoryFileIsPackagedWhereItsSceneRowPointsTheClient) {
    const FileSet content = SampleContent();
    TempFolder folder;
    DBConfigManager& tables = ReadTablesFrom(folder, Pack(content));
    const CfgSceneInfo* town = tables.cfgSceneInfoMgr().GetConfig(1001);
    // The path is worked out before Restart because town points to a row of the manager's table;
    // afterwards only its being null is checked. A missing row gives an empty path, and
    // ASSERT_TRUE then stops the test before the path is read.
    const std::string path = town ? tables.GetAbsolutePath(town->StoryDslFile + "/Story.dsl") : "";
    tables.Restart();
    ASSERT_TRUE(town);
    EXPECT_EQ(TryReadFile(path), content.at("config/story/town/story.dsl"));
}

TEST(BinaryTables, ContentWithoutATableIndexGetsNone) {
    const FileSet package = Pack({{"config/herobase.txt", "id\n1\n"}});
    EXPECT_FALSE(package.contains("resource/config/herobase.txt"));
}

} // namespace
} // namespace Nimbus::Packer
