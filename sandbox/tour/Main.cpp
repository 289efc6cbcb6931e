#include "app/ClientProgram.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/ScopeExit.h"
#include "framework/log/front/LogSystem.h"
#include "platform/assets/Texture.h"
#include "platform/core/EngineLog.h"
#include "platform/host/Window.h"
#include "platform/render/Graphics.h"
#include "sandbox/server/MapServer.h"
#include "sandbox/server/StandIns.h"
#include "sandbox/tour/Stages.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>

using namespace Nimbus;

namespace {

constexpr float FrameSeconds = 1.0f / 30;

struct TourOptions {
    std::string package;
    std::string patches;
    int patchVersion = 2;
    std::string shots;
    std::string quitAt;
};

/// The persistent copy of the platform configuration, which wins over the shipped one, with the servers' ports.
void PointAtServers(const std::string& data, const Sandbox::StandInPorts& ports) {
    const auto host = [](int port) { return Format("127.0.0.1:{0}", port); };
    WriteFile(data + "/data/resource/config/system/platformcfg.ini",
              Format("[PlatformHosts]\nRemoteHost={0}\nLoginHost={1}\nUpdateHost={2}\n"
                     // Every client log system on the console from its errors up, so that the tour sees them.
                     "[PlatformCfg]\nLogLevel=4\nLogOption=111111\n",
                     host(ports.game), host(ports.login), host(ports.update)));
}

long long MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

struct Outcome {
    std::string failedStage;
    std::vector<std::string> errors;
};

/// Steps the client through the stages; ends it at `quitAt` or at the first stage that is not reached.
Outcome Play(const TourOptions& options, const std::string& data, const Sandbox::StandIns& servers) {
    Outcome outcome;
    const auto noteErrors = [&outcome](const std::string& message, const std::string& /*stack*/, LogKind kind) {
        if (kind == LogKind::Error || kind == LogKind::Assert || kind == LogKind::Exception) {
            outcome.errors.push_back(message);
        }
    };
    // The client drops the shared library's messages, which battles may log on their workers.
    std::mutex libraryMutex;
    std::vector<std::string> libraryErrors;
    const auto noteLibraryErrors = [&](Log_Type type, std::string_view format, ValueSpan arguments) {
        if (type == Log_Type::LT_Error) {
            const std::lock_guard lock(libraryMutex);
            libraryErrors.push_back(FormatValues(format, arguments));
        }
    };
    const LogSystemOutputDelegation libraryHook(noteLibraryErrors);
    LogSystem::OnOutput.Add(libraryHook);
    const ScopeExit unhook([&] { LogSystem::OnOutput.Remove(libraryHook); });
    using Steady = std::chrono::steady_clock;
    const Steady::time_point launch = Steady::now();
    ClientProgram client({.package = options.package, .data = data, .headless = true, .onLog = noteErrors});
    std::printf("tour: the client is up in %lld ms\n", MillisecondsSince(launch));
    std::vector<Tour::Stage> stages = Tour::MakeStages(
        {.patchVersion = options.patchVersion, .enteredMaps = [&servers] { return servers.Maps().EnteredCount(); }});
    if (!options.quitAt.empty() &&
        std::ranges::none_of(stages, [&](const Tour::Stage& stage) { return stage.name == options.quitAt; })) {
        throw std::invalid_argument("no stage is called \"" + options.quitAt + "\"");
    }
    int number = 0;
    for (Tour::Stage& stage : stages) {
        const Steady::time_point start = Steady::now();
        int frame = 0;
        while (frame < stage.frames && !Engine::Current().ExitCode() && !stage.reached()) {
            client.GetWindow().RunFrame(FrameSeconds);
            ++frame;
        }
        const bool reached = frame < stage.frames && !Engine::Current().ExitCode();
        ++number;
        if (!options.shots.empty()) {
            // The screen where a stage was not reached shows why, more often than not.
            const std::string prefix = number < 10 ? "0" : "";
            WriteFile(Format("{0}/{1}{2}_{3}{4}.png", options.shots, prefix, number, stage.name,
                             reached ? "" : "_not_reached"),
                      Graphics::CaptureScreen()->ToPng());
        }
        if (!reached) {
            outcome.failedStage = stage.name;
            break;
        }
        // The frames are stepped as fast as they are made, so the waits of the content cost frames but no time.
        std::printf("tour: %s after %d frames, %lld ms (%lld ms since launch)\n", stage.name.c_str(), frame,
                    MillisecondsSince(start), MillisecondsSince(launch));
        if (stage.name == options.quitAt) {
            break;
        }
        if (stage.action) {
            stage.action();
        }
    }
    Engine::Current().Quit();
    const std::lock_guard lock(libraryMutex);
    outcome.errors.insert(outcome.errors.end(), libraryErrors.begin(), libraryErrors.end());
    return outcome;
}

} // namespace

int main(int count, char** arguments) {
    TourOptions options;
    CLI::App app("Plays the sample content in the client against the stand-in servers, and checks each stage.",
                 "nimbus-tour");
    app.add_option("--package", options.package, "The packed sample content")->check(CLI::ExistingDirectory);
    app.add_option("--patches", options.patches, "The folder of the sample patch")->check(CLI::ExistingDirectory);
    app.add_option("--patch-version", options.patchVersion, "The version that the patch brings");
    app.add_option("--shots", options.shots, "Where a picture of each stage goes");
    app.add_option("--quit-at", options.quitAt, "Ends the client at this stage, which then counts as passed");
    CLI11_PARSE(app, count, arguments);
    // Line by line, so that the stages show up in order with the log, also when a sanitizer ends the process.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    Outcome outcome;
    try {
        const Sandbox::StandIns servers({}, options.patches);
        const std::string data = MakeTemporaryFolder("nimbus-tour");
        const ScopeExit removeData([&data] { std::filesystem::remove_all(data); });
        PointAtServers(data, servers.Ports());
        outcome = Play(options, data, servers);
    } catch (const std::exception& error) {
        outcome.errors.emplace_back(error.what());
    }
    if (!outcome.failedStage.empty()) {
        std::fprintf(stderr, "tour: the stage \"%s\" was not reached\n", outcome.failedStage.c_str());
    }
    for (const std::string& error : outcome.errors) {
        std::fprintf(stderr, "tour: error: %s\n", error.c_str());
    }
    const bool passed = outcome.failedStage.empty() && outcome.errors.empty();
    std::printf("tour: %s\n", passed ? "passed" : "failed");
    return passed ? 0 : 1;
}
