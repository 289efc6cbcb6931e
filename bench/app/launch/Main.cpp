#include "app/ClientProgram.h"
#include "app/GameInstance.h"
#include "base/Files.h"
#include "base/Format.h"
#include "bench/support/Compare.h"
#include "engine/scene/SceneCharacter.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/Engine.h"
#include "platform/host/Window.h"
#include "sandbox/server/MapServer.h"
#include "sandbox/server/StandIns.h"
#include "tests/support/Paths.h"
#include "world/scene/NBGameScene.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

extern char** environ;

using namespace Nimbus;

namespace {

constexpr float FrameSeconds = 1.0f / 30;
constexpr int Width = 1280;
constexpr int Height = 720;
/// Far more than a launch takes, even on a loaded machine.
constexpr auto LaunchBound = std::chrono::minutes(2);

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "app/launch: %s\n", what);
    std::exit(1);
}

/// The client's data folder, pointed at the stand-in servers, with the privacy clause already agreed to.
void PointAtServers(const std::string& data, const Sandbox::StandInPorts& ports) {
    const auto host = [](int port) { return Format("127.0.0.1:{0}", port); };
    WriteFile(
        data + "/data/resource/config/system/platformcfg.ini",
        Format("[PlatformHosts]\nRemoteHost={0}\nLoginHost={1}\nUpdateHost={2}\n[PlatformCfg]\nSpecialOptions=0\n",
               host(ports.game), host(ports.login), host(ports.update)));
}

/// The switch has finished loading the town and the trainer stands there.
bool InTown() {
    const NBGameScene& scene = GameInstance::scene();
    const std::shared_ptr<SceneCharacter>& trainer = GameInstance::mainChar();
    return scene.mainType == SceneMainType::MainScene && scene.isLoadCompate && !scene.IsLoading && trainer &&
           trainer->ID() != 0 && trainer->IsDone();
}

/// From the start of the client to the town, with the frames stepped as fast as they are made.
int LaunchToTown(const std::string& data) {
    const auto deadline = std::chrono::steady_clock::now() + LaunchBound;
    ClientProgram client(
        {.package = BuildPath("sandbox/package"), .data = data, .width = Width, .height = Height, .headless = true});
    while (!InTown()) {
        if (Engine::Current().ExitCode() || std::chrono::steady_clock::now() > deadline) {
            return 1;
        }
        client.GetWindow().RunFrame(FrameSeconds);
    }
    Engine::Current().Quit();
    return 0;
}

/// The floor: the same window opened and shown, a script machine started, the package read and its scripts compiled.
int OpenReadAndCompile() {
    {
        Engine engine;
        Window::Open({.width = Width, .height = Height, .offScreen = true}).RunFrame(FrameSeconds);
        LuaScriptManager& scripts = LuaScriptManager::instance();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(BuildPath("sandbox/package"))) {
            if (!entry.is_regular_file()) {
                continue;
            }
            const std::optional<std::string> bytes = TryReadFile(entry.path().string());
            if (!bytes) {
                return 1;
            }
            if (entry.path().extension() == ".lua" && !scripts.Invoke<LuaFunctionPtr>("loadstring", *bytes)) {
                return 1;
            }
        }
    }
    // As the client ends: the scripts last, in a fresh engine.
    const Engine scriptsEnd;
    LuaScriptManager::DestroyInstance();
    return 0;
}

/// Each start is a process of its own, as a player's is; the client's singletons live as long as its process.
void RunChild(const std::string& mode, const std::string& data) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const char* arguments[] = {self.c_str(), mode.c_str(), data.c_str(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Fail(("the run " + mode + " failed").c_str());
    }
}

} // namespace

int main(int count, char** arguments) {
    if (count == 3 && std::string_view(arguments[1]) == "--launch") {
        return LaunchToTown(arguments[2]);
    }
    if (count == 3 && std::string_view(arguments[1]) == "--floor") {
        return OpenReadAndCompile();
    }
    const Sandbox::StandIns servers({}, BuildPath("sandbox/patches"));
    const TempFolder data;
    PointAtServers(data.Path(), servers.Ports());
    int launches = 0;
    const auto launch = [&] {
        RunChild("--launch", data.Path());
        // The town counts only once the game server's map message has switched the client into it.
        if (servers.Maps().EnteredCount() != ++launches) {
            Fail("the game server did not hear that the client entered its map");
        }
    };
    // The first start installs the patch; a player meets that once, and every start after it is the one timed.
    launch();
    const double ratio = Bench::Ratio(Bench::Repeat(launch), Bench::Repeat([&] { RunChild("--floor", data.Path()); }));
    Bench::AtMost("app/launch_to_town_over_opening_and_reading", ratio, 20);
}
