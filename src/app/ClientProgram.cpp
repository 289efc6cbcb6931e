#include "app/ClientProgram.h"

#include "app/ClientWiring.h"
#include "app/StartUpHandler.h"
#include "battle/view/FightWorldSystem.h"
#include "lua/LuaScriptManager.h"
#include "platform/assets/Levels.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Folders.h"
#include "platform/host/Window.h"

#include <csignal>
#include <filesystem>
#include <optional>

namespace Nimbus {

namespace {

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

void SetFolders(const ClientOptions& options) {
    if (!options.package.empty()) {
        Folders::SetPackage(options.package);
    }
    if (!options.data.empty()) {
        Folders::SetWritable(options.data + "/data");
        Folders::SetCache(options.data + "/cache");
    }
}

} // namespace

/// In the order of their making; they end the other way round, the wiring last.
struct ClientProgram::Parts {
    ClientWiring wiring;
    std::optional<Engine> engine{std::in_place};

    ~Parts() {
        engine.reset();
        // As in the tests: the objects go first and the scripts last, in a fresh engine, since what the scripts own
        // may still need one.
        const Engine scriptsEnd;
        Vantor::FightWorldSystem::DestroyInstance();
        LuaScriptManager::DestroyInstance();
    }
};

ClientProgram::ClientProgram(const ClientOptions& options) {
    SetFolders(options);
    CheckPackage();
    m_parts = std::make_unique<Parts>();
    if (options.onLog) {
        EngineLog::Subscribe(options.onLog);
    }
    m_parts->wiring.Start();
    m_window = &Window::Open({.width = options.width, .height = options.height, .offScreen = options.headless});
    Levels::LoadNow(StartUpHandler::FirstLevel);
    Entity& ending = Entity::Create("EndOnSignal");
    ending.KeepAcrossLevels();
    ending.AddComponent<EndOnSignal>();
    EngineLog::Info("The client runs");
}

ClientProgram::~ClientProgram() = default;

int ClientProgram::Run() {
    g_endRequested = 0;
    std::signal(SIGINT, &RequestEnd);
    std::signal(SIGTERM, &RequestEnd);
    return m_window->RunLoop();
}

} // namespace Nimbus
