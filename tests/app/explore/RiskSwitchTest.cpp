#include "app/ExplorationWiring.h"
#include "config/ServiceInfo.h"
#include "engine/objects/NBEngine.h"
#include "platform/core/Entity.h"
#include "platform/physics/Physics.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SceneTables.h"
#include "tests/support/engine/Near.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/world/scene/WorldFixture.h"
#include "ui/content/loading/LoadingUI.h"
#include "ui/framework/windows/UIManager.h"
#include "world/explore/NBLinkBehavior.h"
#include "world/explore/NBTreeMapMgr.h"
#include "world/explore/Registration.h"
#include "world/explore/TreeMapNavMeshManager.h"
#include "world/fog/FogConfig.h"
#include "world/fog/Registration.h"
#include "world/scene/SceneModels.h"
#include "world/scene/SceneSignal.h"
#include "world/scene/Transport.h"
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

    /// Into the sample's exploration map.
    [[nodiscard]] bool EnterTheBoard() {
        NBTreeMapMgr::instance().m_MapId = SampleMap;
        // As the map message of an exploration map sets it.
        scene->mainType = SceneMainType::RiskScene;
        SceneSignal::Instance().switchScene().Dispatch(Exploration, Exploration);
        return Entered();
    }

    Vector3 Centre(std::uint32_t room) const {
        return NBTreeMapMgr::instance().GetNodeTransform(room)->GetTransform().Position();
    }

    std::shared_ptr<SceneFacade> facade = NBFacade::Create<SceneFacade>();
    ExplorationWiring exploration;
};

TEST_F(RiskSwitch, EnteringBuildsTheNamedMapsBoardWithItsRoadsAndLoadsItsFog) {
    ASSERT_TRUE(EnterTheBoard());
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

TEST_F(RiskSwitch, TheSampleBoardsRoadsTakeClicksAndItsWayOutLiesPastTheOneWayRoad) {
    ASSERT_TRUE(EnterTheBoard());
    // As the sample's script starts the board, which lays the roads with their colliders.
    TreeMap::TreeMapNavMeshManager& mesh = TreeMap::TreeMapNavMeshManager::instance();
    mesh.StarAnalysis(1, false);
    // What the sample's clicks on the ground look for.
    constexpr std::uint32_t ground = (1U << ELayer::Layer_Ground) | (1U << ELayer::Layer_TerrainObject);
    // Halfway along the two-way road, from the first room's east door at 4.5 to the middle room's west door at 15.
    const std::optional<RayHit> onTheRoad = Physics::Cast({{9.75f, 10, 0.5f}, -Axis::Up}, Unlimited, ground);
    ASSERT_TRUE(onTheRoad);
    EXPECT_EQ(&onTheRoad->collider->GetEntity(), &mesh.GetLink(1)->GetEntity());

    const CfgLevelEntry* wayOut = DBConfigManager::Instance().cfgLevelEntryMgr().GetConfig(3);
    ASSERT_NE(wayOut, nullptr);
    ASSERT_EQ(wayOut->SceneID, Exploration);
    // Tenths of world units, on the floor of the last room, nine wide, clear of its middle where the trainer stops.
    const Vector3 ring(static_cast<float>(wayOut->PosX) / 10, 0, static_cast<float>(wayOut->PosZ) / 10);
    const Vector3 fromTheMiddle = ring - Centre(3);
    EXPECT_LT(std::max(std::abs(fromTheMiddle.x), std::abs(fromTheMiddle.z)), 4.5f);
    EXPECT_GT(glm::length(fromTheMiddle), 2.0f);
    mesh.Reset();
}

TEST_F(RiskSwitch, TheFloorLaidUnderTheWayOutDoesNotSetItOff) {
    WorldModels::Instance().maps.Init();
    ASSERT_TRUE(EnterTheBoard());
    const auto wayOut = std::dynamic_pointer_cast<Transport>(scene->GetElementById(3));
    ASSERT_TRUE(wayOut);
    ASSERT_TRUE(StepUntil([&] { return wayOut->bLoadOver; }));
    // The last room's floor was moved there after the board was copied, and nobody walks into the ring, which would
    // put off its next trigger.
    Step(5);
    EXPECT_LE(wayOut->nextTriggerTime, Clock::UtcNow());
}

} // namespace
} // namespace Nimbus
