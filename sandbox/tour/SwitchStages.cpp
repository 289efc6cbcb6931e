/*
 * Tests, from the live scene and widgets, whether a switch of map is under way and whether the
 * trainer stands in a finished town. The two town tests share one check of the loaded scene and
 * add the number of map entries that the game server has counted. No state is kept here, so the
 * caller supplies the earlier count when it matters.
 */
#include "sandbox/tour/SwitchStages.h"

#include "app/GameInstance.h"
#include "engine/scene/SceneCharacter.h"
#include "platform/animation/Animator.h"
#include "platform/core/Entity.h"
#include "platform/widgets/controls/Slider.h"
#include "ui/content/loading/LoadingUI.h"
#include "ui/framework/windows/UIManager.h"
#include "world/scene/NBGameScene.h"
#include "world/scene/SceneModels.h"

namespace Nimbus::Tour {

namespace {

// Frames in a second, so 60 * Seconds below is a bound of 1800 frames.
constexpr int Seconds = 30;
constexpr std::uint32_t TownTemplate = 1001;
/// The stand-in server's day part: dusk.
constexpr int ServerDayPart = 1;
/// The bundle of the level has been read by then.
constexpr float LevelRead = 0.39f;
constexpr float LevelDone = 0.9f;
constexpr std::uint32_t GuardNpc = 3001;

bool IsSwitching() {
    const std::optional<MapInfo>& map = WorldModels::Instance().scene.CutMapInfo();
    const UIViewPtr& view = UIManager::instance().loadingUI;
    const auto* loading = view ? dynamic_cast<const LoadingUI*>(view->LoadedWindow()) : nullptr;
    if (!map || map->idTemplateMap != TownTemplate || !loading || !loading->IsLive() || !loading->Process) {
        return false;
    }
    const float value = loading->Process->Value();
    // The lower bound is included and the upper is not: 0.5 passes, while 0.9 is already too late.
    return value >= LevelRead && value < LevelDone;
}

bool ShowsTheDayPart() {
    const Entity* root = Entity::Find("CJ");
    const Animator* animator = root ? root->GetComponent<Animator>() : nullptr;
    return animator && animator->GetInteger("gameTime") == ServerDayPart;
}

bool GuardHasItsNamePlate() {
    const ElementPtr guard = GameInstance::scene().GetElementById(GuardNpc);
    return guard && guard->HeadFace() && guard->VisibleHead() && guard->VisibleHeadScene();
}

bool TownIsWhole() {
    const NBGameScene& scene = GameInstance::scene();
    return scene.mainType == SceneMainType::MainScene && scene.isLoadCompate && ShowsTheDayPart() &&
           GuardHasItsNamePlate();
}

} // namespace

Stage SwitchingStage() {
    return {"switching", 60 * Seconds, &IsSwitching, {}};
}

bool EnteredTheTown(const TourSettings& settings) {
    // An exact count: a second report of the same entry would make it 2 and keep this false.
    return TownIsWhole() && settings.enteredMaps && settings.enteredMaps() == 1;
}

bool BackInTheTown(const TourSettings& settings, int entries) {
    const NBGameScene& scene = GameInstance::scene();
    // With entries at 1 the count must be exactly 2, so neither a missing nor a doubled report
    // passes.
    return TownIsWhole() && scene.data.typeID == TownTemplate && !scene.IsLoading &&
           GameInstance::mainChar()->IsDone() && settings.enteredMaps() == entries + 1;
}

} // namespace Nimbus::Tour
