/*
 * Swaps plants and similar scenery to a swaying material while the main player is inside their
 * trigger, and builds scene elements whose body is an effect. For the first, trigger events come
 * through a listener to the artist: entering gives the renderers their own materials, staying
 * updates the push direction, and leaving only starts a timer, which the frame update turns into
 * the return of the normal material. A Lua table, if there is one, hears of the same events. For
 * the second, a display id creates an effect, and its load callback attaches it and connects the
 * triggers.
 */
#include "engine/effects/SceneDecorations.h"

#include "engine/scene/WorldPorts.h"
#include "framework/log/Log.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "resources/loading/ResourceMgr.h"

namespace Nimbus {

namespace {

const PropertyId TimeScale("_TimeScale");
const PropertyId TargetWorldPos("_TargetWorldPos");
/// Sways at this speed while the player is inside.
constexpr float DisturbedTimeScale = 2;

/// Hands the trigger events of the behaviour to the artist while it lives.
class ArtistListener final : public ITriggerListener {
public:
    explicit ArtistListener(NBTriggerArtist& artist) : m_artist(artist) {}

    void NBOnTriggerEnter(Collider& other) override {
        if (m_artist) {
            m_artist->NBOnTriggerEnter(other);
        }
    }
    void NBOnTriggerStay(Collider& other) override {
        if (m_artist) {
            m_artist->NBOnTriggerStay(other);
        }
    }
    void NBOnTriggerExit(Collider& other) override {
        if (m_artist) {
            m_artist->NBOnTriggerExit(other);
        }
    }

private:
    // Tested before each call, so an event that comes after the artist has gone is dropped.
    Ref<NBTriggerArtist> m_artist;
};

// Goes by the layer of the collider's own entity, not of a parent. The three trigger handlers
// ignore whatever fails this test.
bool IsMainPlayer(const Collider& other) {
    return other.GetEntity().Layer() == ELayer::Layer_MainPlayer;
}

/// Of the object itself, or else of the first renderer below it.
std::shared_ptr<Material> NormalMaterial(const Entity& go) {
    // With no renderer at all the result is null, which the enter handler tests for before it
    // copies from it.
    const Renderer* renderer = go.GetComponent<Renderer>();
    if (!renderer) {
        renderer = go.GetComponentInChildren<Renderer>();
    }
    return renderer ? renderer->SharedMaterial() : nullptr;
}

} // namespace

void NBTriggerArtist::Describe(Fields& fields) {
    fields.Add("luaTableName", &NBTriggerArtist::luaTableName);
    fields.Add("newLuaTable", &NBTriggerArtist::newLuaTable);
}

void NBTriggerArtist::OnCreated() {
    Entity& go = GetEntity();
    behaviour = go.GetOrAddComponent<NBTriggerBehaviour>();
    m_listener = std::make_shared<ArtistListener>(*this);
    behaviour->AddListener(m_listener);
    // The script is optional: if the name leads to no function, `luaTable` stays null and
    // CallScript returns at once, while the swaying works as usual.
    if (LuaScriptManager::instance().IsFuncExists(newLuaTable)) {
        luaTable = LuaScriptManager::instance().GuardedInvoke<LuaTablePtr>(newLuaTable, this);
        CallScript("OnAwake", nullptr);
    }
    // This one material serves all the renderers, as the source of the copied properties on entry
    // and as the one put back after leaving.
    _curMaterial = NormalMaterial(go);
    if (const ResourceManagerPtr& manager = ResourceMgr::m_ResMgr()) {
        // Captures a Ref because the artist may be destroyed before the load ends. If the asset is
        // missing or no material, `_effectMaterial` stays null: the script still hears the
        // triggers, but no renderer changes.
        const auto loaded = [self = Ref<NBTriggerArtist>(this)](const AssetPtr& item) {
            if (auto material = std::dynamic_pointer_cast<Material>(item); self && material) {
                self->_effectMaterial = std::move(material);
            }
        };
        manager->Load(DisturbedMaterial, true, loaded);
    }
    for (Renderer* renderer : go.GetComponentsInChildren<Renderer>()) {
        m_renderers.emplace_back(renderer);
    }
}

void NBTriggerArtist::CallScript(std::string_view name, Entity* player) const {
    if (!luaTable) {
        return;
    }
    // A script error ends here in the log, so the handler that made the call goes on, for example
    // to swap the materials after a failed OnTriggerEnter.
    try {
        if (player) {
            luaTable->CallMethod(name, player);
        } else {
            luaTable->CallMethod(name);
        }
    } catch (const std::exception& error) {
        Log::Write(LogLevel::ERROR, "{0}.{1}: {2}", luaTableName, name, error.what());
    }
}

void NBTriggerArtist::NBOnTriggerEnter(Collider& other) {
    if (!IsMainPlayer(other)) {
        return;
    }
    CallScript("OnTriggerEnter", &other.GetEntity());
    if (_effectMaterial) {
        for (const Ref<Renderer>& renderer : m_renderers) {
            if (!renderer) {
                continue;
            }
            // One clone per renderer, since the stay handler writes a different push vector for
            // each of them.
            const auto material = _effectMaterial->Clone();
            if (_curMaterial) {
                material->CopyPropertiesFrom(*_curMaterial);
            }
            // Set after the copy, which could otherwise overwrite it with the value of the normal
            // material.
            material->SetFloat(TimeScale, DisturbedTimeScale);
            renderer->SetOwnMaterial(material);
        }
    }
    triggerTime = 0;
    // Cancels a pending return to the normal material when the player comes back before
    // LeaveSeconds have passed.
    ObjLeaving = false;
}

void NBTriggerArtist::NBOnTriggerStay(Collider& other) {
    if (!IsMainPlayer(other)) {
        return;
    }
    CallScript("OnTriggerStay", &other.GetEntity());
    const Vector3 player = other.GetTransform().Position();
    for (const Ref<Renderer>& renderer : m_renderers) {
        const auto material = renderer && _effectMaterial ? renderer->SharedMaterial() : nullptr;
        if (!material) {
            continue;
        }
        // The push points from the player to the renderer and fades per axis, reaching zero at a
        // distance of 1. For `away` = (0.6, 0, 0.8) the unit vector is the same, the factors are
        // 0.4 and 0.2, and the result is x = 0.24, z = 0.16. A height difference has no component
        // of its own but makes x and z smaller through the normalizing.
        const Vector3 away = renderer->GetTransform().Position() - player;
        const Vector3 unit = Normalized(away);
        const float x = unit.x * std::clamp(1 - std::abs(away.x), 0.0f, 1.0f);
        const float z = unit.z * std::clamp(1 - std::abs(away.z), 0.0f, 1.0f);
        material->SetVector(TargetWorldPos, {x, 0, z, 0});
    }
    // Time counts only while stay events arrive, and each entry starts it from zero.
    if (triggerTime <= SettleSeconds) {
        triggerTime += Time::Delta();
    } else {
        SetTimeScale();
    }
}

void NBTriggerArtist::SetTimeScale() const {
    // Without the disturbed material there is nothing to set, since entering then replaces no
    // renderer's material.
    if (!_effectMaterial) {
        return;
    }
    for (const Ref<Renderer>& renderer : m_renderers) {
        if (const auto material = renderer ? renderer->SharedMaterial() : nullptr) {
            material->SetFloat(TimeScale, DisturbedTimeScale);
        }
    }
}

void NBTriggerArtist::NBOnTriggerExit(Collider& other) {
    if (!IsMainPlayer(other)) {
        return;
    }
    CallScript("OnTriggerExit", &other.GetEntity());
    leaveTime = 0;
    ObjLeaving = true;
}

// Checks the time before adding to it. With frames of 0.04 s after an exit, the checks see 0,
// 0.04, 0.08 and 0.12, so the fourth call restores the material.
void NBTriggerArtist::OnFrame() {
    if (!ObjLeaving) {
        return;
    }
    if (leaveTime > LeaveSeconds) {
        ObjLeaving = false;
        if (_effectMaterial) {
            for (const Ref<Renderer>& renderer : m_renderers) {
                if (renderer) {
                    renderer->SetSharedMaterial(_curMaterial);
                }
            }
        }
    }
    leaveTime += Time::Delta();
}

void NBTriggerArtist::OnDestroyed() {
    // The trigger behaviour may already be gone when the object is torn down.
    if (behaviour) {
        behaviour->RemoveListener(m_listener);
    }
    CallScript("OnDestroy", nullptr);
}

TDynamicElement::TDynamicElement(int type) : BaseElement(type, GameWorld::Get().Scene()) {}

DynamicElementPtr TDynamicElement::Create(int type, std::uint32_t aniID) {
    return Start(DynamicElementPtr(new TDynamicElement(type)), aniID);
}

// A new element starts with id 0, so creating one with 0 makes no effect. On a change, the old
// effect loses the trigger listener and is destroyed before its successor is requested.
void TDynamicElement::SetDisplayid(std::uint32_t value) {
    if (value == m_displayId) {
        return;
    }
    m_displayId = value;
    if (ani) {
        ani->RemoveTriggerListener(TriggerListener);
        ani->Destroy();
    }
    if (value == 0) {
        return;
    }
    const DynamicElementPtr self = std::static_pointer_cast<TDynamicElement>(SharedFrom<BaseElement>(this));
    ani = NBU3dEffect::Create(value, OnEffectLoaded(self, &TDynamicElement::AddLoadHandle));
}

// Works on the effect it is given rather than on `ani`, so it does not depend on the assignment in
// SetDisplayid having happened. Without a trigger listener nothing is attached, and the element
// does not count as loaded.
void TDynamicElement::AddLoadHandle(EffectPtr effect) {
    if (!effect || !TriggerListener) {
        return;
    }
    AttachU3dObject(effect.get());
    effect->AddTriggerListener(TriggerListener);
    TriggerListener->triggerEnterSignal().AddListener({this, &TDynamicElement::NBOnTriggerEnter});
    TriggerListener->triggerStaySignal().AddListener({this, &TDynamicElement::NBOnTriggerStay});
    TriggerListener->triggerExitSignal().AddListener({this, &TDynamicElement::NBOnTriggerExit});
    bLoadOver = true;
}

void TDynamicElement::SetClickListener(EBehaviourType type) {
    if (bLoadOver && ani && ClickListenerObj) {
        ani->AddBehaviourListener(type, ClickListenerObj);
    }
}

void TDynamicElement::Destroy(bool bDestroyAll) {
    if (ani) {
        ani->Destroy();
    }
    BaseElement::Destroy(bDestroyAll);
}

} // namespace Nimbus
