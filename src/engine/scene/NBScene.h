#pragma once

#include "engine/scene/NBTerrainBase.h"
#include "engine/scene/SceneCharacter.h"
#include "engine/scene/SceneLayers.h"

namespace Nimbus {

class GearBase;
class NBQueue;
class NBResourceBase;
class NBSceneCamera;

/// Which scene is shown.
struct NBSceneInfo {
    /// The server's id of this visit.
    std::uint32_t ID = 0;
    /// The key in the scene table.
    std::uint32_t typeID = 0;
    /// The level's resource.
    std::uint32_t resID = 0;
    std::string name;
};

/// The signals of the engine's scene. The world has a `SceneSignal` of its own.
class EngineSceneSignal final : public SignalSet {
public:
    /// The first argument of `interactive`.
    enum Interaction : int { Press, Click };

    using WalkSignal = Signal<CharacterPtr, Vector3>;

    Signal<Value>& appearElement() { return getSignal<Value>("appearElement"); }
    Signal<Value>& disappearElement() { return getSignal<Value>("disappearElement"); }
    /// The element is null for the scenery.
    Signal<int, ElementPtr, Vector3>& interactive() { return getSignal<int, ElementPtr, Vector3>("interactive"); }
    /// The gear, and what entered it.
    Signal<Value, Collider*>& trigger() { return getSignal<Value, Collider*>("trigger"); }

    // Only scripts raise these.
    Signal<>& progress() { return getSignal("progress"); }
    Signal<>& status() { return getSignal("status"); }
    Signal<Value, Value>& collision() { return getSignal<Value, Value>("collision"); }
    WalkSignal& walk_ready() { return getSignal<CharacterPtr, Vector3>("walk_ready"); }
    WalkSignal& walk_through() { return getSignal<CharacterPtr, Vector3>("walk_through"); }
    WalkSignal& walk_arrived() { return getSignal<CharacterPtr, Vector3>("walk_arrived"); }
    WalkSignal& walk_unable() { return getSignal<CharacterPtr, Vector3>("walk_unable"); }
    WalkSignal& walk_sendpath() { return getSignal<CharacterPtr, Vector3>("walk_sendpath"); }
};

/// Lets the scene's characters breathe.
class SceneRender final : public Shared {
public:
    explicit SceneRender(NBScene& scene);

    void StartRender() { _isRendering = true; }
    void StopRender() { _isRendering = false; }
    void Render();

private:
    Ref<NBScene> mNBScene;
    bool _isRendering = false;
};

/// The hooks through which a scene's script takes part in a scene switch. Whoever switches calls them.
class SceneStatusBase : public Shared {
public:
    explicit SceneStatusBase(NBScene* scene = nullptr);

    virtual void OnLoaded() {}
    virtual void OnStart() {}
    virtual void OnDataLoaded() {}
    virtual std::vector<std::shared_ptr<NBResourceBase>> WaitingAndLoadRes() { return {}; }
    virtual void OnLoadedError() {}
    virtual void OnLeaveScene() {}
    virtual std::vector<std::uint32_t> WaitShowUIData() { return {}; }

protected:
    Ref<NBScene> m_scene;
};

/// A text and a fraction.
using SceneProgress = Delegate<void(std::string, float)>;

/// The one scene of the game, through which levels pass. Made with `make_shared`.
class NBScene : public NBTerrainBase {
public:
    // For the scripts.
    static inline float disHeroCameraX = 0.4f;
    static inline float disHeroCameraZ = 11.2f;
    static inline float halfScreenWidth = 12;
    static inline float halfScreenHight = 16;
    static inline bool IsNeedShow = false;
    static inline bool IsNoFilter = true;

    NBScene();
    NBScene(const NBScene&) = delete;
    NBScene& operator=(const NBScene&) = delete;
    ~NBScene() override { reset(); }

    /// The elements hang under `root` from now on.
    void Regiest(Transform* root, Ref<NBSceneCamera> camera);
    virtual void Breathe() { render->Render(); }

    /// Appends the steps of loading that level to the queue. If the level cannot be loaded, that is logged, the last
    /// two reports, `onAddSceneObj` and `onComplete` are left out, `onFailed` is called in their place, and the scene
    /// runs on with the level that it had.
    void loadScene(NBSceneInfo info, const std::shared_ptr<NBQueue>& queue, Action onComplete = {},
                   SceneProgress onProgress = {}, Routine onAddSceneObj = {}, Action onFailed = {});

    void SetNeedShow(bool needShow) { IsNeedShow = needShow; }
    void SetNoFilter(bool noFilter) { IsNoFilter = noFilter; }
    bool IsInScreen(Vector3 /*position*/) const { return IsNeedShow; }

    virtual void AddGearObj(GearBase& gear);
    virtual void AddElement(ElementPtr element);
    virtual void RemoveElement(ElementPtr element);
    /// The scene goes on hearing that element.
    virtual void RemoveElementById(std::uint32_t id, int type = 0);
    virtual ElementPtr GetElementById(std::uint32_t id, int type = 0) const;
    virtual void RemoveAllElement();
    virtual void ClearRemoves() { elements->ClearRemoves(); }
    virtual void AddCharacter(CharacterPtr character);
    virtual void RemoveCharacterById(std::uint32_t id) { RemoveCharacter(GetCharacterById(id)); }
    virtual void RemoveCharacter(CharacterPtr character);
    virtual CharacterPtr GetCharacterById(std::uint32_t id) const;

    NBSceneInfo data;
    const std::shared_ptr<EngineSceneSignal> sign;
    bool IsLoading = false;
    const std::shared_ptr<SceneRender> render;
    Ref<NBSceneCamera> sceneCamera;
    const std::shared_ptr<InteractiveLayer> interactiveLayer;
    std::shared_ptr<SceneStatusBase> sceneStatus;
    const std::shared_ptr<ElementLayer> elements;
    /// Those that breathe.
    std::vector<CharacterPtr> charList;
    /// Set by the scene's owner.
    CharacterPtr mainChar;
};

} // namespace Nimbus
