#include "app/ExplorationWiring.h"
#include "config/ServiceInfo.h"
#include "engine/objects/NBEngine.h"
#include "platform/core/Entity.h"
#include "tables/managers/DBConfigManager.h"
#include "tests/support/engine/Near.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/world/scene/WorldFixture.h"
#include "ui/content/loading/LoadingUI.h"
#include "ui/framework/windows/UIManager.h"
#include "world/explore/NBTreeMapMgr.h"
#include "world/explore/Registration.h"
#include "world/fog/FogConfig.h"
#include "world/fog/Registration.h"
#include "world/scene/SceneSignal.h"
#include "world/switch/SceneFacade.h"

namespace Nimbus {
namespace {

using TreeMap::NBTreeMapMgr;

constexpr std::uint32_t Exploration = 4001;
constexpr std::uint32_t SampleMap = 1;

/// A switch into the sample's exploration scene, with the client's exploration wiring.
class RiskSwitch : public WorldFixture<LuaTest> {
protected:
    RiskSwitch() {
        ServiceInfo::RunModeConfig = true;
        RegisterExploreComponents();
        RegisterWorldFogComponents();
        DBConfigManager::ResetAssetsPathNoHead(SourcePath("sandbox/content"));
        Entity& view = Entity::Create("Loading");
        view.KeepAcrossLevels();
        UIManager::instance().loadingUI = UIView::Create(view.AddComponent<LoadingBase>());
        facade->Startup();
    }
    ~RiskSwitch() override {
        NBTreeMapMgr::DestroyInstance();
        DBConfigManager::Instance().Restart();
    }

    [[nodiscard]] bool Entered() {
        return StepUntil([&] {
            scene->Breathe();
            return scene->data.typeID == Exploration && scene->isLoadCompate;
        });
    }

    Vector3 Centre(std::uint32_t room) const {
        return NBTreeMapMgr::instance().GetNodeTransform(room)->GetTransform().Position();
    }

    std::shared_ptr<SceneFacade> facade = NBFacade::Create<SceneFacade>();
    ExplorationWiring exploration;
};

TEST_F(RiskSwitch, EnteringBuildsTheNamedMapsBoardWithItsRoadsAndLoadsItsFog) {
    NBTreeMapMgr::instance().m_MapId = SampleMap;
    // As the map message of an exploration map sets it.
    scene->mainType = SceneMainType::RiskScene;
    SceneSignal::Instance().switchScene().Dispatch(Exploration, Exploration);
    ASSERT_TRUE(Entered());
    const NBTreeMapMgr& board = NBTreeMapMgr::instance();
    // The road templates were there when the board was built, so the roads were copied and laid.
    EXPECT_FALSE(board.HaveResError());
    EXPECT_EQ(board.GetAllRooms().size(), 3U);
    EXPECT_EQ(board.GetAllLinks().size(), 2U);
    EXPECT_THAT(Centre(2), IsNear(19.5f, 0, 0));
    EXPECT_THAT(Centre(3), IsNear(39, 0, 0));
    // Under the level's root.
    const Entity* root = Entity::Find("CJ");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(board.GetNodeTransform(1)->GetEntity().Parent(), root);
    EXPECT_TRUE(FogConfig::instance().IsInit());
    EXPECT_EQ(FogConfig::instance().FogDataId(), static_cast<int>(SampleMap));
}

} // namespace
} // namespace Nimbus
