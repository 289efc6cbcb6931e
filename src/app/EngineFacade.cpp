/*
 * Binds signals to commands at boot and builds two resource paths. EngineFacade reads the scene's
 * signals through `GameInstance::scene()`, which makes the game scene if there is none yet.
 */
#include "app/EngineFacade.h"

#include "app/GameInstance.h"
#include "app/LoadResCommand.h"
#include "base/Format.h"
#include "config/ServiceInfo.h"
#include "ui/content/input/KeyBindCommand.h"
#include "ui/content/input/MouseBindCommand.h"
#include "ui/framework/windows/BaseWindow.h"
#include "ui/framework/windows/CommonUISignal.h"
#include "ui/framework/windows/WindowCommands.h"
#include "world/scene/NBGameScene.h"
#include "world/switch/SceneFacade.h"

namespace Nimbus {

namespace {

/// A signal takes one command, and "started" sets up the keys and then the pointer.
class StartedCommand final : public Command {
public:
    void GetHandle(ValueSpan arguments) override {
        m_keys->GetHandle(arguments);
        m_mouse->GetHandle(arguments);
    }

private:
    std::shared_ptr<KeyBindCommand> m_keys = std::make_shared<KeyBindCommand>();
    std::shared_ptr<MouseBindCommand> m_mouse = std::make_shared<MouseBindCommand>();
};

} // namespace

void EngineFacade::Startup() {
    commandMap().Map<StartedCommand>(GameInstance::signals().engine.started());
    CommonUISignal& ui = CommonUISignal::Instance();
    commandMap().Map<WindowOpenCommand>(ui.OnWindowOpen());
    commandMap().Map<WindowCloseCommand>(ui.OnWindowClose());
    EngineSceneSignal& scene = *GameInstance::scene().sign;
    commandMap().Map<SceneInteractiveCommand>(scene.interactive());
    commandMap().Map<SceneTriggerCommand>(scene.trigger());
}

void LoadFacade::Startup() {
    Signal<>& updateEnd = GameInstance::signals().load.updateEnd();
    // Bound before the dispatch below, which would otherwise find no command to run.
    commandMap().Map<LoadResCommand>(updateEnd, true);
    updateEnd.Dispatch();
}

std::string LoadModel::GetLanguageUrl(const std::string& name) {
    // No slash is added after the root, so it must end with one: "res/", "ui" and "en" give
    // "res/data/language/ui_en.txt.gz".
    return Format("{0}data/language/{1}_{2}.txt.gz", ServiceInfo::resRootPath, name, ServiceInfo::Language());
}

std::string LoadModel::GetShareResPath() {
    std::string path = ServiceInfo::resRootPath;
    // A trailing slash would use up one of the two cuts below.
    if (path.ends_with('/')) {
        path.pop_back();
    }
    // "/x/y/z/" has become "/x/y/z"; the cuts leave "/x/y", then "/x", and the result is
    // "/x/Shared/". When no slash is left the path becomes empty, which gives "/Shared/".
    for (int part = 0; part < 2; ++part) {
        const std::size_t slash = path.rfind('/');
        path.resize(slash == std::string::npos ? 0 : slash);
    }
    return path + "/Shared/";
}

} // namespace Nimbus
