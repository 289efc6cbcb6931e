#pragma once

#include "engine/look/NBShaderCtrlManager.h"
#include "engine/look/NBVideoPlayer.h"
#include "engine/look/PostProcessLayerManager.h"
#include "engine/look/QualitySettings.h"
#include "engine/look/QualityStates.h"
#include "engine/look/SettingManager.h"
#include "engine/scene/WorldPorts.h"
#include "platform/core/Entity.h"
#include "tests/support/scene/TestScene.h"

namespace Nimbus {

/// Counts what the look asks of the world, and gives the UI an application object. Wired while it lives.
struct LookWorld final : GameWorld, UiRoots {
    void UpdateGameTime() override { ++timeUpdates; }
    void EnableSceneRealShadow() override { realShadows = true; }
    void DisableSceneRealShadow() override { realShadows = false; }
    Transform* App() override { return app ? &app->GetTransform() : nullptr; }

    int timeUpdates = 0;
    std::optional<bool> realShadows;
    Ref<Entity> app;
    GameWorld::Wiring worldWiring{*this};
    UiRoots::Wiring uiWiring{*this};
};

/// The look's singletons start afresh in every test.
struct FreshLook {
    FreshLook() {
        StartSceneEngine();
        RegisterLookComponents();
    }
    ~FreshLook() {
        using namespace QualitySetting;
        QualitySettingManager::DestroyInstance();
        GameQualitySettings::DestroyInstance();
        NBShaderCtrlManager::DestroyInstance();
        PostProcessLayerManager::DestroyInstance();
        SettingManager::DestroyInstance();
    }
};

} // namespace Nimbus
