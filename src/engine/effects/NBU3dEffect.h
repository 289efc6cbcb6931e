#pragma once

#include "base/Port.h"
#include "engine/objects/NBEngine.h"
#include "engine/objects/NBU3dDynObject.h"

#include <climits>

namespace Nimbus {

class AnimationClip;
class Asset;
class NBU3dEffect;
class TrailRenderer;
class Tween;

using EffectPtr = std::shared_ptr<NBU3dEffect>;
using OnEffectLoaded = Delegate<void(EffectPtr)>;

/// Port: whether an object is kept hidden for a while after it is shown. The game's delayed-display component answers.
class DelayedDisplay : public Port<DelayedDisplay> {
public:
    virtual bool HasDelay(const Entity& /*go*/) { return false; }
};

/// Calls its callback once, when it is destroyed.
class NcDestroyEvent final : public Component {
public:
    Action onDestroyEvt;

    const Action& OnDestroyEvt() const { return onDestroyEvt; }
    void SetOnDestroyEvt(Action action) { onDestroyEvt = std::move(action); }

private:
    void OnDestroyed() override;
};

/// Puts an effect on its target when the instance that carries this becomes enabled.
class FollowToPos final : public Component {
public:
    std::weak_ptr<NBU3dEffect> self;
    Ref<Transform> targetPos;

private:
    void OnEnabled() override;
};

/// Says how long the unscaled geometry is along its local z, so that a linking effect can be stretched.
class EffectScaleAdapter final : public Component {
public:
    static void Describe(Fields& fields);

    std::uint32_t CellSize = 6;
};

/// Shows a copy of an effect template under a holder object of its own. Made by a factory; the holder keeps the
/// effect alive, so one that is made and forgotten plays to its end. Main thread only.
class NBU3dEffect : public NBU3dDynObject {
public:
    /// Counts the loads of all effects; it makes the holders' names unique.
    static inline std::uint32_t m_runNumber = 0;
    static constexpr int NotSet = INT_MIN;

    /// Lets only the factories make a plain effect, in one allocation with its count.
    class Made {
        friend NBU3dEffect;
        Made() = default;
    };
    NBU3dEffect(Made, bool dontDestroyOnLoad) : NBU3dEffect(dontDestroyOnLoad) {}
    ~NBU3dEffect() override;

    static EffectPtr Create(std::uint32_t nId);
    static EffectPtr Create(std::uint32_t nId, Vector3 position);
    static EffectPtr Create(std::uint32_t nId, OnEffectLoaded handle);
    static EffectPtr Create(std::uint32_t nId, OnEffectLoaded handle, Vector3 position);
    static EffectPtr Create(std::uint32_t nId, OnEffectLoaded handle, bool bDontDestroyOnLoad);

    void SetResMgr(NBEngine::Manager resMgr) { m_belongResMgr = std::move(resMgr); }
    /// The same id as now does nothing; the overrides are not used.
    void RefreshDynObject(std::uint32_t id, MaterialOverrides mats = {}) override;
    virtual void LoadCompleted(const std::shared_ptr<Asset>& item);
    virtual void OnEffectDone(std::uint32_t nEffectId, const std::shared_ptr<Asset>& item);

    /// Every renderer of the instance gets it as its sorting order.
    void SetDeep(int value);
    void RefreshDeep();
    /// Hangs `go` on the instance, now or once there is one.
    void AttachToMainGameObject(Entity* go);
    /// Null until the instance exists; later the clip is played once it does.
    std::shared_ptr<Tween> AttachAnimation(std::shared_ptr<AnimationClip> ani, int start, int end, bool reverse,
                                           int looptimes);
    std::shared_ptr<Tween> AttachAnimationByID(std::uint32_t aniID, int start, int end, bool reverse, int looptimes);
    void FollowToPos(Transform* target);
    /// An empty callback is ignored.
    void AddLoadHandle(OnEffectLoaded func);
    void Destroy(bool bDestroyAll = false) override;
    /// The instance has played to its end.
    void OnEffectDestroy();

    bool BDone() const { return m_bDone; }
    bool BPlayOver() const { return m_bPlayOver; }
    Entity* EffectGo() const { return m_effGO.Get(); }
    int RenderDeep() const { return m_deep; }

    /// Kept here by users of the effect; the effect itself does not touch them.
    std::vector<Ref<TrailRenderer>> m_trails;
    const std::vector<Ref<TrailRenderer>>& Trails() const { return m_trails; }
    void SetTrails(std::vector<Ref<TrailRenderer>> trails) { m_trails = std::move(trails); }
    /// Called once, when the effect has played to its end.
    Action OnEffectPlayOver;
    /// The effect will get no instance: its id is unknown, its load failed, or what came was unusable.
    bool BFailed() const { return m_bFailed; }
    /// Called once, when that becomes so.
    Action OnEffectFailed;

protected:
    NBU3dEffect();
    explicit NBU3dEffect(bool dontDestroyOnLoad);

    template <class Effect>
    static std::shared_ptr<Effect> Start(std::shared_ptr<Effect> effect, std::uint32_t nId) {
        effect->Keep();
        effect->RefreshDynObject(nId);
        // Once it is handed out, scripts may hang things on the holder or keep it: a later load makes a new one.
        effect->m_holderUnseen = false;
        return effect;
    }

    NBEngine::Manager m_belongResMgr;

private:
    /// Lets the holder keep this effect alive.
    void Keep();
    void Instantiate(const Entity& source);
    void CallLoaded();
    void Fail();

    bool m_bDone = false;
    bool m_bPlayOver = false;
    bool m_bFailed = false;
    /// Counts the loads, so that a late answer to an earlier one is known.
    unsigned m_request = 0;
    /// The holder is the one the factory made, and nothing outside the factory has seen it yet.
    bool m_holderUnseen = true;
    std::vector<OnEffectLoaded> m_effectLoaded;
    Ref<Entity> m_effGO;
    int m_deep = NotSet;
};

/// An effect from the scene's resources.
class NBU3dSceneEffect final : public NBU3dEffect {
public:
    static std::shared_ptr<NBU3dSceneEffect> Create(std::uint32_t nId);

    void RefreshDynObject(std::uint32_t id, MaterialOverrides mats = {}) override;

    /// For the scripts; nothing reads it.
    bool isUseSceneCamera = false;

private:
    NBU3dSceneEffect() = default;
};

} // namespace Nimbus
