#include "base/Numbers.h"
#include "framework/log/front/LogSystem.h"
#include "sandbox/server/BattleServer.h"
#include "sandbox/server/RecordingServer.h"
#include "sandbox/server/UpdateServer.h"

#include <csignal>
#include <cstdio>

using namespace Nimbus;

namespace {

constexpr char Usage[] = "usage: nimbus-sandbox [--login PORT] [--update PORT] [--game PORT] [--recordings PORT] "
                         "[--patches FOLDER --patch-address URL [--alternate-address URL]]";

using Ports = std::map<std::string, std::uint16_t>;
using Texts = std::map<std::string, std::string>;

struct Options {
    Ports ports{{"--login", 0}, {"--update", 0}, {"--game", 0}, {"--recordings", 0}};
    /// Where the update server finds its list of patches, and the addresses that it gives for them.
    Texts texts{{"--patches", ""}, {"--patch-address", ""}, {"--alternate-address", ""}};
};

Options ReadOptions(std::span<char*> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size()) {
            throw std::invalid_argument(Usage);
        }
        if (options.texts.contains(arguments[i])) {
            options.texts[arguments[i]] = arguments[i + 1];
            continue;
        }
        const auto port = ParseNumber<std::uint16_t>(arguments[i + 1]);
        if (!port || !options.ports.contains(arguments[i])) {
            throw std::invalid_argument(Usage);
        }
        options.ports[arguments[i]] = *port;
    }
    return options;
}

void PrintLine(Log_Type /*type*/, std::string_view format, ValueSpan arguments) {
    std::fprintf(stderr, "%s\n", FormatValues(format, arguments).c_str());
}

void Run(const Options& options) {
    const Ports& ports = options.ports;
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    Sandbox::BattleServer battles;
    // Before the servers, which use it until they end.
    Sandbox::UpdateServer patches;
    const Sandbox::RecordingServer recordings(battles, ports.at("--recordings"));
    Sandbox::PacketServer login("login", ports.at("--login"));
    Sandbox::PacketServer update("update", ports.at("--update"));
    Sandbox::PacketServer game("game", ports.at("--game"));
    battles.AddHandlers(game);
    patches.AddTo(update);
    if (!options.texts.at("--patches").empty()) {
        patches.LoadPatches(options.texts.at("--patches"));
        patches.SetAddresses(options.texts.at("--patch-address"), options.texts.at("--alternate-address"));
    }
    for (Sandbox::PacketServer* server : {&login, &update, &game}) {
        server->Start();
        std::printf("%s 127.0.0.1:%d\n", server->Name().c_str(), server->Port());
    }
    std::printf("recordings 127.0.0.1:%d\n", recordings.Port());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&endings, &signal);
}

} // namespace

int main(int count, char** arguments) {
    LogSystem::OnOutput.Add(&PrintLine);
    try {
        Run(ReadOptions(std::span(arguments, count).subspan(1)));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
