#include "bindings/loading/LoadingBindings.h"
#include "bindings/assets/AssetBindings.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/resources/TestResources.h"

namespace Nimbus {
namespace {

struct LoadingBindings : LuaTest {
    LoadingBindings() : LuaTest({BindAssets, BindLoading}) {}
};

TEST_F(LoadingBindings, AScriptLoadsAndCopiesATemplateById) {
    InstallAssets({{"prefab/7_box.json", R"({"type": "Template", "children": [{"name": "lid"}]})"}});
    StartResources();
    Run(R"(
        local models = ResourceMgr.m_ResMgr
        models:Load(8, true, nil, function(kind, text) failure = text end)
        assert(failure == "res is null")
        ResourceHelper.LoadAndInstantiate(models, 7, function(entity) box = entity end)
    )");
    ASSERT_TRUE(StepUntil([&] { return Run<bool>("return box ~= nil"); }));
    Run(R"(assert(box:FindChild("lid") and ResourceMgr.m_ResMgr:GetResourceById(7).IsDone))");
}

TEST_F(LoadingBindings, AScriptReachesBothCloudStores) {
    StartResources();
    Run(R"(
        local own = AliyunOSSManager.New()
        assert(own ~= AliyunOSSManager.instance)
        own:GetObject("saves", "player/1", "unused.txt", function(code, text) failed = code end)
    )");
    ASSERT_TRUE(StepUntil([&] { return Run<bool>("return failed ~= nil"); }));
    Run("assert(failed == AliyunOSSManager.CLIENTEXCEPTION)");
}

} // namespace
} // namespace Nimbus
