#include "bindings/tables/TableBindings.h"
#include "tables/records/DialogTables.h"
#include "tables/records/SceneTables.h"
#include "tables/records/TextTables.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/tables/TestTables.h"

namespace Nimbus {
namespace {

class TableBindings : public LuaTest {
protected:
    TableBindings() : LuaTest({BindTables}) {}

    TestTables tables;
};

TEST_F(TableBindings, ScriptsReadRowsFieldByField) {
    tables.Add(CfgSceneInfo{.id = 4000000000, .name = "Town", .fightPos = {1, 2.5F, 3}, .BoxMovie = 1},
               CfgPlotDiaog{.nGroup = 5, .dialog = "first"}, CfgPlotDiaog{.nGroup = 5, .dialog = "second"});
    Run(R"(
        local configs = DBConfigManager.Instance
        local scenes = configs.cfgSceneInfoMgr
        local town = scenes:GetConfig(4000000000)
        assert(town.name == "Town" and town.fightPos.y == 2.5 and town.BoxMovie == 1)
        assert(scenes:GetConfig(1) == nil and not scenes:Has(1))
        assert(scenes[4000000000].name == "Town" and scenes[1] == nil and scenes.unknown == nil)
        assert(#scenes.list == 1 and scenes.ItemTable[4000000000].name == "Town")
        assert(configs.cfgPlotDiaogMgr:GetGroup(5)[2].dialog == "second")
        assert(configs.cfgPlotDiaogMgr:GetGroup(6) == nil)
        assert(configs:LoadData(EDBConfg_Item.EDBConfg_PlotDialog) == configs:LoadData("Config/CfgPlotDiaog.txt"))

        town.name = "Ruins"
        assert(scenes:GetConfig(4000000000).name == "Town")
    )");
    EXPECT_NE(ErrorOf("CfgSceneInfo.New().BoxMovie = 256"), "");
}

TEST_F(TableBindings, AScriptKeepsADroppedManager) {
    tables.Add(CfgString{1, "one"});
    Run(R"(
        local configs = DBConfigManager.Instance
        local before = configs.cfgStringMgr
        configs.CurLanguage = "en"
        configs:Clear()
        assert(not configs.cfgStringMgr:Has(1))
        assert(before:GetConfig(1).Content == "one")
    )");
}

TEST_F(TableBindings, AScriptFillsATableOfItsOwn) {
    Run(R"(
        local row = CfgString.New()
        row.ID = 2
        row.Content = "two"
        local texts = CfgStringMgr.New()
        assert(texts:Init("ID\tContent\r\n1\tone\r\n", "texts"))
        texts:SetList({row})
        assert(texts:Analyze())
        assert(texts:GetConfig(1).Content == "one" and texts:GetConfig(2).Content == "two")
    )");
}

} // namespace
} // namespace Nimbus
