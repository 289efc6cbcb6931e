/*
 * Loads an effect's template by id and shows a copy of it under a holder object. Making an effect
 * or changing its id leads to RefreshDynObject, which prepares the holder and starts the load; the
 * answer goes through OnEffectDone to Instantiate, or to Fail. Callbacks added before the instance
 * exists wait in a list, which the attach methods use too. A keeper on the holder shares ownership
 * of the effect, so it outlives a maker that lets go. An instance with a set lifetime reports its
 * end, and that destroys the whole effect.
 */
#include "engine/effects/NBU3dEffect.h"

#include "engine/objects/NBAnimationManager.h"
#include "framework/log/Log.h"
#include "framework/util/engine/ObjectHelpers.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/EffectAddOns.h"
#include "platform/assets/Template.h"
#include "platform/core/Fields.h"
#include "platform/core/Spares.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "resources/loading/NBResourceManager.h"
#include "resources/loading/ResourceMgr.h"

#include <array>
#include <charconv>

namespace Nimbus {

namespace {

/// "Effect_" and two numbers of ten digits at most, with their separator.
constexpr std::size_t HolderNameRoom = 32;

/// "Effect_{id}_{run}", written in place: every effect shown is named so.
std::string_view HolderName(std::array<char, HolderNameRoom>& room, std::uint32_t id, std::uint32_t run) {
    // The result points into `room`, which must outlive it. At most 7 + 10 + 1 + 10 = 28 of the 32
    // characters are used, so the conversions cannot run out of space. Id 12 and run 3 give
    // "Effect_12_3".
    constexpr std::string_view prefix = "Effect_";
    char* end = std::copy(prefix.begin(), prefix.end(), room.data());
    end = std::to_chars(end, room.data() + room.size(), id).ptr;
    *end++ = '_';
    end = std::to_chars(end, room.data() + room.size(), run).ptr;
    return std::string_view(room.data(), end);
}

/// Room enough for the callbacks that wait for an effect's first load.
constexpr std::size_t MostSpareLoadHandles = 4;
using SpareLoadHandles = Spares<std::vector<OnEffectLoaded>, NBU3dEffect, MostSpareLoadHandles>;

/// Lets an effect that its maker has forgotten live as long as its holder.
class EffectKeeper final : public Component {
public:
    EffectPtr effect;
};

} // namespace

void NcDestroyEvent::OnDestroyed() {
    if (onDestroyEvt) {
        // Emptied before the call, so it runs once at most, even if the callback leads back here.
        std::exchange(onDestroyEvt, nullptr)();
    }
}

// Runs when the delayed instance is switched on, and so uses the target's place at that moment.
// `self` is weak so that the instance does not keep its effect alive; before both fields are set,
// this does nothing.
void FollowToPos::OnEnabled() {
    const EffectPtr effect = self.lock();
    if (effect && targetPos) {
        effect->SetPosition(targetPos->Position());
    }
}

void EffectScaleAdapter::Describe(Fields& fields) {
    fields.Add("CellSize", &EffectScaleAdapter::CellSize);
}

NBU3dEffect::NBU3dEffect() : NBU3dEffect(false) {}

// Borrows the list of callbacks from a store of spares, to which the destructor returns it, so
// that its memory can be used again.
NBU3dEffect::NBU3dEffect(bool dontDestroyOnLoad)
    : NBU3dDynObject(std::string(), dontDestroyOnLoad), m_effectLoaded(SpareLoadHandles::Take()) {}

NBU3dEffect::~NBU3dEffect() {
    SpareLoadHandles::GiveBack(std::move(m_effectLoaded));
}

EffectPtr NBU3dEffect::Create(std::uint32_t nId) {
    return Start(std::make_shared<NBU3dEffect>(Made(), false), nId);
}

EffectPtr NBU3dEffect::Create(std::uint32_t nId, Vector3 position) {
    const EffectPtr effect = std::make_shared<NBU3dEffect>(Made(), false);
    // Set before Start, because a load that answers at once copies the template to the holder's
    // place right then.
    effect->SetPosition(position);
    return Start(effect, nId);
}

EffectPtr NBU3dEffect::Create(std::uint32_t nId, OnEffectLoaded handle) {
    const EffectPtr effect = std::make_shared<NBU3dEffect>(Made(), false);
    // Added before Start; otherwise a load that answers at once would find nobody to call.
    effect->AddLoadHandle(std::move(handle));
    return Start(effect, nId);
}

EffectPtr NBU3dEffect::Create(std::uint32_t nId, OnEffectLoaded handle, Vector3 position) {
    const EffectPtr effect = std::make_shared<NBU3dEffect>(Made(), false);
    effect->SetPosition(position);
    effect->AddLoadHandle(std::move(handle));
    return Start(effect, nId);
}

EffectPtr NBU3dEffect::Create(std::uint32_t nId, OnEffectLoaded handle, bool bDontDestroyOnLoad) {
    const EffectPtr effect = std::make_shared<NBU3dEffect>(Made(), bDontDestroyOnLoad);
    effect->AddLoadHandle(std::move(handle));
    return Start(effect, nId);
}

// Every new holder needs this again, since the keeper of the old one goes with it.
void NBU3dEffect::Keep() {
    if (Entity* holder = GameObject()) {
        holder->GetOrAddComponent<EffectKeeper>().effect = SharedFrom(this);
    }
}

void NBU3dEffect::RefreshDynObject(std::uint32_t id, MaterialOverrides /*mats*/) {
    // The same id is never loaded twice in a row, not even after a failure.
    if (id == m_nId) {
        return;
    }
    // The keeper on the old holder may be the last owner, and that holder is replaced below.
    const EffectPtr self = SharedFrom(this);
    // Fills in the general manager only where none was set; a scene effect has set its own by now.
    if (!m_belongResMgr) {
        m_belongResMgr = NBEngine::resMgr();
    }
    m_nId = id;
    // The old instance goes with its holder; that is no play-over of the new one.
    if (m_effGO) {
        if (auto* event = m_effGO->GetComponent<NcDestroyEvent>()) {
            event->onDestroyEvt = nullptr;
        }
        m_effGO = nullptr;
    }
    std::array<char, HolderNameRoom> room;
    const std::string_view name = HolderName(room, id, m_runNumber);
    if (std::exchange(m_holderUnseen, false) && GameObject()) {
        // The holder that the factory made has held nothing, and nobody has seen it: it serves the first load.
        SetName(name);
    } else {
        NewGameObject(std::string(name));
    }
    ++m_runNumber;
    Keep();
    // The state is reset before Load, which may answer before it returns.
    m_bDone = false;
    m_bPlayOver = false;
    m_bFailed = false;
    // Tells late answers from current ones. If id 5 is loading as request 1 and the effect
    // switches to id 6, the number becomes 2, and the answer for 5 is dropped by the comparison in
    // both handlers.
    const unsigned request = ++m_request;
    m_dynObject = m_belongResMgr ? m_belongResMgr->GetResourceById(id) : nullptr;
    if (!m_dynObject) {
        Log::Write(LogLevel::ERROR, "cant find Effect:{0} ID: {1}", m_belongResMgr ? m_belongResMgr->resType : "", id);
        // This can happen before the maker has the effect in hand and could set `OnEffectFailed`;
        // such a maker has to ask BFailed, as EffectOper does.
        Fail();
        return;
    }
    const auto loaded = [this, request](const AssetPtr& item) {
        if (request == m_request) {
            LoadCompleted(item);
        }
    };
    const auto failed = [this, request](EDownLoadError, const std::string&) {
        if (request == m_request) {
            Fail();
        }
    };
    NBResourceManager::Load(m_dynObject, true, {this, loaded}, {this, failed});
}

void NBU3dEffect::LoadCompleted(const std::shared_ptr<Asset>& item) {
    OnEffectDone(m_nId, item);
}

void NBU3dEffect::OnEffectDone(std::uint32_t /*nEffectId*/, const std::shared_ptr<Asset>& item) {
    // Means that the load has answered, not that it worked: done without an instance is a possible
    // state, and the attach methods allow for it.
    m_bDone = true;
    if (m_bPlayOver) {
        return;
    }
    const auto source = std::dynamic_pointer_cast<Template>(item);
    if (!source) {
        // The cast gives null both for an asset of another kind and for no asset, so the two are
        // told apart for the log.
        if (item) {
            Log::Write(LogLevel::ERROR, "NBU3dEffect, 资源出错: {0}　名称有重复", m_nId);
        } else {
            Log::Write(LogLevel::ERROR, "NBU3dEffect, wrong resource: {0}", m_nId);
        }
        Fail();
        return;
    }
    if (m_effGO) {
        return;
    }
    // A holder that went during the load counts as a failure, so that whoever waits for the effect
    // still hears of it.
    if (!IsExist()) {
        Fail();
        return;
    }
    Instantiate(source->Root());
}

// Expects a living holder and no instance yet, both of which OnEffectDone has tested. The copy is
// placed and layered first, then the callbacks run, and the sorting order and the end of life come
// last.
void NBU3dEffect::Instantiate(const Entity& source) {
    // The callbacks may let go of every other owner.
    const EffectPtr self = SharedFrom(this);
    Transform& holder = *TransForm();
    // Born at the effect's place, so that trails and particles in world space start there.
    Entity& copy = source.CopyAt(holder.Position(), holder.Rotation(), GameObject());
    // Tested again, since making the copy may itself have led to the end of the copy or the
    // holder.
    if (copy.IsDestroyed() || !IsExist()) {
        Fail();
        return;
    }
    // The template root's own offset and turn are dropped, so the copy sits exactly on the holder;
    // its scale is kept further down.
    copy.GetTransform().SetLocalPosition(Vector3(0));
    copy.GetTransform().SetLocalEulerAngles(Vector3(0));
    // Stored before the copy is switched on, so code that runs on activation already finds the
    // instance.
    m_effGO = copy;
    copy.SetActive(true);
    copy.GetTransform().SetLocalScale(source.GetTransform().LocalScale());
    // Layer 0 leaves the layers of the template as they are.
    if (const int layer = Layer(); layer != 0) {
        XUtil::SetLayer(copy, layer);
    }
    // A trigger of the template reaches the listeners of whoever shows the effect, such as a transfer point.
    if (Collider* trigger = copy.GetComponent<Collider>(); trigger && trigger->isTrigger) {
        m_collider = trigger;
        m_triggerBehaviour = copy.GetOrAddComponent<NBTriggerBehaviour>();
    }
    const unsigned request = m_request;
    CallLoaded();
    // A callback may have destroyed the effect, or switched it to another id whose instance is already made.
    if (!m_effGO || request != m_request) {
        return;
    }
    // Applies an order that was set before there was an instance, or by one of the callbacks just
    // run.
    RefreshDeep();
    auto* autoDestruct = m_effGO->GetComponent<AutoDestruct>();
    // Without a lifetime the instance stays until somebody destroys it, and no play-over is
    // reported for it.
    if (!autoDestruct || autoDestruct->lifeTime == 0) {
        return;
    }
    autoDestruct->SetEnabled(true);
    // The event keeps the effect until the instance is gone.
    m_effGO->AddComponent<NcDestroyEvent>().onDestroyEvt = Action::Owning(self, &NBU3dEffect::OnEffectDestroy);
}

void NBU3dEffect::CallLoaded() {
    const EffectPtr self = SharedFrom(this);
    // The list is taken out first, so a callback can add others without changing the one being
    // walked. If A and B wait and A adds C, the order is A, B, C. The loop goes by index because
    // appending may move the elements.
    std::vector<OnEffectLoaded> pending = std::exchange(m_effectLoaded, {});
    for (std::size_t i = 0; i < pending.size(); ++i) {
        pending[i](self);
        // Those added meanwhile take their turn after the others.
        for (OnEffectLoaded& added : std::exchange(m_effectLoaded, {})) {
            pending.push_back(std::move(added));
        }
    }
    SpareLoadHandles::GiveBack(std::move(pending));
}

void NBU3dEffect::Fail() {
    // Set before the handler runs, so that it can already be read there. The handler is used up by
    // one failure, while waiting load callbacks stay for a later id.
    m_bFailed = true;
    if (OnEffectFailed) {
        std::exchange(OnEffectFailed, nullptr)();
    }
}

void NBU3dEffect::SetDeep(int value) {
    if (value != m_deep) {
        m_deep = value;
        RefreshDeep();
    }
}

void NBU3dEffect::RefreshDeep() {
    if (m_deep == NotSet || !m_effGO) {
        return;
    }
    // Includes inactive parts, so that one switched on later is sorted like the rest.
    for (Renderer* renderer : m_effGO->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->sortingOrder = m_deep;
    }
}

void NBU3dEffect::AttachToMainGameObject(Entity* go) {
    // Holds a Ref to the object, which may go before the load ends; nothing is hung then.
    const auto hang = [go = Ref<Entity>(go)](const EffectPtr& effect) {
        if (go && effect->EffectGo()) {
            HangUnder(effect->EffectGo(), *go, Vector3(0), Vector3(0));
        }
    };
    // Three cases: still loading waits, a ready instance is hung at once, and an effect that ended
    // its load without one is left alone.
    if (!m_bDone) {
        AddLoadHandle(hang);
    } else if (m_effGO) {
        hang(SharedFrom(this));
    }
}

std::shared_ptr<Tween> NBU3dEffect::AttachAnimation(std::shared_ptr<AnimationClip> ani, int start, int end,
                                                    bool reverse, int looptimes) {
    const auto play = [=](const EffectPtr& effect) {
        return NBAnimationManager::AttachToAnimation(effect->EffectGo(), ani, start, end, reverse, looptimes,
                                                     LoopType::Restart);
    };
    // Null here does not mean failure: the animation starts once the effect has loaded, but its
    // tween is not handed to the caller.
    if (!m_bDone) {
        AddLoadHandle([play](const EffectPtr& effect) { play(effect); });
        return nullptr;
    }
    return m_effGO ? play(SharedFrom(this)) : nullptr;
}

std::shared_ptr<Tween> NBU3dEffect::AttachAnimationByID(std::uint32_t aniID, int start, int end, bool reverse,
                                                        int looptimes) {
    const ResourceManagerPtr& manager = ResourceMgr::m_AnimationMgr();
    if (!manager) {
        return nullptr;
    }
    // Filled only by an answer that comes before `Load` returns.
    struct Answer {
        bool waiting = true;
        TweenPtr tween;
    };
    // Shared with the callback, which may run long after this method has returned. Clearing
    // `waiting` stops a late answer from storing a tween that nobody will fetch.
    const auto answer = std::make_shared<Answer>();
    const auto loaded = [=, this](const AssetPtr& item) {
        // Copes with either order of loading: if the effect is not ready when the clip comes,
        // AttachAnimation waits for it and gives null.
        TweenPtr tween =
            AttachAnimation(std::dynamic_pointer_cast<AnimationClip>(item), start, end, reverse, looptimes);
        if (answer->waiting) {
            answer->tween = std::move(tween);
        }
    };
    manager->Load(aniID, true, {this, loaded});
    answer->waiting = false;
    return answer->tween;
}

void NBU3dEffect::FollowToPos(Transform* target) {
    // Without a pending delay the holder is moved at once. With one, the move is left to a
    // component that acts when the instance appears.
    if (!m_effGO || !DelayedDisplay::Get().HasDelay(*m_effGO)) {
        if (target) {
            SetPosition(target->Position());
        }
        return;
    }
    // The namespace is needed, because inside this class the plain name means this method.
    auto& follow = m_effGO->AddComponent<Nimbus::FollowToPos>();
    follow.self = SharedFrom(this);
    follow.targetPos = target;
}

void NBU3dEffect::AddLoadHandle(OnEffectLoaded func) {
    if (func) {
        m_effectLoaded.push_back(std::move(func));
    }
}

void NBU3dEffect::Destroy(bool bDestroyAll) {
    if (m_effGO) {
        m_effGO->Destroy();
        m_effGO = nullptr;
    }
    NBU3dDynObject::Destroy(bDestroyAll);
}

void NBU3dEffect::OnEffectDestroy() {
    // The callback and the end of the holder may drop every other owner before this method is
    // through.
    const EffectPtr self = SharedFrom(this);
    m_bPlayOver = true;
    if (OnEffectPlayOver) {
        std::exchange(OnEffectPlayOver, nullptr)();
    }
    // The instance is already on its way out, so it is forgotten here and Destroy only has the
    // holder left to deal with.
    m_effGO = nullptr;
    Destroy(true);
}

std::shared_ptr<NBU3dSceneEffect> NBU3dSceneEffect::Create(std::uint32_t nId) {
    return Start(std::shared_ptr<NBU3dSceneEffect>(new NBU3dSceneEffect()), nId);
}

void NBU3dSceneEffect::RefreshDynObject(std::uint32_t id, MaterialOverrides mats) {
    // Set before the base method runs, which would otherwise choose the general manager.
    SetResMgr(ResourceMgr::m_SceneMgr());
    NBU3dEffect::RefreshDynObject(id, std::move(mats));
}

} // namespace Nimbus
