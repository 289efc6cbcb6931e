#include "base/Files.h"
#include "bench/app/Town.h"
#include "bench/support/Compare.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/Engine.h"
#include "platform/host/Window.h"
#include "sandbox/server/MapServer.h"
#include "sandbox/server/StandIns.h"
#include "tests/support/Paths.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>

extern char** environ;

using namespace Nimbus;

namespace {

constexpr char Name[] = "app/launch";

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

/// From the start of the client to the town.
int LaunchToTown(const std::string& data) {
    return Bench::RunReporting(Name, [&data] {
        ClientProgram client(Bench::TownClient(data));
        Bench::ReachTown(client);
        Engine::Current().Quit();
    });
}

/// The floor: the same window opened and shown, a script machine started, the package read and its scripts compiled.
int OpenReadAndCompile() {
    {
        Engine engine;
        Window::Open({.width = Bench::Width, .height = Bench::Height, .offScreen = true}).RunFrame(Bench::FrameSeconds);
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

/// The last line that a failed run wrote, which says why it failed.
std::string LastLine(const std::string& path) {
    std::string text = TryReadFile(path).value_or("");
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    const std::size_t newline = text.rfind('\n');
    return newline == std::string::npos ? text : text.substr(newline + 1);
}

/// Each start is a process of its own, as a player's is; the client's singletons live as long as its process. Its
/// errors go to `errors`, whose last line is reported if it fails.
void RunChild(const std::string& mode, const std::string& data, const std::string& errors) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const char* arguments[] = {self.c_str(), mode.c_str(), data.c_str(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Fail("the run " + mode + " failed: " + LastLine(errors));
    }
}

void Measure() {
    const Sandbox::StandIns servers({}, BuildPath("sandbox/patches"));
    const TempFolder data;
    const TempFolder logs;
    const std::string errors = logs.Path() + "/errors.txt";
    Bench::PointAtServers(data.Path(), servers.Ports());
    int launches = 0;
    const auto launch = [&] {
        RunChild("--launch", data.Path(), errors);
        // The town counts only once the game server's map message has switched the client into it.
        if (servers.Maps().EnteredCount() != ++launches) {
            Fail("the game server did not hear that the client entered its map");
        }
    };
    // The first start installs the patch; a player meets that once, and every start after it is the one timed.
    launch();
    const auto floor = [&] { RunChild("--floor", data.Path(), errors); };
    const double ratio = Bench::Ratio(Bench::Repeat(launch), Bench::Repeat(floor));
    Bench::AtMost("app/launch_to_town_over_opening_and_reading", ratio, 25);
}

} // namespace

int main(int count, char** arguments) {
    if (count == 3 && std::string_view(arguments[1]) == "--launch") {
        return LaunchToTown(arguments[2]);
    }
    if (count == 3 && std::string_view(arguments[1]) == "--floor") {
        return OpenReadAndCompile();
    }
    return Bench::RunReporting(Name, &Measure);
}
