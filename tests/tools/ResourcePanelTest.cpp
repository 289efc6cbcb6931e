#include "config/ServiceInfo.h"
#include "engine/objects/NBEngine.h"
#include "engine/objects/NBU3dModel.h"
#include "platform/core/Folders.h"
#include "resources/loading/DownLoadManager.h"
#include "resources/loading/ResourceMgr.h"
#include "tests/support/resources/TestResources.h"
#include "tests/support/widgets/WidgetTest.h"
#include "tools/NBResourceBaseTest.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Pixels from the top left of the screen, as the panel lays its buttons out.
class ResourcePanel : public WidgetTest {
protected:
    ResourcePanel() : WidgetTest(640, 480) { RegisterToolComponents(); }

    NBResourceBaseTest& Open() {
        NBResourceBaseTest& panel = Entity::Create("panel").AddComponent<NBResourceBaseTest>();
        Step(3);
        return panel;
    }

    void ClickButton(float left, float top) { Click({left + 50, 480 - top - 50}); }
};

TEST_F(ResourcePanel, SetsThePathsUpAndReportsAMissingManifest) {
    NBResourceBaseTest& panel = Open();
    EXPECT_EQ(ServiceInfo::persistentDataPathNoHead, Folders::Writable() + "/resource");
    EXPECT_EQ(ServiceInfo::persistentDataPath, "File://" + Folders::Writable() + "/resource");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LoadABResourceXml找不到:prefab/wwwResource.xml,error:")));
    EXPECT_EQ(panel.progressStr, "加载配置");
}

TEST_F(ResourcePanel, LoadsTheModelsOfEachPressAndSetsTheStatusOfTheUiButtons) {
    InstallAssets({{"prefab/420001_coat.json", R"({"type": "Template"})"},
                   {"prefab/610001_hat.json", R"({"type": "Template"})"}});
    StartResources();
    NBResourceBaseTest& panel = Open();
    EXPECT_TRUE(TakeErrors().empty());
    const ResourcePtr coat = ResourceMgr::m_ResMgr()->GetResourceById(420001);
    ASSERT_TRUE(coat);
    // From here only the panel ticks the bundle queue, as in a test scene.
    Entity* pump = Entity::Find("resources");
    ASSERT_TRUE(pump);
    pump->SetActive(false);

    const ResourcePtr hat = ResourceMgr::m_ResMgr()->GetResourceById(610001);
    ASSERT_TRUE(hat);

    // The two loads run side by side, and either may end first.
    ClickButton(0, 0);
    ASSERT_TRUE(StepUntil([&] { return coat->Res() && hat->Res(); }));
    EXPECT_EQ(NBEngine::resMgr(), ResourceMgr::m_ResMgr());
    // A second press loads again: an asset given back in between is taken again from its loaded bundle.
    coat->UnloadAssets();
    ASSERT_FALSE(coat->Res());
    ClickButton(0, 0);
    ASSERT_TRUE(StepUntil([&] { return coat->Res() != nullptr; }));
    EXPECT_TRUE(coat->IsDone);

    // Only the listed models are destroyed.
    const ModelPtr listed = NBU3dModel::Create("coat", 420001);
    const ModelPtr other = NBU3dModel::Create("hat", 610001);
    ASSERT_TRUE(StepUntil([&] { return listed->IsExist() && other->IsExist(); }));
    panel.modelObjs.push_back(listed);
    ClickButton(0, 100);
    Step();
    EXPECT_FALSE(listed->IsExist());
    EXPECT_TRUE(other->IsExist());
    EXPECT_TRUE(panel.modelObjs.empty());

    ClickButton(200, 200);
    Step(2);
    EXPECT_EQ(panel.progressStr, "========卸载AB完成======");
}

TEST_F(ResourcePanel, EachButtonIsOneHundredPixelsSquare) {
    InstallAssets({{"prefab/420001_coat.json", R"({"type": "Template"})"}});
    StartResources();
    NBResourceBaseTest& panel = Open();
    panel.cloths = {420001};
    const ResourcePtr coat = ResourceMgr::m_ResMgr()->GetResourceById(420001);
    ASSERT_TRUE(coat);
    // The top row and the left column of the unload button, below and beside the load button, load nothing.
    for (const Vector2& point : {Vector2(50.5f, 100.5f), Vector2(0.5f, 100.5f), Vector2(100.5f, 50.5f)}) {
        Click({point.x, 480 - point.y});
        Step(3);
        EXPECT_FALSE(coat->Res()) << point.x << ", " << point.y;
    }
    // Its last row and column do.
    Click({99.5f, 480 - 99.5f});
    ASSERT_TRUE(StepUntil([&] { return coat->Res() != nullptr; }));
    TakeErrors();
}

} // namespace
} // namespace Nimbus
