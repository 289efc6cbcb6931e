/*
 * Gives the whole program one resource manager per kind, each held by an engine system of its own
 * type. Texture look-ups try the UI's manager before the language's. The uses of a texture are
 * counted on the resource itself: `UnLoadNoReference` takes one off and unloads the assets at the
 * last, while the code that shows the texture adds them.
 */
#include "resources/loading/ResourceMgr.h"

#include "base/Numbers.h"
#include "config/ServiceInfo.h"
#include "platform/assets/Texture.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"

#include <array>

namespace Nimbus::ResourceMgr {

namespace {

enum class Kind { Animation, Audio, General, Scene, UI, Language };

/// About as many resources as each kind lists.
constexpr int Capacity(Kind kind) {
    // In the order of `Kind`, so `General`, at place 2, gets 400. A new kind needs a number here
    // too, or `at` throws.
    constexpr std::array<int, 6> capacities{10, 80, 400, 40, 400, 10};
    return capacities.at(static_cast<std::size_t>(kind));
}

// The kind is part of the type, which gives `Engine::Get` six separate systems to tell apart.
template <Kind kind>
struct Managed final : System {
    ResourceManagerPtr manager = std::make_shared<NBResourceManager>(Capacity(kind), true);
};

// An id that both managers know resolves to the UI's resource.
ResourcePtr InUiOrLanguage(std::uint32_t id) {
    const ResourcePtr resource = m_UIResMgr()->GetResourceById(id);
    return resource ? resource : m_LanResMgr()->GetResourceById(id);
}

ResourcePtr Reported(ResourcePtr resource, std::uint32_t id) {
    if (!resource) {
        EngineLog::Error("ResourceTexture中未找到配置为{0}", id);
    }
    return resource;
}

} // namespace

const ResourceManagerPtr& m_AnimationMgr() {
    return Engine::Get<Managed<Kind::Animation>>().manager;
}

const ResourceManagerPtr& m_AudioMgr() {
    return Engine::Get<Managed<Kind::Audio>>().manager;
}

const ResourceManagerPtr& m_ResMgr() {
    return Engine::Get<Managed<Kind::General>>().manager;
}

const ResourceManagerPtr& m_SceneMgr() {
    return Engine::Get<Managed<Kind::Scene>>().manager;
}

const ResourceManagerPtr& m_UIResMgr() {
    return Engine::Get<Managed<Kind::UI>>().manager;
}

const ResourceManagerPtr& m_LanResMgr() {
    return Engine::Get<Managed<Kind::Language>>().manager;
}

std::uint32_t ChangeToRealID(std::uint32_t resType, std::uint32_t resID) {
    // Type 3 and number 42 give "3" and "0000042", hence 30000042. Numbers up to 9999999 fill
    // exactly seven places, which keeps the types apart. Type 429 with 4967295 is the largest id
    // that fits; type 430 throws with any number.
    const auto id = ParseNumber<std::uint32_t>(Format("{0}{1:0000000}", resType, resID));
    if (!id) {
        throw std::invalid_argument(Format("type {0} and number {1} make no 32-bit resource id", resType, resID));
    }
    return *id;
}

void LoadTexture(std::uint32_t resID, Delegate<void(std::shared_ptr<Texture>)> ResLoadEvent) {
    NBResourceManager::Load(Reported(m_UIResMgr()->GetResourceById(resID), resID), true,
                            [ResLoadEvent](AssetPtr asset) {
                                // A null asset brings no call, while an asset of another type
                                // brings a call with null.
                                if (asset) {
                                    ResLoadEvent(std::dynamic_pointer_cast<Texture>(asset));
                                }
                            });
}

ResourcePtr FindTexture(std::uint32_t resID) {
    return Reported(InUiOrLanguage(resID), resID);
}

void UnLoadNoReference(std::uint32_t idResource) {
    const ResourcePtr resource = InUiOrLanguage(idResource);
    if (!resource) {
        EngineLog::Error("ResourceTexture中未找到Old配置为{0}", idResource);
    } else if (resource->referenceCount > 0 && --resource->referenceCount == 0) {
        resource->UnloadAssets();
    }
}

std::string mLanguage() {
    return ServiceInfo::Language();
}

void InitLanguageByInspector() {
    // Only the first call clears the list, so entries made after it survive further calls. Setting
    // the flag back to false makes the next call clear again.
    if (!std::exchange(mInitLanguageByInspector, true)) {
        mLanguageListByInspector.clear();
    }
}

} // namespace Nimbus::ResourceMgr
