/*
 * Runs the resource test panel as scripts use it: Lua supplies the add button's action and reads a
 * map's events from the sandbox tables, and C++ then clicks the button and checks the panel's
 * lists and the logged errors. The config manager is shared, so the fixture points it at the
 * sandbox and restarts it afterwards.
 */
#include "bindings/explore/ExploreBindings.h"
#include "bindings/tables/TableBindings.h"
#include "bindings/tools/ToolBindings.h"
#include "bindings/widgets/WidgetBindings.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/Selectable.h"
#include "tables/managers/DBConfigManager.h"
#include "tests/support/Paths.h"
#include "tests/support/lua/LuaTest.h"
#include "tools/restest/Registration.h"
#include "tools/restest/ResourcesTest.h"

namespace Nimbus {
namespace {

/// The scripts' side of the panel: they give the add button its action and read a map's events.
class ResourcesTestBindings : public LuaTest {
protected:
    ResourcesTestBindings() : LuaTest({BindTables, BindExplore, BindWidgets, BindTools}) {
        RegisterResourcesTest();
        DBConfigManager::ResetAssetsPathNoHead(SourcePath("sandbox/content"));
        DBConfigManager::Instance().SetIsBinary(false);
        panel.assetsIF = &Entity::Create("Id").AddComponent<InputField>();
        panel.addButton = &Entity::Create("Add").AddComponent<Button>();
        Step();
        // Drops whatever was logged during setup, so that the test's exact list of errors holds
        // only its own.
        TakeErrors();
    }
    ~ResourcesTestBindings() override { DBConfigManager::Instance().Restart(); }

    ResourcesTest& panel = Entity::Create("panel").AddComponent<ResourcesTest>();
};

TEST_F(ResourcesTestBindings, ScriptsBindTheAddButtonAndReadTheEventsOfAMap) {
    panel.assetsIF->SetText("1");
    // The panel arrives as the chunk's argument. The first read fills roomList and roadList, a
    // second read returns nil, and OnAllClick with option 2 leaves roomList empty.
    Run(R"(
        local panel = ...
        panel:AddParamCallFunc(function() panel:AddRiskSC(0, 220001) end)
        local events = panel:GetRiskEventList()
        assert(#events == 1 and events[1].id == 201 and events[1].npc_name == "守桥人")
        assert(#panel.roomList == 1 and panel.roomList[1] == 100130 and panel.roadList[1] == 100131)
        assert(panel:GetRiskEventList() == nil)
        panel.assetOption = 2
        panel:OnAllClick()
        assert(#panel.roomList == 0)
    )",
        &panel);
    // The Lua closure runs only now, after its chunk has ended, and adds 220001 to riskList.
    panel.addButton->onClick();
    EXPECT_EQ(panel.riskList, std::vector<std::uint32_t>{220001});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("AddParamCallFunc", "assetsId 1"));
}

} // namespace
} // namespace Nimbus
