/*
 * Sets quality levels through SettingManager and checks what they change: the values in
 * GameQualitySettings, the engine's quality, the camera, fog, shadows and frame rate. LookWorld
 * records the calls that go out to the world, so the tests can count time updates and see whether
 * real shadows were asked for. Further tests set single values directly, scale the screen and
 * check the limits of a level of detail.
 */
#include "platform/core/Device.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Shadows.h"
#include "tests/engine/look/LookWorld.h"
#include "tests/support/engine/EngineTest.h"

namespace Nimbus {
namespace {

using namespace testing;
using namespace QualitySetting;

class Qualities : public EngineTest {
protected:
    Qualities() {
        Camera& main = Entity::Create("main").AddComponent<Camera>();
        main.GetEntity().SetTag(std::string(Camera::MainTag));
        depth = main.GetEntity().AddComponent<CameraDepth>();
        // Differs from the 30 that the known levels set, so a test can tell whether a state was
        // entered. The engine's quality is reset too, because it is global and would carry over
        // between tests.
        Time::SetTargetFrameRate(60);
        Quality::Current() = {};
    }

    // The order of the types here fixes the order of the numbers in the rows of the test below.
    std::vector<std::uint32_t> Levels() const {
        std::vector<std::uint32_t> levels;
        for (const auto type :
             {QualitySettingType::CameraPost, QualitySettingType::Fog, QualitySettingType::CameraDepth,
              QualitySettingType::Shader, QualitySettingType::Shadows}) {
            levels.push_back(settings.GetQualityByType(type));
        }
        return levels;
    }

    // Needs both the component enabled and its entity active; either one off hides the blobs.
    static bool BlobShadowsShow() {
        BlobShadowManager& blobs = BlobShadowManager::Instance();
        return blobs.Enabled() && blobs.GetEntity().IsActiveSelf();
    }

    FreshLook look;
    LookWorld world;
    Ref<CameraDepth> depth;
    GameQualitySettings& settings = GameQualitySettings::instance();
};

TEST_F(Qualities, EachLevelEntersItsState) {
    struct Row {
        int level;
        std::vector<std::uint32_t> settings;
        int textureLimit;
        bool depthTexture;
        bool bloom;
    };
    // The numbers stand for camera post, fog, camera depth, shader and shadows. Level 2 thus has
    // no post and no fog, depth 1, shader 1 and shadows 2; depth 1 goes with a depth texture, and
    // post 2 in the level 3 row goes with bloom.
    for (const Row& row : {Row{1, {0, 0, 0, 0, 2}, 1, false, false}, Row{2, {0, 0, 1, 1, 2}, 1, true, false},
                           Row{3, {2, 0, 1, 2, 2}, 0, true, true}}) {
        SettingManager::instance().SetQualityLevel(row.level);
        EXPECT_EQ(Levels(), row.settings) << row.level;
        EXPECT_EQ(Quality::Current().level, row.level);
        EXPECT_EQ(Quality::Current().textureLimit, row.textureLimit);
        EXPECT_EQ(Camera::Main()->depthTexture, row.depthTexture);
        EXPECT_EQ(settings.GetCameraPostBloom(), row.bloom);
        EXPECT_EQ(Time::TargetFrameRate(), 30);
        EXPECT_FALSE(Lighting::Current().fog);
        EXPECT_FALSE(BlobShadowsShow());
        EXPECT_THAT(world.realShadows, Optional(true));
    }
}

TEST_F(Qualities, TheFirstUseEntersTheHigherStateFirst) {
    std::vector<int> heard;
    SettingManager& manager = SettingManager::instance();
    EXPECT_EQ(Quality::Current().level, 2);
    manager.SwitchQuality().AddListener([&](int level) { heard.push_back(level); });
    manager.SetQualityLevel(1);
    // One call, two updates: the first state is entered and then the one for level 1. Listeners
    // hear just the level that was asked for.
    EXPECT_EQ(world.timeUpdates, 2);
    manager.SetQualityLevel(1);
    // Setting the same level again isn't filtered out: it updates the time once more and signals 1
    // again.
    EXPECT_EQ(world.timeUpdates, 3);
    EXPECT_THAT(heard, ElementsAre(1, 1));
}

TEST_F(Qualities, AnUnknownLevelReachesOnlyTheEngineAndTheSignal) {
    std::vector<int> heard;
    SettingManager& manager = SettingManager::instance();
    manager.SwitchQuality().AddListener([&](int level) { heard.push_back(level); });
    manager.SetQualityLevel(4);
    EXPECT_EQ(Quality::Current().level, 4);
    EXPECT_THAT(heard, ElementsAre(4));
    // No state was entered, so the fixture's 60 still stands and the world saw no time update.
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_EQ(world.timeUpdates, 0);
}

TEST_F(Qualities, DirectSettingsSwitchFogBlobShadowsAndBloom) {
    settings.SetFogsetting(1);
    EXPECT_TRUE(Lighting::Current().fog);
    settings.SetFogsetting(5);
    EXPECT_TRUE(Lighting::Current().fog);
    EXPECT_EQ(settings.GetFogSetting(), 5);

    // Shadows 1 means blob shadows without real ones, the reverse of the value 2 that the three
    // levels use.
    settings.SetQualityByType(QualitySettingType::Shadows, 1);
    EXPECT_TRUE(BlobShadowsShow());
    EXPECT_THAT(world.realShadows, Optional(false));

    settings.SetCameraPostProcessSet(1);
    EXPECT_TRUE(settings.GetCameraPostBloom());
    // 7 leaves the bloom on, and 0 turns it off.
    settings.SetCameraPostProcessSet(7);
    EXPECT_TRUE(settings.GetCameraPostBloom());
    settings.SetCameraPostProcessSet(0);
    EXPECT_FALSE(settings.GetCameraPostBloom());

    // 9 is none of the types that Levels reads: the write is dropped and reading gives 0.
    settings.SetQualityByType(static_cast<QualitySettingType>(9), 1);
    EXPECT_EQ(settings.GetQualityByType(static_cast<QualitySettingType>(9)), 0);
}

TEST_F(Qualities, CameraDepthWithoutItsComponentOnlyStoresTheLevel) {
    depth->DestroyNow();
    settings.SetCameraDepth(1);
    EXPECT_FALSE(Camera::Main()->depthTexture);
    EXPECT_EQ(settings.GetCameraDepthSetting(), 1);
}

TEST_F(Qualities, TheReducedResolutionKeepsTheRatio) {
    SettingManager::originHeight = 1440;
    SettingManager::ratio = 2;
    SettingManager::SetHalfRes(true);
    // The height is capped at 1080. The reduced height is 0.7 of that, 756, and the width follows
    // from the ratio: 756 * 2 = 1512.
    EXPECT_EQ(SettingManager::originHeight, 1080);
    EXPECT_THAT(std::pair(Device::Screen().width, Device::Screen().height), Pair(1512, 756));
    // A second call must start from originHeight again, not from the current screen, or 756 would
    // shrink to about 529.
    SettingManager::SetHalfRes(true);
    EXPECT_EQ(Device::Screen().height, 756);
    SettingManager::SetHalfRes(false);
    EXPECT_THAT(std::pair(Device::Screen().width, Device::Screen().height), Pair(2160, 1080));

    Device::SetScreen({640, 480});
    SettingManager::ApplyScreenSizeSetting();
    EXPECT_EQ(Device::Screen().height, 480);
}

/// Counts the changes that reach it.
class CountingLod final : public LODSettingBase {
public:
    int calls = 0;

protected:
    void SetLOD(int rate) override {
        ++calls;
        LODSettingBase::SetLOD(rate);
    }
};

TEST_F(Qualities, ALevelOfDetailStaysInRangeAndOnlyChangesReachIt) {
    CountingLod& lod = Entity::Create("lod").AddComponent<CountingLod>();
    // A new setting already stands at 5, so this is no change and SetLOD isn't called.
    lod.SetCurrentRate(5);
    EXPECT_EQ(lod.calls, 0);
    // Rates are clamped to 0 to 5. From 5 the stored value goes to 0, 5, 3 and 1, a change at each
    // step, which makes the four calls counted below.
    for (const auto& [given, stored] : {std::pair(-3, 0), std::pair(9, 5), std::pair(3, 3), std::pair(1, 1)}) {
        lod.SetCurrentRate(given);
        EXPECT_EQ(lod.CurrentRate(), stored) << given;
    }
    EXPECT_EQ(lod.calls, 4);
}

} // namespace
} // namespace Nimbus
