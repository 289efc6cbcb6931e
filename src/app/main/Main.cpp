#include "app/ClientWiring.h"
#include "app/LogicApp.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Folders.h"
#include "platform/host/Window.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>

using namespace Nimbus;

namespace {

constexpr int DefaultWidth = 1280;
constexpr int DefaultHeight = 720;

struct Options {
    std::string package;
    std::string data;
    int width = DefaultWidth;
    int height = DefaultHeight;
    bool headless = false;
};

volatile std::sig_atomic_t g_endRequested = 0;

void RequestEnd(int /*signal*/) {
    g_endRequested = 1;
}

/// Ends the loop after an interrupt or a termination request as if the window had been closed, so that every thread
/// is joined.
class EndOnSignal final : public Component {
    void OnFrame() override {
        if (g_endRequested) {
            Engine::Current().Quit();
        }
    }
};

/// Says which folder is missing, rather than failing later on each file in it.
void CheckPackage() {
    if (!std::filesystem::is_directory(Folders::Package())) {
        throw std::runtime_error("the package folder " + Folders::Package() + " does not exist");
    }
}

int Run(const Options& options) {
    if (!options.package.empty()) {
        Folders::SetPackage(options.package);
    }
    if (!options.data.empty()) {
        Folders::SetWritable(options.data + "/data");
        Folders::SetCache(options.data + "/cache");
    }
    CheckPackage();
    ClientWiring wiring;
    Engine engine;
    wiring.Start();
    Window& window = Window::Open({.width = options.width, .height = options.height, .offScreen = options.headless});
    Entity& app = Entity::Create("LogicApp");
    app.AddComponent<LogicApp>();
    app.AddComponent<EndOnSignal>();
    std::signal(SIGINT, &RequestEnd);
    std::signal(SIGTERM, &RequestEnd);
    EngineLog::Info("The client runs");
    return window.RunLoop();
}

} // namespace

int main(int count, char** arguments) {
    Options options;
    CLI::App app("The Nimbus client.", "nimbus");
    app.add_option("--package", options.package, "The folder of the shipped content")->check(CLI::ExistingDirectory);
    app.add_option("--data", options.data, "The folder for what the client writes and caches");
    app.add_option("--width", options.width, "The window's width in pixels")->check(CLI::Range(1, 16384));
    app.add_option("--height", options.height, "The window's height in pixels")->check(CLI::Range(1, 16384));
    app.add_flag("--headless", options.headless, "Draw off screen, with no window on the display");
    CLI11_PARSE(app, count, arguments);
    try {
        return Run(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "nimbus: %s\n", error.what());
        return 1;
    }
}
