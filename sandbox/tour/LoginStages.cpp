#include "sandbox/tour/LoginStages.h"

#include "sandbox/tour/input/TourInput.h"

#include "app/GameInstance.h"
#include "engine/scene/SceneCharacter.h"
#include "login/LoginData.h"
#include "login/LoginWindow.h"
#include "ui/framework/controls/NBText.h"
#include "world/scene/NBGameScene.h"

#include <memory>

namespace Nimbus::Tour {

namespace {

constexpr int Seconds = 30;
/// After the re-key the client sends three login steps.
constexpr int ReKeyedSteps = 3;

/// The trainer stands in a loaded main scene, and the login has run to its end.
bool InTheGame() {
    const NBGameScene& scene = GameInstance::scene();
    return LoginModel::instance().loginData->LoginStep() == 3 && LoginWindowsClosed() &&
           scene.mainType == SceneMainType::MainScene && scene.isLoadCompate && !scene.IsLoading &&
           GameInstance::mainChar()->ID() != 0;
}

} // namespace

std::vector<Stage> LoginWindowStages() {
    auto framesSinceClick = std::make_shared<int>(0);
    auto typing = std::make_shared<Typing>();
    return {
        // A first start has no server yet: the newcomer taps where its name will show.
        {"login", 20 * Seconds, &LoginWindowShown, [] { ClickButton("Login", "Hint"); }},
        {"server list", 20 * Seconds, [framesSinceClick] { return ServerListShown(*framesSinceClick); },
         &PickTheServer},
        {"account", 20 * Seconds, [typing] { return AccountTyped(*typing); },
         [] { ClickButton("AccountManager", "Enter"); }},
    };
}

Stage EnteredStage(const TourSettings& settings) {
    return {"entered",
            60 * Seconds,
            [settings] { return InTheGame() && settings.reKeyedSteps && settings.reKeyedSteps() >= ReKeyedSteps; },
            {}};
}

std::vector<Stage> SecondPassStages() {
    return {
        {"login again", 60 * Seconds, &LoginWindowWithTheServer, [] { ClickButton("Login", "Enter"); }},
        {"entered again", 60 * Seconds, &InTheGame, {}},
    };
}

std::vector<Stage> WatchedSecondPassStages() {
    std::vector<Stage> stages = SecondPassStages();
    stages.insert(stages.begin() + 1,
                  {"logged in", 60 * Seconds, [] { return LoginModel::instance().loginData->LoginStep() == 3; }, {}});
    return stages;
}

} // namespace Nimbus::Tour
