#include "bindings/loading/LoadingBindings.h"
#include "bindings/assets/AssetBindings.h"
#include "bindings/uicontrols/UIControlBindings.h"
#include "bindings/widgets/WidgetBindings.h"
#include "platform/assets/Texture.h"
#include "resources/levels/VersionResourceHelp.h"
#include "resources/loading/NBRawImage.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/resources/TestResources.h"

namespace Nimbus {
namespace {

struct LoadingBindings : LuaTest {
    LoadingBindings() : LuaTest({BindAssets, BindWidgets, BindUIControls, BindLoading}) {}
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

TEST_F(LoadingBindings, AScriptCountsTheUseOfATextureAndDrivesTheLevelPackages) {
    InstallAssets({{"uiresources/10000010_red.png", SolidPng(2, 2, Colors::Red)}});
    StartResources();
    auto& image = Entity::Create().AddComponent<NBRawImage>();
    SetGlobal("image", Ref<NBRawImage>(image));
    Run(R"(
        assert(ResourceMgr.ChangeToRealID(EResourceTextureType.EudemonBigIcon, 10) == 10000010)
        ResourceMgr.SetTextureAddReference(image, 1, 10, function() shown = true end)
        VersionResourceHelp.Wait = true
        assert(VersionResourceHelp.CallbackNames[3] == "TestDowanload")
    )");
    ASSERT_TRUE(StepUntil([&] { return Run<bool>("return shown == true"); }));
    EXPECT_EQ(image.idResource, 10000010u);
    EXPECT_EQ(ResourceMgr::FindTexture(10000010)->referenceCount, 1u);
    EXPECT_TRUE(VersionResourceHelp::Instance().Wait);
    Run("ResourceMgr.RemoveTextureSubReference(image, 0, 0)");
    EXPECT_FALSE(image.MainTexture());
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

TEST_F(LoadingBindings, TheSharedCloudStoreKeepsTheClientThatAScriptGaveIt) {
    StartResources();
    Run(R"(
        AliyunOSSManager.instance:InitAliyunOSS("id", "secret", "http://127.0.0.1:1")
        AliyunOSSManager.instance:GetObject("saves", "player/1", "unused.txt", function(code, text) failure = text end)
    )");
    ASSERT_TRUE(StepUntil([&] { return Run<bool>("return failure ~= nil"); }));
    EXPECT_THAT(Run<std::string>("return failure"), testing::Not(testing::HasSubstr("no client")));
}

} // namespace
} // namespace Nimbus
