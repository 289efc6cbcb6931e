#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/NBScene.h"
#include "world/scene/WorldTypes.h"

#include <array>
#include <functional>

namespace Nimbus {

class Light;
class SceneBG;
struct CfgSceneInfo;

/// The one world scene: the server's clock and weather, the kind of the map, cached handles on the level's named
/// objects, and the elements shown within a radius of the player. The global context makes it; it is reused for
/// every map. Main thread only.
class NBGameScene final : public NBScene {
public:
    /// A distance in the refresh: elements at this distance or farther hide.
    static constexpr float DefaultShowRadius = 14;
    static constexpr float RefreshSeconds = 0.5f;
    static constexpr std::uint32_t NoGuideTime = 100;
    using Bounds = std::array<float, 4>;
    static constexpr Bounds NoBounds{-1, -1, -1, -1};

    /// Made with `make_shared`; installs its scene status.
    static std::shared_ptr<NBGameScene> Create();
    /// The world scene of the running game; null while none is wired.
    static NBGameScene* Current();

    void Breathe() override;
    void AddElement(ElementPtr element) override;
    void RemoveElement(ElementPtr element) override;
    void RemoveAllElement() override;

    /// Hides every element but the main character; nothing is removed.
    void RemoveElementWithoutMainPlayer();
    void ForEachCharacter(const std::function<void(const CharacterPtr&)>& action) const;
    void OnLeaveScene();
    void RefreshElementVisible();

    const CfgSceneInfo* GetCurSceneInfo() const;
    Transform* GetCJObj();
    Transform* GetTrapObj();
    Light* GetLight();
    /// z-max, z-min, x-max, x-min of the level's bounds object; all -1 until it is found with its box.
    const Bounds& GetCJBone();
    void SetTrapEnabled(bool enabled);
    /// The scene root stays off while any key holds it off.
    void SetCJEnabled(const std::string& key, bool value);
    void RefreshCJ();

    void SetSceneBG(std::uint32_t textureId, std::uint32_t effectId);
    std::uint32_t GetSceneBgId() const;
    std::uint32_t GetSceneBgEffectId() const;
    void SetSceneBgActive(bool active);
    SceneBG* m_SceneBG() const;

    void SetMaxTrainer(std::uint32_t count) { mMaxCharacter = count; }
    void SetAllCharacterShowState(bool state) { mAllCharacterShowState = state; }

    // The shadow hooks of the look; a world scene casts no shadows of its own.
    void StartSceneObjShadow() {}
    void RecoveryMeshTree() {}
    void ShadowBounds() {}
    void DeleteSceneShadow() {}
    void EnableSceneRealShadow() {}
    void DisableSceneRealShadow() {}

    /// Whether the refresh has shown it, hidden it, or counted it among the players shown.
    bool IsShown(const BaseElement& element) const;
    bool IsHiddenByRefresh(const BaseElement& element) const;
    bool IsCountedPlayer(const BaseElement& element) const;
    std::size_t ElementCount() const { return mAllElements.size(); }

    std::uint32_t gameTime = 0;
    std::uint32_t gameArolaTime = 0;
    std::uint32_t gameTimeAppoint = 0;
    std::uint32_t apointWeather = 0;
    std::uint32_t gameWeather = 0;
    int mainType = SceneMainType::None;
    bool m_bShowChangeLoading = true;
    std::uint32_t gameTimeForNewPlayerGuide = NoGuideTime;
    float showElementRadius = DefaultShowRadius;
    bool isRefreshElementVisible = true;
    float refreshElementDelta = 0;
    bool isLoadCompate = true;
    bool isRecieveHideLoad = false;
    bool isCreateCompate = true;
    std::uint32_t mMaxCharacter = 4294967295u;
    bool mAllCharacterShowState = true;

private:
    /// An element of the dictionary, and the lists of the refresh that hold it: the hidden, the shown and the players
    /// counted. Only elements of the dictionary ever join those lists, so each entry carries its own membership.
    struct Entry {
        ElementPtr element;
        bool hidden = false;
        bool shown = false;
        bool counted = false;
        /// Set when it leaves the dictionary, for a refresh that is walking it.
        bool gone = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    NBGameScene() = default;

    const Entry* EntryOf(const BaseElement& element) const;
    Vector3 ReferencePoint(const BaseElement& element, Vector3 mainPosition) const;
    void HideOutOfRange(Entry& entry, std::int64_t& shown);
    void ShowFollower(Entry& entry);
    void ShowOtherPlayer(Entry& entry, std::int64_t& shown);
    void ShowOther(Entry& entry);
    void Count(Entry& entry, bool counted);

    Ref<Transform> m_CJObj;
    Bounds m_CJBone = NoBounds;
    Ref<Transform> m_TrapObj;
    Ref<Light> m_Light;
    OrderedMap<std::string, bool> m_UnabledCJ;
    OrderedMap<std::uint32_t, EntryPtr> mAllElements;
    /// The same entries in the same order, side by side in memory for the refresh's walk.
    std::vector<EntryPtr> m_walkOrder;
    /// The length of the list of players shown.
    std::size_t m_countedPlayers = 0;
};

} // namespace Nimbus
