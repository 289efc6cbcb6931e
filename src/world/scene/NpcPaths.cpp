/*
 * Turns the path text of an NPC row into movement actions and starts them on the character.
 * AddNpcPathAction has BuildNpcPath split the text into waypoints, and AddVisit then appends the
 * actions for one stop at a time. The route runs to the last waypoint and back to the first.
 * Nothing is kept here between calls.
 */
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/SceneCharacter.h"
#include "engine/scene/WorldPorts.h"
#include "framework/log/Log.h"
#include "tables/records/CharacterTables.h"
#include "world/scene/SceneModels.h"

namespace Nimbus {

namespace {

constexpr char NoPath[] = "0";
constexpr std::size_t WaypointFields = 5;
constexpr int WalkStyle = 1;

struct Waypoint {
    float x = 0;
    float z = 0;
    float wait = 0;
    float hide = 0;
    bool walks = false;
};

/// Null for a waypoint without five numbers; one whose fields are no numbers is logged.
std::optional<Waypoint> ReadWaypoint(std::string_view text, const CfgNpcBase& row) {
    // The fields are x, z, wait, hide and style: "10;20;3;2;1" is a stop at x 10, z 20, reached at
    // a walk, with a wait of 3 and then 2 out of sight. Any other style runs.
    const std::vector<std::string_view> fields = Split(text, ';');
    if (fields.size() != WaypointFields) {
        return std::nullopt;
    }
    std::array<float, WaypointFields> numbers{};
    for (std::size_t i = 0; i < WaypointFields; ++i) {
        const std::optional<float> number = ParseNumber<float>(fields[i]);
        if (!number) {
            Log::Write(LogLevel::ERROR, "NPC {0}: the waypoint \"{1}\" of its path is not five numbers", row.id, text);
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    return Waypoint{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4] == WalkStyle};
}

template <class Action>
std::shared_ptr<Action> Make(SceneCharacter& character) {
    // The character's MoveActionMgr must exist by now, since it is dereferenced here.
    return std::make_shared<Action>(*character.MoveActionMgr);
}

// A stop always yields the walk, one more action for a wait and three more for a hide, so at most
// five.
void AddVisit(const Waypoint& point, const CfgNpcBase& row, SceneCharacter& character, const MoveActionList& list) {
    Vector3 target(point.x, 0, point.z);
    if (const NBScene* scene = character.NBScene()) {
        scene->FixTerrainHeight(target);
    }
    auto walk = Make<NBMoveWalkAction>(character);
    walk->ToPos = target;
    walk->Speed = row.speed;
    walk->MoveAniName = point.walks ? EAnimName::Walk : EAnimName::Run;
    list->push_back(walk);
    if (point.wait > 0) {
        auto wait = Make<NBMoveWaitAction>(character);
        wait->WaitTime = point.wait;
        list->push_back(wait);
    }
    if (point.hide > 0) {
        list->push_back(Make<NBMoveHideAction>(character));
        auto hidden = Make<NBMoveWaitAction>(character);
        hidden->WaitTime = point.hide;
        list->push_back(hidden);
        // It comes back where it went out of sight.
        auto back = Make<NBMoveFlyAction>(character);
        back->ToPos = target;
        list->push_back(back);
    }
}

} // namespace

std::vector<MoveActionPtr> SceneModel::BuildNpcPath(const CfgNpcBase& row, SceneCharacter& character) {
    std::vector<Waypoint> points;
    if (row.path != NoPath) {
        for (std::string_view text : Split(row.path, '|')) {
            // A bad waypoint is left out alone; the route then leads from its predecessor straight
            // to its successor.
            if (const std::optional<Waypoint> point = ReadWaypoint(text, row)) {
                points.push_back(*point);
            }
        }
    }
    auto list = std::make_shared<std::vector<MoveActionPtr>>();
    for (const Waypoint& point : points) {
        AddVisit(point, row, character, list);
    }
    // Waypoints A, B, C are visited as A, B, C, C, B, A, so the far end has its wait and hide
    // twice in a row.
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
        AddVisit(*point, row, character, list);
    }
    return std::move(*list);
}

void SceneModel::AddNpcPathAction(const CfgNpcBase& row, const std::shared_ptr<SceneCharacter>& character) {
    if (!character) {
        return;
    }
    auto list = std::make_shared<std::vector<MoveActionPtr>>(BuildNpcPath(row, *character));
    if (!list->empty()) {
        character->RunMoveActionList(list, true);
    }
}

} // namespace Nimbus
