#include "bench/app/Town.h"

#include "app/GameInstance.h"
#include "base/Files.h"
#include "base/Format.h"
#include "engine/scene/SceneCharacter.h"
#include "platform/core/Engine.h"
#include "platform/host/Window.h"
#include "tests/support/Paths.h"
#include "world/scene/NBGameScene.h"

#include <chrono>

namespace Nimbus::Bench {

namespace {

/// Far more than a launch takes, even on a loaded machine.
constexpr auto LaunchBound = std::chrono::minutes(2);

bool InTown() {
    const NBGameScene& scene = GameInstance::scene();
    const std::shared_ptr<SceneCharacter>& trainer = GameInstance::mainChar();
    return scene.mainType == SceneMainType::MainScene && scene.isLoadCompate && !scene.IsLoading && trainer &&
           trainer->ID() != 0 && trainer->IsDone();
}

} // namespace

void PointAtServers(const std::string& data, const Sandbox::StandInPorts& ports) {
    const auto host = [](int port) { return Format("127.0.0.1:{0}", port); };
    WriteFile(
        data + "/data/resource/config/system/platformcfg.ini",
        Format("[PlatformHosts]\nRemoteHost={0}\nLoginHost={1}\nUpdateHost={2}\n[PlatformCfg]\nSpecialOptions=0\n",
               host(ports.game), host(ports.login), host(ports.update)));
}

ClientOptions TownClient(const std::string& data) {
    return {.package = BuildPath("sandbox/package"), .data = data, .width = Width, .height = Height, .headless = true};
}

bool ReachTown(ClientProgram& client) {
    const auto deadline = std::chrono::steady_clock::now() + LaunchBound;
    while (!InTown()) {
        if (Engine::Current().ExitCode() || std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        client.GetWindow().RunFrame(FrameSeconds);
    }
    return true;
}

} // namespace Nimbus::Bench
