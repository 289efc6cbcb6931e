#include "platform/assets/Levels.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/text/Text.h"
#include "resources/loading/ResourceMgr.h"
#include "tests/support/scene/TestScene.h"
#include "tests/support/widgets/WidgetTest.h"
#include "tools/restest/Registration.h"
#include "tools/restest/ResourcesTest.h"
#include "world/explore/Registration.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int Width = 960;
constexpr int Height = 640;

/// The sample's test level, whose layout gives the panel its controls and its lists.
class ResourcesLevel : public WidgetTest {
protected:
    ResourcesLevel() : WidgetTest(Width, Height) {
        RegisterResourcesTest();
        RegisterExploreComponents();
        StartSampleSceneEngine();
        EXPECT_TRUE(StepUntil([] {
            using namespace ResourceMgr;
            return m_SceneMgr()->Init() && m_ResMgr()->Init() && m_UIResMgr()->Init();
        }));
        const auto request = Levels::Load("ResourcesTest");
        EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
        Entity* root = Entity::Find("ResourcesTest");
        panel = root ? root->GetComponent<ResourcesTest>() : nullptr;
        TakeErrors();
    }

    /// Pixels from the top left, as the layout places its controls.
    void ClickOn(float x, float y) { Click({x, static_cast<float>(Height) - y}); }

    ResourcesTest* panel = nullptr;
};

TEST_F(ResourcesLevel, MeasuresTheSampleThroughItsOwnLoadButton) {
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->dropDown->Value(), 2);
    EXPECT_EQ(panel->dropDown->caption->GetText(), "探索地图");
    EXPECT_THAT(panel->roomList, ElementsAre(100130));

    ClickOn(80, 40);
    ASSERT_TRUE(StepUntil([&] { return panel->loadInfo->GetText().find("加载模型数量") != std::string::npos; }));
    const std::string report = panel->loadInfo->GetText();
    // The picture, the two models, the event character, the road and the room, and the model count of the lists.
    for (const char* line :
         {"20008加载资源", "\n100130加载资源", "\n220001加载资源", "\n230001加载资源", "\n100131加载资源"}) {
        EXPECT_THAT(report, HasSubstr(line));
    }
    EXPECT_THAT(report, HasSubstr("加载模型数量： 3  加载图片数量：1"));
    Step();
    SaveScreenshot("resources_test_level");
    TakeErrors();
}

} // namespace
} // namespace Nimbus
