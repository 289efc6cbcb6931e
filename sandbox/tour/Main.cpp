#include "app/ClientProgram.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/ScopeExit.h"
#include "framework/log/front/LogSystem.h"
#include "platform/assets/Texture.h"
#include "platform/core/Device.h"
#include "platform/core/EngineLog.h"
#include "platform/host/Window.h"
#include "platform/render/Graphics.h"
#include "sandbox/server/AccountPlatformServer.h"
#include "sandbox/server/BattleServer.h"
#include "sandbox/server/LogServer.h"
#include "sandbox/server/LoginServer.h"
#include "sandbox/server/MapServer.h"
#include "sandbox/server/StandIns.h"
#include "sandbox/tour/KillRounds.h"
#include "sandbox/tour/LoginStages.h"
#include "sandbox/tour/Routes.h"
#include "sandbox/tour/Stages.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include <spawn.h>
#include <sys/wait.h>

using namespace Nimbus;

namespace {

constexpr float FrameSeconds = 1.0f / 30;

struct TourOptions {
    std::string package;
    std::string patches;
    int patchVersion = 2;
    std::string shots;
    std::string quitAt;
    /// The data folder of a first run: this run is the second, against the servers of the first.
    std::string again;
    std::string route = "main";
    /// For the route that kills starts: how many, and the seed of where.
    int kills = 20;
    unsigned seed = 36;
    /// A second pass that also tells when its login has ended.
    bool watched = false;
    /// The window's size, which sets what each frame costs the software renderer.
    int width = ClientOptions().width;
    int height = ClientOptions().height;
};

/// The persistent copy of the platform configuration, which wins over the shipped one, with the servers' ports and
/// the route's settings.
void PointAtServers(const std::string& data, const Sandbox::StandInPorts& ports, const Tour::Route& route) {
    const auto host = [](int port) { return Format("127.0.0.1:{0}", port); };
    const std::string logHost =
        route.logHost ? Format("LogHost=http://{0}\nStsHostLogic=http://{0}\n", host(ports.log)) : "";
    WriteFile(data + "/data/resource/config/system/platformcfg.ini",
              Format("[PlatformHosts]\nRemoteHost={0}\nLoginHost={1}\nUpdateHost={2}\nWebHost=http://{3}\n"
                     "AutoLoginHost=http://{3}\nPlatformCfgListHost=http://{4}/\n{5}[PlatformCfg]\n"
                     "AutoLoginInterface={8}\n{6}[SDKCfg]\nSDKType={7}\n",
                     host(ports.game), host(ports.login), host(ports.update), host(ports.account),
                     host(ports.devConfigs), logHost, route.platformCfg, route.sdkType,
                     Sandbox::AccountPlatformServer::FastLoginPath));
}

long long MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

struct Outcome {
    std::string failedStage;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

/// The error lines of a run, from the client's log and from the shared library's, which battles may write on their
/// workers; and its warnings, so that a failure told once as an error and again as a warning is seen.
class ErrorLines {
public:
    void Add(std::string line) {
        const std::lock_guard lock(m_mutex);
        m_lines.push_back(std::move(line));
    }
    void AddWarning(std::string line) {
        const std::lock_guard lock(m_mutex);
        m_warnings.push_back(std::move(line));
    }
    int Containing(const std::string& text) const {
        const std::lock_guard lock(m_mutex);
        return static_cast<int>(std::ranges::count_if(
            m_lines, [&text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
    std::vector<std::string> Lines() const {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }
    std::vector<std::string> Warnings() const {
        const std::lock_guard lock(m_mutex);
        return m_warnings;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_warnings;
};

using StageMaker = std::function<std::vector<Tour::Stage>(const ErrorLines&)>;

/// Steps the client through the stages; ends it at `quitAt` or at the first stage that is not reached.
Outcome Play(const TourOptions& options, const std::string& data, const StageMaker& makeStages) {
    Outcome outcome;
    ErrorLines errors;
    const auto noteErrors = [&errors](const std::string& message, const std::string& /*stack*/, LogKind kind) {
        if (kind == LogKind::Error || kind == LogKind::Assert || kind == LogKind::Exception) {
            errors.Add(message);
        } else if (kind == LogKind::Warning) {
            errors.AddWarning(message);
        }
    };
    // The client drops the shared library's messages.
    const auto noteLibraryErrors = [&errors](Log_Type type, std::string_view format, ValueSpan arguments) {
        if (type == Log_Type::LT_Error) {
            errors.Add(FormatValues(format, arguments));
        } else if (type == Log_Type::LT_Warn) {
            errors.AddWarning(FormatValues(format, arguments));
        }
    };
    const LogSystemOutputDelegation libraryHook(noteLibraryErrors);
    LogSystem::OnOutput.Add(libraryHook);
    const ScopeExit unhook([&] { LogSystem::OnOutput.Remove(libraryHook); });
    using Steady = std::chrono::steady_clock;
    const Steady::time_point launch = Steady::now();
    ClientProgram client({.package = options.package,
                          .data = data,
                          .width = options.width,
                          .height = options.height,
                          .headless = true,
                          .onLog = noteErrors});
    std::printf("tour: the client is up in %lld ms\n", MillisecondsSince(launch));
    std::vector<Tour::Stage> stages = makeStages(errors);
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
            const std::string route = options.route == "main" ? "" : options.route + "_";
            const std::string prefix = route + (options.again.empty() ? "" : "again_") + (number < 10 ? "0" : "");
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
    outcome.errors = errors.Lines();
    outcome.warnings = errors.Warnings();
    return outcome;
}

/// This program's words for a second pass on the same data folder.
std::vector<std::string> SecondPassWords(const TourOptions& options, const std::string& data) {
    return {"nimbus-tour",
            "--package",
            options.package,
            "--again",
            data,
            "--width",
            std::to_string(options.width),
            "--height",
            std::to_string(options.height)};
}

/// Runs this program again on the same data folder, as a player starts the game a second time, and waits for it.
std::string PlayAgain(const TourOptions& options, const std::string& data) {
    std::vector<std::string> words = SecondPassWords(options, data);
    if (!options.shots.empty()) {
        words.insert(words.end(), {"--shots", options.shots});
    }
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments.data(), environ) != 0) {
        return "the second run could not start";
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the second run on the same data failed";
    }
    return {};
}

/// The last login was the stored account's, by the account login.
bool LoggedInWithTheStoredAccount(const Sandbox::LoginServer& logins) {
    const auto all = logins.Logins();
    const std::vector<std::uint16_t> received = logins.LoginReceived();
    const std::pair<std::string, std::string> stored(Tour::TourAccount, Tour::TourWord);
    return !all.empty() && all.back() == stored && !received.empty() && received.back() == 1093;
}

/// The second run logged in with the stored account by the account login, and the game server re-keyed it and
/// counted as many login steps as for the first.
std::string CheckSecondLogin(const Sandbox::LoginServer& logins, std::size_t firstSteps) {
    if (logins.Logins().size() != 2 || !LoggedInWithTheStoredAccount(logins)) {
        return "the second run did not log in once, by the account login, with the stored account";
    }
    if (logins.CheckedEntries() != 2 || firstSteps == 0 || logins.ReKeyedSteps().size() != 2 * firstSteps) {
        return "the game server did not count the second run's re-keyed login steps";
    }
    return {};
}

/// The battles that the game server received, a line each, for another build to replay.
void WriteBattles(const TourOptions& options, const std::vector<Sandbox::BattleRecord>& records) {
    if (options.shots.empty() || records.empty()) {
        return;
    }
    std::string text;
    for (const Sandbox::BattleRecord& record : records) {
        text += record.ToLine() + "\n";
    }
    const std::string route = options.route == "main" ? "" : options.route + "_";
    WriteFile(Format("{0}/{1}battles.txt", options.shots, route), text);
}

/// Takes each error that the route provoked out of the errors, and puts in their place a line for each that was not
/// logged exactly once, as an error and never again as a warning.
void TakeProvokedErrors(const Tour::Route& route, Outcome& outcome) {
    std::vector<std::string>& errors = outcome.errors;
    for (const std::string& provoked : route.provokedErrors) {
        const auto names = [&provoked](const std::string& line) { return line.find(provoked) != std::string::npos; };
        const auto count = std::erase_if(errors, names) + std::ranges::count_if(outcome.warnings, names);
        if (count != 1) {
            errors.push_back(Format("\"{0}\" was logged {1} times, not once", provoked, count));
        }
    }
}

Outcome PlayBoth(const TourOptions& options) {
    const Tour::Route* route = Tour::FindRoute(options.route);
    if (!route) {
        throw std::invalid_argument("no route is called \"" + options.route + "\"; there are " + Tour::RouteNames());
    }
    Sandbox::StandIns servers({}, options.patches);
    const std::string data = MakeTemporaryFolder("nimbus-tour");
    const ScopeExit removeData([&data] { std::filesystem::remove_all(data); });
    PointAtServers(data, servers.Ports(), *route);
    Outcome outcome = Play(options, data, [&options, &servers, route](const ErrorLines& errors) {
        // The whitelist lists this client, whose identifier is there once the client is.
        servers.Logs().ListDevice(Device::Id());
        return route->stages(
            {.patchVersion = options.patchVersion,
             .enteredMaps = [&servers] { return servers.Maps().EnteredCount(); },
             .reKeyedSteps = [&servers] { return static_cast<int>(servers.Logins().ReKeyedSteps().size()); },
             .battleResults = [&servers] { return servers.Battles().Results(); },
             .logins = [&servers] { return servers.Logins().Logins(); },
             .issuedByAccounts = [&servers](const std::string& token) { return servers.Accounts().IsIssued(token); },
             .logUploads = [&servers] { return servers.Logs().Uploads(); },
             .errorsContaining = [&errors](const std::string& text) { return errors.Containing(text); },
             .oversizeNextBattle = [&servers] { servers.Battles().OversizeNextSetUp(); },
             .stopGameServer = [&servers] { servers.StopGame(); },
             .garbleNextLogin = [&servers] { servers.Logins().GarbleNextLogin(); }});
    });
    TakeProvokedErrors(*route, outcome);
    WriteBattles(options, servers.Battles().Records());
    if (!outcome.failedStage.empty() || !outcome.errors.empty() || !options.quitAt.empty()) {
        return outcome;
    }
    if (route->killRounds) {
        const std::string logs = options.shots.empty() ? "" : options.shots + "/kills";
        if (!logs.empty()) {
            std::filesystem::create_directories(logs);
        }
        std::vector<std::string> words = SecondPassWords(options, data);
        words.emplace_back("--watched");
        const std::string failure = Tour::RunKillRounds({.kills = options.kills,
                                                         .seed = options.seed,
                                                         .secondPass = std::move(words),
                                                         .logFolder = logs,
                                                         .checkLastLogin = [&servers]() -> std::string {
                                                             return LoggedInWithTheStoredAccount(servers.Logins())
                                                                        ? ""
                                                                        : "a start after a kill did not log in "
                                                                          "with the stored account";
                                                         }});
        if (!failure.empty()) {
            outcome.errors.push_back(failure);
        }
        return outcome;
    }
    if (!route->playsAgain) {
        return outcome;
    }
    const std::size_t firstSteps = servers.Logins().ReKeyedSteps().size();
    std::string failure = PlayAgain(options, data);
    if (failure.empty()) {
        failure = CheckSecondLogin(servers.Logins(), firstSteps);
    }
    if (!failure.empty()) {
        outcome.errors.push_back(failure);
    }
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
    app.add_option("--route", options.route, "The road through the sample: " + Tour::RouteNames());
    app.add_option("--again", options.again, "Runs the second pass on the data folder of a first run")
        ->check(CLI::ExistingDirectory);
    app.add_option("--kills", options.kills, "How many starts the kill rounds end by SIGKILL")
        ->check(CLI::Range(0, 1000));
    app.add_option("--seed", options.seed, "The seed of where the kill rounds end the starts");
    app.add_flag("--watched", options.watched, "A second pass that also tells when its login has ended");
    app.add_option("--width", options.width, "The window's width in pixels")->check(CLI::Range(64, 8192));
    app.add_option("--height", options.height, "The window's height in pixels")->check(CLI::Range(64, 8192));
    CLI11_PARSE(app, count, arguments);
    // Line by line, so that the stages show up in order with the log, also when a sanitizer ends the process.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    Outcome outcome;
    try {
        outcome =
            options.again.empty() ? PlayBoth(options) : Play(options, options.again, [&options](const ErrorLines&) {
                return options.watched ? Tour::WatchedSecondPassStages() : Tour::SecondPassStages();
            });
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
