#include "base/Numbers.h"
#include "framework/log/front/LogSystem.h"
#include "sandbox/server/StandIns.h"

#include <csignal>
#include <cstdio>
#include <map>
#include <span>

using namespace Nimbus;

namespace {

constexpr char Usage[] = "usage: nimbus-sandbox [--login PORT] [--update PORT] [--game PORT] [--recordings PORT] "
                         "[--files PORT] [--account PORT] [--log PORT] [--devconfigs PORT] [--patches FOLDER]\n"
                         "Ports default to those of the sample content; 0 is any free one. The file server runs "
                         "only with a patch folder, whose patches the update server then lists.";

struct Options {
    Sandbox::StandInPorts ports = Sandbox::SamplePorts;
    std::string patches;
};

Options ReadOptions(std::span<char*> arguments) {
    Options options;
    // Each name points at its field in the options, so a parsed port is written straight into
    // place. Ports not named keep the sample's numbers, and a repeated option takes its last
    // value.
    std::map<std::string, std::uint16_t*> ports{
        {"--login", &options.ports.login}, {"--update", &options.ports.update},
        {"--game", &options.ports.game},   {"--recordings", &options.ports.recordings},
        {"--files", &options.ports.files}, {"--account", &options.ports.account},
        {"--log", &options.ports.log},     {"--devconfigs", &options.ports.devConfigs}};
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        // Arguments come in pairs, so a last name without a value ends in the usage text.
        if (i + 1 >= arguments.size()) {
            throw std::invalid_argument(Usage);
        }
        const std::string name = arguments[i];
        // Handled before the number is parsed, since a folder is not a port.
        if (name == "--patches") {
            options.patches = arguments[i + 1];
            continue;
        }
        const auto port = ParseNumber<std::uint16_t>(arguments[i + 1]);
        if (!port || !ports.contains(name)) {
            throw std::invalid_argument(Usage);
        }
        *ports.at(name) = *port;
    }
    return options;
}

void PrintLine(Log_Type /*type*/, std::string_view format, ValueSpan arguments) {
    std::fprintf(stderr, "%s\n", FormatValues(format, arguments).c_str());
}

void Run(const Options& options) {
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // New threads inherit this mask, and sigwait needs the signals blocked in the thread that
    // calls it.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const Sandbox::StandIns servers(options.ports, options.patches);
    const Sandbox::StandInPorts ports = servers.Ports();
    for (const auto& [name, port] : {std::pair("login", ports.login), std::pair("update", ports.update),
                                     std::pair("game", ports.game), std::pair("recordings", ports.recordings),
                                     std::pair("files", ports.files), std::pair("account", ports.account)}) {
        // The file server's port is 0 when no patch folder was given.
        if (port != 0) {
            std::printf("%s 127.0.0.1:%d\n", name, port);
        }
    }
    // Output to a pipe is buffered, so without this a reader would not see the ports while the
    // program waits.
    std::fflush(stdout);

    int signal = 0;
    // Returning after the signal destroys the servers in order, which a default signal exit would
    // skip.
    sigwait(&endings, &signal);
}

} // namespace

int main(int count, char** arguments) {
    // Added before the servers are made, so that their first log lines are printed too.
    LogSystem::OnOutput.Add(&PrintLine);
    try {
        // The first argument is the program's own name. Wrong options and failed servers both end
        // in the handler below, with exit code 1.
        Run(ReadOptions(std::span(arguments, count).subspan(1)));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
