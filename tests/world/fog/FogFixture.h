/*
 * Gives the fog tests an engine with logging, routines and the fog's components ready, plus
 * helpers that write, load and read the configuration file. A test writes its files first, then
 * calls LoadConfig(), and then sets up the fog.
 */
#pragma once

#include "base/Files.h"
#include "config/ServiceInfo.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "tests/support/engine/EngineTest.h"
#include "world/fog/FOWBehaviour.h"
#include "world/fog/FOWLogic.h"
#include "world/fog/FOWSystem.h"
#include "world/fog/FogConfig.h"
#include "world/fog/Registration.h"

namespace Nimbus {

/// An engine with the fog's components and a loaded fog configuration.
class FogFixture : public EngineTest {
protected:
    static constexpr char ConfigFile[] = "config/system/FogCfg.ini";

    // LoadConfig() runs a routine, so the coroutine manager gets its host here. The shipped file
    // has a section without values, which leaves a test on the defaults until it writes more.
    FogFixture() {
        ServiceInfo::RunModeConfig = true;
        Log::Init(folder.Path(), "", "Default", 1, 1, LogLevel::DEBUG, eConsole);
        CoroutineManager::Init(Entity::Create().AddComponent<TestHost>());
        RegisterWorldFogComponents();
        Ship("[FogCfg]\n");
    }

    void Ship(std::string_view text) const {
        WriteFile(folder / (std::string("package/resource/") + ConfigFile), text);
    }
    void Persist(std::string_view text) const { WriteFile(Saved(), text); }
    std::string Saved() const { return folder / (std::string("data/resource/") + ConfigFile); }
    std::string SavedText() const { return ReadFile(Saved()); }

    // A failed ASSERT leaves only this helper, so the calling test goes on after it.
    void LoadConfig(int mapId) {
        const RoutineHandle handle = Start(FogConfig::instance().LoadFogConfig(mapId));
        ASSERT_TRUE(StepUntil([&] { return !handle.IsRunning(); }));
    }

    /// Steps until the worker has finished `passes` more recomputations and the main thread has taken them.
    void RunPasses(int passes) {
        // Two waits make one pass: the state leaves Blending and then returns to it. If a pass is
        // already under way, the first wait ends early and that pass is counted. With rendering
        // off the state stays at UpdateTexture, so the second wait cannot succeed.
        for (int i = 0; i < passes; ++i) {
            FOWSystem& fog = FOWSystem::instance();
            ASSERT_TRUE(StepUntil([&] { return fog.state() != FOWSystem::State::Blending; }));
            ASSERT_TRUE(StepUntil([&] { return fog.state() == FOWSystem::State::Blending; }));
        }
    }
};

} // namespace Nimbus
