#pragma once

#include "base/Clock.h"
#include "base/Delegate.h"
#include "platform/core/Component.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Nimbus {

class Button;
class Dropdown;
class Entity;
class InputField;
class SceneCharacter;
class Text;
class Toggle;
struct CfgExplorationEvent;
class CfgExplorationEventMgr;

/// The triangle indices and the vertices of the meshes below an object, inactive ones included.
struct ModelCounts {
    int triangles = 0;
    int vertices = 0;
};

/// A developer panel that measures how long textures, models and exploration pieces take to load and to copy, and how
/// heavy the models are. The ids are collected in five lists; a run loads them one after another or all at once and
/// writes its report into `loadInfo`. The screen's layout assigns the controls; the panel binds only the load button
/// and the kind drop-down.
class ResourcesTest final : public Component {
public:
    static void Describe(Fields& fields);

    /// For the scripts; the panel does not read it.
    std::uint32_t MapId = 0;
    Ref<Text> loadInfo;
    Ref<Button> LoadButton;
    Ref<Button> addButton;
    Ref<Button> randomButton;
    Ref<Button> allButton;
    Ref<Button> clearButton;
    Ref<InputField> assetsIF;
    Ref<Dropdown> dropDown;
    Ref<Text> assetInfo;
    Ref<Toggle> infoToggle;
    /// On: one asset after another; off: all at once.
    Ref<Toggle> singleToggle;
    std::vector<std::uint32_t> TextureList;
    std::vector<std::uint32_t> ModeList;
    /// Exploration-event characters.
    std::vector<std::uint32_t> riskList;
    std::vector<std::uint32_t> roadList;
    std::vector<std::uint32_t> roomList;
    /// 0 textures, 1 models, 2 exploration map, 3 event characters.
    int assetOption = 2;
    std::vector<std::uint32_t> TextureAssetsList;

    /// What the panel does when it starts: the drop-down, its two bindings and the known ids.
    void Start();
    void AddParamCallFunc(Action action);
    /// The event rows of the map typed into `assetsIF`, which also fills the room and road lists; none for a text
    /// that is no id.
    std::optional<std::vector<const CfgExplorationEvent*>> GetRiskEventList();
    void AddRiskSC(int mode, std::uint32_t model);
    void OnAddAssetsClick();
    void OnAllClick();
    void OnClearClick();
    void OnLoadClick();

    static ModelCounts CalcModelTriangle(const Entity* object);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    using Time = Clock::LocalTime;

    /// The ids of one list and the routine that measures each, in the order of a run.
    struct Phase {
        std::vector<std::uint32_t> ids;
        Routine (ResourcesTest::*load)(std::uint32_t);
    };

    void AddTextureAssets(std::uint32_t id);
    void AddModeAssets(std::uint32_t id);
    void LoadRiskRoom(std::uint32_t mapId);
    void LoadRiskLink(std::uint32_t mapId);
    void OnChangResourcesPath(int value);
    void LoadTextureTextAssets();
    void LoadModeTextAssets();
    /// The text of the id field, which is emptied.
    std::string TakeTypedText();

    std::vector<Phase> Phases() const;
    Routine OnLoadAssets();
    void OnLoadTotalAssets();
    Routine CalcLoadInfo(Time begin);
    Routine LoadTextureAssets(std::uint32_t id);
    Routine LoadModeAssets(std::uint32_t id);
    Routine LoadRiskAssets(std::uint32_t id);
    Routine BuildRiskCharacter(std::uint32_t id);

    /// Ends the run in progress and what it has begun, so that nothing of it touches the next.
    void StopRun();
    void DestroyInstanceParent();
    void UnloadAll(bool everyManager);
    void Append(const std::string& line);
    void AppendModelLine(std::uint32_t id, Time start, Time end, Time made, const Entity* copy);
    /// The phase lines of the lists that are not empty, the whole-run line and the totals.
    void AppendSummary(const std::vector<Time>& phaseStarts, Time end);
    void AppendTotals(Time begin, Time end);
    void EndLoad();

    int LoadCount = 0;
    std::map<std::uint32_t, bool> textureDic;
    std::map<std::uint32_t, bool> modeDic;
    std::vector<std::uint32_t> ModeAssetsList;
    std::vector<std::uint32_t> RiskAssetsList;
    std::vector<std::uint32_t> RoadAssetsList;
    std::vector<std::uint32_t> RoomAssetsList;
    Clock::Duration loadTime{};
    Clock::Duration instantiateTime{};
    int totalTriangles = 0;
    int totalVec = 0;
    Ref<Entity> instanceParent;
    Time LoadEnd{};

    /// The routines of the run in progress, the summary first.
    std::vector<RoutineHandle> m_run;
    /// Event characters of the run that are still being built, outside `instanceParent`.
    std::vector<std::shared_ptr<SceneCharacter>> m_building;
    /// The rows that `GetRiskEventList` handed out stay valid until the next call.
    std::shared_ptr<CfgExplorationEventMgr> m_events;
};

} // namespace Nimbus
