#pragma once

#include "framework/core/SingletonComponents.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Nimbus {

class LoadRequest;

/// The start-up object of the first level: it takes the client from launch to the update, and polls the sockets once
/// a frame for the rest of the run. One instance, kept across levels; a later one removes itself.
class StartUpHandler final : public NBSingletonMonoBehaviorNoDestroy<StartUpHandler> {
public:
    /// The level that holds the start-up object, and the objects of the start screen in it.
    static constexpr char FirstLevel[] = "start";
    static constexpr char LogoName[] = "Logo";
    static constexpr char NoticeName[] = "Notice";
    static constexpr char StartUIRootName[] = "StartUIRoot";
    static constexpr char StartUITemplate[] = "FirtsLoadingRoot";
    /// Where a splash template holds its UI: through its canvas to the "UI" node.
    static constexpr char StartUIContainer[] = "Canvas/UI";
    static constexpr char LoadEffectName[] = "LoadEffect";
    static constexpr char LoadEffectBundle[] = "loginbg.asset";
    /// The child that starts the crash reporter when it is activated.
    static constexpr char CrashReporterName[] = "CrashReporter";
    static constexpr float SplashSeconds = 2.5f;
    static constexpr int FrameRate = 30;
    static constexpr int PoolThreads = 5;
    /// The exit code of a start-up that cannot go on.
    static constexpr int FailureCode = 1;
    /// 1 in this preference clears the downloads at the next start.
    static constexpr char CachePreference[] = "Cache";

    static void Describe(Fields& fields);

    /// The start-up object's entity; null before it exists.
    static Entity* PlatformRoot();

    // Run-mode settings of the object, which the start-up does not read: it turns all modes on.
    bool RunModePrefab = true;
    bool RunModeScene = true;
    bool RunModeUIRes = true;
    bool RunModeLan = true;
    bool RunModeConfig = true;
    bool RunModeAudio = true;
    bool RunModeAnimation = true;
    bool RunModeLua = true;
    bool RunBattleThread = true;

private:
    void Init() override;
    void OnFrame() override;

    Routine StartUp();
    Routine StartUpdate();
    /// Logs why the start-up cannot go on and ends the run with a failure.
    void Fail(const std::string& cause);
    void ShowPrivacyGate();
    /// Until the platform helper has started and the SDK is ready; then the SDK's result, or none once the start-up
    /// has failed.
    Routine WaitForSdk(std::shared_ptr<std::optional<std::int32_t>> result);

    static inline Ref<Entity> m_platformRoot;
};

/// A loader for trying out a level: it loads "shoulie1" and logs how far it got, and the time, each frame until done.
class StartScene final : public Component {
public:
    static constexpr char LevelName[] = "shoulie1";

private:
    void OnCreated() override;
    void OnFrame() override;

    std::shared_ptr<LoadRequest> m_load;
};

void RegisterStartUpComponents();

} // namespace Nimbus
