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

TEST(BinaryTables, ThePackagedClientReadsWhatTheTextTablesHold) {
    FileSet content;
    ReadFolder(SourcePath("sandbox/content"), content);
    const FileSet package = Pack(content);
    ASSERT_TRUE(package.contains("resource/config/herobase.txt"));
    ASSERT_TRUE(package.contains("resource/config/textasset.txt"));
    EXPECT_NE(package.at("resource/config/herobase.txt"), content.at("config/herobase.txt"));

    TempFolder folder;
    WriteFolder(folder.Path(), package);
    DBConfigManager& tables = DBConfigManager::Instance();
    tables.Restart();
    DBConfigManager::ResetAssetsPathNoHead(folder.Path() + "/resource");
    tables.SetIsBinary(true);
    const std::size_t binaryRows = tables.cfgHeroBaseMgr().RowCount();
    const std::size_t skillRows = tables.cfgSkillBaseMgr().RowCount();
    tables.Restart();
    DBConfigManager::ResetAssetsPathNoHead(SourcePath("sandbox/content"));
    EXPECT_GT(binaryRows, 0U);
    EXPECT_EQ(binaryRows, tables.cfgHeroBaseMgr().RowCount());
    EXPECT_EQ(skillRows, tables.cfgSkillBaseMgr().RowCount());
    tables.Restart();
}

TEST(BinaryTables, ExplorationMapsArePackagedInTheBinaryFormToo) {
    FileSet content;
    ReadFolder(SourcePath("sandbox/content"), content);
    TempFolder folder;
    WriteFolder(folder.Path(), Pack(content));
    DBConfigManager& tables = DBConfigManager::Instance();
    tables.Restart();
    DBConfigManager::ResetAssetsPathNoHead(folder.Path() + "/resource");
    tables.SetIsBinary(true);
    const ExplorationMapTables map = LoadExplorationMap(1);
    tables.Restart();
    EXPECT_EQ(map.rooms->RowCount(), 3U);
    ASSERT_EQ(map.roads->RowCount(), 2U);
    EXPECT_EQ(map.roads->list[1]->back_flag, 0U);
    ASSERT_EQ(map.events->RowCount(), 1U);
    EXPECT_EQ(map.events->list[0]->npc_name, "守桥人");
}

TEST(BinaryTables, TheTownsStoryFileIsPackagedWhereItsSceneRowPointsTheClient) {
    FileSet content;
    ReadFolder(SourcePath("sandbox/content"), content);
    TempFolder folder;
    WriteFolder(folder.Path(), Pack(content));
    DBConfigManager& tables = DBConfigManager::Instance();
    tables.Restart();
    DBConfigManager::ResetAssetsPathNoHead(folder.Path() + "/resource");
    tables.SetIsBinary(true);
    const CfgSceneInfo* town = tables.cfgSceneInfoMgr().GetConfig(1001);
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
