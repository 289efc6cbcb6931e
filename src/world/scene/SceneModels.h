#pragma once

#include "base/Vector.h"
#include "engine/scene/BaseElement.h"

#include <map>
#include <optional>
#include <vector>

namespace Nimbus {

class SceneCharacter;
struct CfgLevelEntry;
struct CfgNpcBase;

/// The server's last word on the map the player stands on.
struct MapInfo {
    std::uint32_t idMap = 0;
    std::uint32_t idTemplateMap = 0;
    /// In tenths of world units.
    std::int32_t posX = 0;
    std::int32_t posY = 0;
    /// The time of day of the game clock.
    std::uint32_t Time = 0;
    std::uint32_t Weather = 0;
};

/// A point of a route across maps.
struct MovePosInfo {
    Vector3 pos{0};
    std::uint32_t sceneID = 0;
};

/// The exits of every scene, by the scene they stand in, and the routes between scenes.
class MapModel final : public Trackable {
public:
    using Exits = std::vector<const CfgLevelEntry*>;

    /// Reads every level entry in ascending id.
    bool Init();
    /// Null when the scene has no exits.
    const Exits* getCfgLevelEnters(std::uint32_t templateId) const;
    /// The first route found by a depth-first search, one point per exit; empty when there is none.
    std::vector<MovePosInfo> Find(std::uint32_t start, std::uint32_t end) const;

    std::map<std::uint32_t, Exits> m_datas;

private:
    void search(std::uint32_t start, std::uint32_t end, const std::vector<std::uint32_t>& searched, const Exits& route,
                std::vector<Exits>& results) const;
};

/// The NPCs that show by themselves, by scene template.
class NpcModel final : public Trackable {
public:
    using Npcs = std::vector<const CfgNpcBase*>;

    bool Init();
    /// Null when the scene has none.
    const Npcs* getScenNpc(std::uint32_t templateId) const;

    std::map<std::uint32_t, Npcs> m_datas;
};

/// Fills a world scene after a switch: NPCs with their patrols, transfer points and gears; it keeps the server's
/// last map message.
class SceneModel final : public Trackable {
public:
    /// Map positions are divided by it.
    float ratio = 10;

    const std::optional<MapInfo>& CutMapInfo() const { return _cutMapInfo; }
    void SetCutMapInfo(std::optional<MapInfo> info) { _cutMapInfo = std::move(info); }

    void SetMainPlayerPos();
    void ShowTransPoint();
    void ShowNpc(std::uint32_t templateId);
    void BindingGear();
    /// The patrol of an NPC row, there and back for as long as the character lives.
    static void AddNpcPathAction(const CfgNpcBase& row, const std::shared_ptr<SceneCharacter>& character);
    /// Its actions: the waypoints forward and then backward. A waypoint that is not five numbers is left out.
    static std::vector<std::shared_ptr<class NBMoveBaseAction>> BuildNpcPath(const CfgNpcBase& row,
                                                                             SceneCharacter& character);

    void ShowAllPlayer() {}
    void ShowAllEudemon() {}
    void ShowTrainer() {}
    void UnloadAssetsAll() {}
    void UnloadAssetsAllModel() {}
    void UnloadAssetsAllEffect() {}
    void UnloadAssetsAllAnimation() {}

private:
    std::optional<MapInfo> _cutMapInfo;
};

/// The world's data models, made with the engine and gone with it.
class WorldModels final : public Trackable {
public:
    static WorldModels& Instance();

    SceneModel scene;
    MapModel maps;
    NpcModel npcs;
};

} // namespace Nimbus
