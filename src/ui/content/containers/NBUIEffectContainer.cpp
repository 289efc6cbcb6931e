/*
 * Loads, places and retires the effect of a UI container. `Play` clears the previous effect and
 * calls `Load`, which either creates the new one or sets `m_waitUpdate` for `OnLateFrame` to
 * finish the job. The effect's end comes back through `OnPlayedOver`, while `RemoveEffect` drops
 * it without a callback; `mDeep` carries the depth from one effect to the next.
 */
#include "ui/content/containers/NBUIEffectContainer.h"

#include "platform/core/Fields.h"
#include "resources/loading/NBResourceBase.h"
#include "resources/loading/NBResourceManager.h"
#include "resources/loading/ResourceMgr.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBLuaWindow.h"
#include "ui/framework/windows/NBUIGlobals.h"

namespace Nimbus {

std::shared_ptr<NBUIEffect> NBUIEffect::Create(std::uint32_t id) {
    return Start(std::shared_ptr<NBUIEffect>(new NBUIEffect()), id);
}

void NBUIEffect::RefreshDynObject(std::uint32_t id, MaterialOverrides mats) {
    // The manager has to be in place before the base class refreshes the object.
    SetResMgr(ResourceMgr::m_UIResMgr());
    NBU3dEffect::RefreshDynObject(id, std::move(mats));
}

void NBUIEffectContainer::Describe(Fields& fields) {
    fields.Add("resID", &NBUIEffectContainer::resID);
    fields.Add("isAutoUpdate", &NBUIEffectContainer::isAutoUpdate);
    fields.Add("isDisableDestory", &NBUIEffectContainer::isDisableDestory);
    fields.Add("isScaleWithRoot", &NBUIEffectContainer::isScaleWithRoot);
    fields.Add("layer", &NBUIEffectContainer::layer);
    fields.Add("mDeep", &NBUIEffectContainer::mDeep);
}

void NBUIEffectContainer::Play(std::uint32_t id, Action playOver, OnEffectLoaded func) {
    if (m_effect && id != 0) {
        // On either early return the new callbacks are dropped and the earlier ones stay.
        if (!isAutoUpdate && id == resID && !m_effect->BPlayOver()) {
            return;
        }
        if (m_effect->ID() == id) {
            return;
        }
    }
    // A pending one goes as well, so that a cleared container stays clear.
    RemoveEffect();
    if (id == 0) {
        return;
    }
    resID = id;
    onEffectPlayOver = std::move(playOver);
    loadedFunc = std::move(func);
    Load(false);
}

void NBUIEffectContainer::Load(bool force) {
    if (!force) {
        const auto& resources = NBEngine::resMgr();
        const auto resource = resources ? resources->GetResourceById(resID) : nullptr;
        // Waits once only: the next `OnLateFrame` forces the load, whether or not the resource has
        // arrived.
        if (!resource || !resource->IsDone || !resource->Res()) {
            m_waitUpdate = true;
            return;
        }
    }
    m_effect = NBU3dEffect::Create(resID, loadedFunc);
    if (mDeep != NBU3dEffect::NotSet) {
        m_effect->SetDeep(mDeep);
    }
    m_effect->SetParent(&GetTransform());
    const float rate = isScaleWithRoot && NBUIGlobals::app ? NBUIGlobals::app->ScaleRate() : 1;
    m_effect->SetScale(Vector3(rate));
    m_effect->MoveToLocal(Vector3(0));
    m_effect->SetLocalDirection(Vector3(0));
    m_effect->SetLayer(static_cast<int>(layer));
    // `played` serves only to tell effects apart and is never dereferenced. A shared pointer here
    // would make the effect own itself.
    m_effect->OnEffectPlayOver = [self = Ref<NBUIEffectContainer>(this), played = m_effect.get()] {
        if (self) {
            self->OnPlayedOver(played);
        }
    };
}

void NBUIEffectContainer::OnPlayedOver(const NBU3dEffect* played) {
    // A late end from an effect already replaced must not clear its successor.
    if (played != m_effect.get()) {
        return;
    }
    // Forgotten first: the callback may play the next one.
    m_effect = nullptr;
    m_waitUpdate = false;
    if (onEffectPlayOver) {
        onEffectPlayOver();
    }
}

void NBUIEffectContainer::RemoveEffect() {
    m_waitUpdate = false;
    const EffectPtr removed = std::exchange(m_effect, nullptr);
    if (!removed) {
        return;
    }
    // Saved before the effect goes, so that `Load` can give its successor the same depth.
    mDeep = removed->RenderDeep();
    // Unhooked before the destruction, so a removal is never reported as having played to the end.
    removed->OnEffectPlayOver = nullptr;
    removed->Destroy();
}

void NBUIEffectContainer::SetDeep(int value) {
    mDeep = value;
    if (m_effect) {
        m_effect->SetDeep(value);
    }
}

void NBUIEffectContainer::OnCreated() {
    const Entity* parent = GetEntity().Parent();
    parentComponent = parent ? parent->GetComponentInParent<NBLuaWindow>(Inactive::Include) : nullptr;
}

void NBUIEffectContainer::OnEnabled() {
    if (isAutoUpdate) {
        Play(resID);
    }
}

void NBUIEffectContainer::OnDisabled() {
    if (isDisableDestory && m_effect) {
        RemoveEffect();
    }
}

void NBUIEffectContainer::OnLateFrame() {
    if (m_waitUpdate) {
        m_waitUpdate = false;
        Load(true);
        return;
    }
    const NBLuaWindow* window = parentComponent.Get();
    if (!window || !window->Optimize) {
        return;
    }
    // Either one leaving the UI layer counts as hidden.
    const bool shown = GetEntity().Layer() == ELayer::Layer_UI && window->GetEntity().Layer() == ELayer::Layer_UI;
    if (!shown) {
        if (isDisableDestory && m_effect) {
            RemoveEffect();
        }
    } else if (isAutoUpdate && !m_effect) {
        // Also reached when the effect has ended by itself, so in an optimised window an automatic
        // effect starts again.
        Play(resID);
    }
}

} // namespace Nimbus
