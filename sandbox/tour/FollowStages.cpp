#include "sandbox/tour/FollowStages.h"

#include "app/GameInstance.h"
#include "engine/scene/SceneCharacter.h"
#include "world/movement/MainCharWalkManager.h"
#include "world/movement/NBFollowMoveManager.h"
#include "world/scene/NBGameScene.h"

namespace Nimbus::Tour {

namespace {

constexpr int Seconds = 30;
constexpr std::uint32_t Town = 1001;
constexpr std::uint32_t Field = 1002;
constexpr std::uint32_t Patrol = 3002;
/// Where the patrol's row places it.
constexpr Vector3 PatrolStart{-4, 0, 2};
constexpr float PatrolledEnough = 1;
/// The town's way to the field, in world units, and how near the trainer must come.
constexpr Vector3 TownExit{0.5f, 0, -18};
constexpr float AtTheExit = 3.5f;
/// Where the trainer goes on in the field.
constexpr Vector3 FieldTarget{1.5f, 0, -2.5f};
/// What the sample's scripts make follow the trainer, and how far behind it may be.
constexpr std::uint32_t Creature = 2000001;
constexpr float CloseBehind = 4;

float FlatDistance(Vector3 a, Vector3 b) {
    return glm::distance(Vector2(a.x, a.z), Vector2(b.x, b.z));
}

/// The trainer's creature while it follows him, dressed.
CharacterPtr FollowingCreature() {
    const FollowDataPtr data = NBFollowMoveManager::instance().GetFollowData(Creature);
    if (!data || data->IsBroken() || data->TargetElement() != GameInstance::mainChar()) {
        return nullptr;
    }
    const CharacterPtr& creature = data->FollowElement();
    return creature->IsDone() ? creature : nullptr;
}

bool IsCloseBehind(const CharacterPtr& creature) {
    return creature && FlatDistance(creature->Position(), GameInstance::mainChar()->Position()) < CloseBehind;
}

bool PatrolHasMoved() {
    const ElementPtr patrol = GameInstance::scene().GetElementById(Patrol);
    return patrol && FlatDistance(patrol->Position(), PatrolStart) > PatrolledEnough;
}

} // namespace

std::vector<Stage> FollowStages(const TourSettings& settings) {
    auto townCreature = std::make_shared<std::weak_ptr<SceneCharacter>>();
    return {
        {"patrol", 20 * Seconds, &PatrolHasMoved, [] { MainCharWalkManager::GotoTarget(Field, FieldTarget); }},
        {"exit",
         20 * Seconds,
         [townCreature] {
             const CharacterPtr creature = FollowingCreature();
             const NBGameScene& scene = GameInstance::scene();
             const bool there = FlatDistance(GameInstance::mainChar()->Position(), TownExit) < AtTheExit;
             *townCreature = creature;
             return scene.data.typeID == Town && there && IsCloseBehind(creature);
         },
         {}},
        {"field",
         60 * Seconds,
         [settings, townCreature] {
             const NBGameScene& scene = GameInstance::scene();
             const CharacterPtr creature = FollowingCreature();
             return scene.data.typeID == Field && !scene.IsLoading && scene.isLoadCompate && settings.enteredMaps &&
                    settings.enteredMaps() == 2 && creature && creature != townCreature->lock() &&
                    IsCloseBehind(creature);
         },
         {}},
    };
}

} // namespace Nimbus::Tour
