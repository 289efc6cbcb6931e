/*
 * Changes the effects quality in GameConfig and checks that the decorations listed by the lod
 * components hide or show. The fixture is itself the QualitySwitch, so a change in GameConfig
 * comes back through SwitchQuality into SettingManager. The tests build settings with AddLod, run
 * a Step, change the quality and judge the result with AllShown.
 */
#include "config/ConfigPorts.h"
#include "config/GameConfig.h"
#include "engine/look/GameObjectLODSetting.h"
#include "platform/core/Entity.h"
#include "tests/support/engine/EngineTest.h"

namespace Nimbus {
namespace {

/// The effects quality reaches the setting manager as the client wires it.
class DecorativeObjects : public EngineTest, QualitySwitch {
protected:
    DecorativeObjects() { SettingManager::DestroyInstance(); }
    ~DecorativeObjects() override { SettingManager::DestroyInstance(); }

    void SwitchQuality(int level) override { SettingManager::instance().SetQualityLevel(level); }

    GameObjectLODSetting& AddLod(int objects) {
        Entity& holder = Entity::Create("lod");
        GameObjectLODSetting& lod = holder.AddComponent<GameObjectLODSetting>();
        for (int i = 0; i < objects; ++i) {
            lod.gameObjects.emplace_back(&Entity::Create("decoration", &holder));
        }
        // A slot that the template left empty.
        lod.gameObjects.emplace_back(nullptr);
        return lod;
    }

    // Empty slots are skipped, so the null that AddLod appends can't fail the check. The setting's
    // own isActive flag has to agree with its objects as well.
    static bool AllShown(const GameObjectLODSetting& lod, bool shown) {
        for (const Ref<Entity>& object : lod.gameObjects) {
            if (object && object->IsActiveSelf() != shown) {
                return false;
            }
        }
        return lod.isActive == shown;
    }

private:
    QualitySwitch::Wiring m_quality{*this};
};

TEST_F(DecorativeObjects, LowEffectsHideThemInEveryLiveSettingAndMiddleShowsThemAgain) {
    GameConfig::instance().SetSpecialEffectsQuality(2);
    GameObjectLODSetting& first = AddLod(2);
    GameObjectLODSetting& second = AddLod(1);
    GameObjectLODSetting& gone = AddLod(1);
    Step();
    EXPECT_EQ(first.CurrentRate(), LODSettingBase::MAXRATE);
    // Destroyed before the quality changes, so the switch below runs with two live settings and
    // one that is gone.
    gone.GetEntity().Destroy();
    Step();

    GameConfig::instance().SetSpecialEffectsQuality(1);
    EXPECT_EQ(first.CurrentRate(), 3);
    EXPECT_TRUE(AllShown(first, false));
    EXPECT_TRUE(AllShown(second, false));

    GameConfig::instance().SetSpecialEffectsQuality(2);
    EXPECT_TRUE(AllShown(first, true));
    EXPECT_TRUE(AllShown(second, true));
}

TEST_F(DecorativeObjects, ASettingStartedAtLowEffectsStartsHidden) {
    GameConfig::instance().SetSpecialEffectsQuality(1);
    GameObjectLODSetting& lod = AddLod(1);
    Step();
    EXPECT_TRUE(AllShown(lod, false));
    // Goes past GameConfig, which still holds 1, straight to the manager.
    SettingManager::instance().SetQualityLevel(3);
    EXPECT_TRUE(AllShown(lod, true));
}

} // namespace
} // namespace Nimbus
