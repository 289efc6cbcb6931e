/*
 * Draws a loaded scene through a copied camera rig and judges a setting by how far sampled pixels
 * move. The fixture's constructor loads the scene, copies rig, lights and volumes from their
 * resource managers, gives the rig's camera to the scene and runs two frames, so a test begins
 * with a drawn view. A test then takes a picture, changes a setting, runs frames and compares a
 * new picture with an earlier one.
 */
#include "engine/camera/CameraHelper.h"
#include "engine/camera/NBSceneCamera.h"
#include "platform/assets/Template.h"
#include "resources/loading/ResourceMgr.h"
#include "tests/engine/look/LookWorld.h"
#include "tests/engine/scene/SceneFixture.h"
#include "tests/support/graphics/GraphicsTest.h"
#include "tools/DeveloperOverlays.h"

namespace Nimbus {
namespace {

using namespace testing;

constexpr std::uint32_t Rig = 250001;
constexpr std::uint32_t Lights = 250002;
constexpr std::uint32_t Volumes = 10002;

/// The town seen through the sample rig, with its lights and post-processing volumes.
class SampleRig : public SceneFixture<GraphicsTest> {
protected:
    SampleRig() : SceneFixture(160, 90) {
        // Component types are registered before any template is copied, because the copies below
        // are built from them.
        RegisterLookComponents();
        // The rig carries the developers' arena grid.
        ComponentType::Register<BattleGrid>();
        world.app = Entity::Create("app");
        EXPECT_TRUE(Load());
        Entity& rig = Copy(ResourceMgr::m_ResMgr(), Rig, &NBEngine::objRoot()->GetEntity());
        Copy(ResourceMgr::m_ResMgr(), Lights, &NBEngine::objRoot()->GetEntity());
        Copy(ResourceMgr::m_UIResMgr(), Volumes, nullptr).Destroy();
        PostProcessLayerManager::Instance().Init();
        camera = rig.GetComponent<NBSceneCamera>();
        scene->Regiest(NBEngine::objRoot(), camera);
        camera->m_FixedYaw = 200;
        camera->CameraLookatImmediately({0, 1, 0});
        RunFrames(2);
    }

    /// A copy of the template with that id.
    Entity& Copy(const ResourceManagerPtr& manager, std::uint32_t id, Entity* parent) {
        // The load callback fills this local by reference, so the function stays here running
        // frames until it is set. An asset of another type leaves it null, since the cast fails.
        std::shared_ptr<Template> found;
        manager->Load(id, true, [&](const AssetPtr& asset) { found = std::dynamic_pointer_cast<Template>(asset); });
        EXPECT_TRUE(RunUntil([&] { return found != nullptr; }));
        return found->Instantiate(parent);
    }

    /// How far apart two pictures are, on average over a grid of points.
    float Difference(const std::vector<Color>& a, const std::vector<Color>& b) const {
        // The three channel differences are added, not averaged, and alpha is ignored: if each
        // channel is off by 0.1 at every point, the result is 0.3. Both pictures need the same
        // number of points and at least one.
        float sum = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            sum += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
        }
        return sum / static_cast<float>(a.size());
    }

    std::vector<Color> Picture(std::string_view name) {
        SaveScreenshot(name);
        std::vector<Color> samples;
        // Odd coordinates give 45 rows of 80 points, so 3600 samples. A limit of 0.01 on the
        // average therefore allows a total channel difference of 36.
        for (int y = 1; y < 90; y += 2) {
            for (int x = 1; x < 160; x += 2) {
                samples.push_back(PixelAt(x, y));
            }
        }
        return samples;
    }

    FreshLook look;
    LookWorld world;
    Ref<NBSceneCamera> camera;
};

TEST_F(SampleRig, BlurBlackScreenAndFadeChangeTheTown) {
    const std::vector<Color> plain = Picture("rig_plain");
    camera->SetBlur(true);
    RunFrames(1);
    const std::vector<Color> blurred = Picture("rig_blur");
    EXPECT_GT(Difference(plain, blurred), 0.01f);
    camera->SetBlur(false);

    camera->SetCameraBlack(true);
    RunFrames(1);
    const std::vector<Color> black = Picture("rig_black");
    EXPECT_GT(Difference(plain, black), 0.1f);
    camera->SetCameraBlack(false);
    RunFrames(10);
    EXPECT_LT(Difference(plain, Picture("rig_after_black")), 0.01f);

    CameraHelper::TweenColorOut(*camera->main, 0.3f);
    RunFrames(12);
    const std::vector<Color> faded = Picture("rig_faded");
    // This holds for every sampled point, where an average would let a few bright ones through.
    EXPECT_THAT(faded, Each(LooksLike(Colors::Black)));
}

TEST_F(SampleRig, EachQualityLevelChangesThePicture) {
    std::map<int, std::vector<Color>> pictures;
    for (const int level : {1, 2, 3}) {
        SettingManager::instance().SetQualityLevel(level);
        RunFrames(2);
        pictures[level] = Picture("rig_quality_" + std::to_string(level));
    }
    EXPECT_GT(Difference(pictures[1], pictures[3]), 0.01f);
    EXPECT_GT(Difference(pictures[2], pictures[3]), 0.004f);
    EXPECT_EQ(PostProcessLayerManager::Instance().CurrentItem(),
              camera->GetEntity().GetComponent<PostProcessLayerItem>());
}

TEST_F(SampleRig, TheCharacterLayersMoveToTheFrontCamera) {
    CharacterPtr hero = AddCharacter(7, {0, 0, -5});
    Dress(*hero, {Part(NBAvatarPartType::CLOTH, Sample::Trainer)});
    camera->CameraDistanceImmediately(5);
    camera->CameraHeightImmediately(3);
    camera->CameraLookatImmediately({0, 1, -5});
    RunFrames(2);
    const std::vector<Color> before = Picture("rig_layers_main");
    // The picture has to stay the same here and change once PreCamera is off, which together show
    // that PreCamera has taken over drawing something. The second limit is small because a lone
    // character covers few of the points.
    camera->SetFightCameraLayer(false);
    RunFrames(1);
    EXPECT_LT(Difference(before, Picture("rig_layers_front")), 0.01f);
    camera->CameraEnable({"PreCamera", false});
    RunFrames(1);
    EXPECT_GT(Difference(before, Picture("rig_layers_none")), 0.002f);
}

} // namespace
} // namespace Nimbus
