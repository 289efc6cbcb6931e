/*
 * Plans and starts the walks of the player's character. GotoTarget stores a route as a list of
 * points, each tagged with its map; NavigateToCur takes the point for the current map off that
 * list and starts the leg, and Goon repeats this for what is left of the route. These static
 * methods share the one stored route, so a new GotoTarget replaces the previous one.
 * MainCharMoveTo walks straight to a point and leaves the stored route alone.
 */
#include "world/movement/MainCharWalkManager.h"

#include "engine/scene/NBScene.h"
#include "engine/scene/WorldPorts.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "world/characters/NBPlayer.h"
#include "world/scene/SceneSignal.h"

#include <algorithm>

namespace Nimbus {

namespace {

// Empty until the first GotoTarget. Clear empties the route inside but leaves the optional filled,
// so an engaged optional does not mean that there is a walk.
struct RouteHolder final : System {
    std::optional<NavigateInfo> route;
};

CharacterPtr MainCharacter() {
    return std::dynamic_pointer_cast<SceneCharacter>(GameWorld::Get().MainCharacter());
}

std::shared_ptr<NBMainPlayer> MainPlayer(const SceneCharacter& character) {
    return character.Data().AsObject<NBMainPlayer>();
}

float SpeedOf(const SceneCharacter& character) {
    const auto player = MainPlayer(character);
    return player ? static_cast<float>(player->speed) : 0;
}

std::uint32_t CurrentMap() {
    const NBScene* scene = GameWorld::Get().Scene();
    return scene ? scene->data.typeID : 0;
}

void SnapToGround(Vector3& position) {
    if (const NBScene* scene = GameWorld::Get().Scene()) {
        scene->FixTerrainHeight(position);
    }
}

void SetAutoMoving(SceneCharacter& character, bool moving) {
    if (const auto player = MainPlayer(character)) {
        player->IsAutoFindRold = moving;
    }
    // Dispatched even when the character has no NBMainPlayer to hold the flag.
    SceneSignal::Instance().autoMoving().Dispatch(moving);
}

/// A copy of the caller's callbacks, so that reusing one object does not wrap it again and again. With `announces`
/// the ready and arrived callbacks also tell whether the walk across maps is under way.
std::shared_ptr<MoveCallBack> Wrap(const std::shared_ptr<MoveCallBack>& given, bool announces) {
    auto wrapped = given ? given->Clone() : std::make_shared<MoveCallBack>();
    wrapped->onWalkReady = [ready = wrapped->onWalkReady, announces](const CharacterPtr& character) {
        ready(character);
        // Tested after the caller's own callback has run, as that callback may have changed the
        // movement.
        if (announces && character && character->MoveActionMgr->Enabled()) {
            SetAutoMoving(*character, true);
        }
    };
    wrapped->onWalkArrived = [arrived = wrapped->onWalkArrived, announces](const CharacterPtr& character) {
        arrived(character);
        if (announces && character) {
            SetAutoMoving(*character, false);
        }
    };
    return wrapped;
}

} // namespace

std::optional<NavigateInfo>& MainCharWalkManager::mNavInfos() {
    return Engine::Get<RouteHolder>().route;
}

void MainCharWalkManager::GotoTarget(std::uint32_t targetMapId, Vector3 targetPos, std::int32_t standDis,
                                     std::shared_ptr<MoveCallBack> walk_callBack, EAnimName /*walkAni*/) {
    Clear();
    const CharacterPtr character = MainCharacter();
    if (!character) {
        EngineLog::Error("No main character to walk to map {0}", targetMapId);
        return;
    }
    const std::shared_ptr<MoveCallBack> callBack = Wrap(walk_callBack, true);
    NavigateInfo route{.targetMapId = targetMapId,
                       .expectPos = targetPos,
                       .distance = static_cast<float>(standDis),
                       .mTargets = WorldModels::Instance().maps.Find(CurrentMap(), targetMapId),
                       .m_moveCallBack = callBack,
                       .walkAni = EAnimName::Run};
    // The target goes last under its own map id. When the character is on the target map already,
    // this is the point that NavigateToCur finds.
    route.mTargets.push_back({targetPos, targetMapId});
    mNavInfos() = std::move(route);
    // The route must be stored before this call, which reads it from there. It stays stored when
    // no leg could be started.
    if (NavigateToCur()) {
        callBack->onWalkReady(character);
    } else {
        callBack->onWalkUnable(character, targetPos);
    }
}

bool MainCharWalkManager::NavigateToCur() {
    std::optional<NavigateInfo>& route = mNavInfos();
    const CharacterPtr character = MainCharacter();
    if (!route || route->mTargets.empty() || !character) {
        return false;
    }
    const std::uint32_t map = CurrentMap();
    std::vector<MovePosInfo>& targets = route->mTargets;
    const auto here = std::ranges::find(targets, map, &MovePosInfo::sceneID);
    if (here == targets.end()) {
        return false;
    }
    Vector3 point = here->pos;
    if (map != route->targetMapId) {
        // Only x and z are scaled: an entry at x 1250, z 400 becomes 125, 40. The final target is
        // in world units already and skips this.
        point = Vector3(point.x / EntryRatio, point.y, point.z / EntryRatio);
    }
    // Drops the leg being started and any before it. With points on maps 1, 2 and 3, a start on
    // map 1 leaves those for 2 and 3, while a start on map 3 leaves none. A second call on the
    // same map therefore finds no leg. It invalidates `here`, which is why the point was copied
    // first.
    targets.erase(targets.begin(), here + 1);
    SnapToGround(point);
    const float speed = SpeedOf(*character);
    if (!targets.empty()) {
        // Further legs follow, so this one goes right up to the entry with stop distance 0 and
        // reports nothing.
        character->MoveTo(point, speed, LegAcceleration, DefaultAngularSpeed, 0, nullptr, route->walkAni);
    } else {
        character->MoveTo(point, speed, LegAcceleration, DefaultAngularSpeed, route->distance, route->m_moveCallBack,
                          route->walkAni);
    }
    return true;
}

void MainCharWalkManager::MainCharMoveTo(Vector3 toPos, float walk_speed, float Acceleration, float AngularSpeed,
                                         float walk_standDis, std::shared_ptr<MoveCallBack> walk_callBack,
                                         EAnimName walkAni) {
    const CharacterPtr character = MainCharacter();
    if (!character) {
        return;
    }
    const std::shared_ptr<MoveCallBack> callBack = Wrap(walk_callBack, false);
    SnapToGround(toPos);
    character->MoveTo(toPos, walk_speed, Acceleration, AngularSpeed, walk_standDis, callBack, walkAni);
    const auto player = MainPlayer(*character);
    // A direct walk ends the announced walk across maps. The flag is tested first so that the
    // signal goes out only when there was one to end.
    if (player && player->IsAutoFindRold) {
        SetAutoMoving(*character, false);
    }
}

// Without `isBreak` the rest of the route is kept for Goon. The leg under way was taken off the
// list when it started, so Goon continues from a later map's point, not with the interrupted leg.
void MainCharWalkManager::ReviseMove(bool isBreak) {
    if (const CharacterPtr character = MainCharacter()) {
        character->ReviseMove(isBreak);
    }
    if (isBreak) {
        Clear();
    }
}

void MainCharWalkManager::Goon() {
    NavigateToCur();
}

void MainCharWalkManager::Clear() {
    if (std::optional<NavigateInfo>& route = mNavInfos()) {
        route->targetMapId = 0;
        route->mTargets.clear();
        route->m_moveCallBack = nullptr;
    }
}

} // namespace Nimbus
