/*
 * Keeps post-processing on one camera at a time and shows the volume that suits it. Items report
 * to the manager as they are enabled and disabled; the manager lists them in order of enabling,
 * and the newest becomes current. When the current one goes, the newest remaining item takes over.
 * Changes end in Apply, which sets both volumes and the item's layer, subject to one global
 * switch.
 */
#include "engine/look/PostProcessLayerManager.h"

#include "engine/scene/WorldPorts.h"
#include "framework/util/engine/ObjectHelpers.h"
#include "platform/assets/Template.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/render/PostProcess.h"
#include "resources/loading/ResourceMgr.h"

#include <algorithm>

namespace Nimbus {
namespace {

constexpr std::uint32_t VolumeHolderId = 10002;

} // namespace

void PostProcessLayerItem::Describe(Fields& fields) {
    fields.Add("m_enableWhenActive", &PostProcessLayerItem::m_enableWhenActive);
    fields.Add("m_isMainScene", &PostProcessLayerItem::m_isMainScene);
}

void PostProcessLayerItem::SetItemEnabled(bool isEnabled) {
    if (m_postProcessLayer) {
        m_postProcessLayer->SetEnabled(isEnabled);
    }
}

void PostProcessLayerItem::OnEnabled() {
    // The lookup happens once, and before the manager is told, because Apply ends by switching
    // this layer.
    if (!m_isInit) {
        m_isInit = true;
        m_camera = GetEntity().GetComponent<Camera>();
        m_postProcessLayer = GetEntity().GetComponent<PostProcessLayer>();
    }
    if (m_enableWhenActive) {
        PostProcessLayerManager::Instance().SetItemEnable(this, true);
    }
}

void PostProcessLayerItem::OnDisabled() {
    PostProcessLayerManager::Instance().SetItemEnable(this, false);
}

void PostProcessLayerManager::Init() {
    const ResourceManagerPtr& manager = ResourceMgr::m_UIResMgr();
    const ResourcePtr resource = manager ? manager->GetResourceById(VolumeHolderId) : nullptr;
    const auto holder = resource ? std::dynamic_pointer_cast<Template>(resource->Res()) : nullptr;
    // Without the loaded holder the volume references stay empty, and Apply then switches layers
    // only.
    if (!holder) {
        return;
    }
    Transform* app = UiRoots::Get().App();
    m_postGO = XUtil::Instantiate(&holder->Root(), app ? &app->GetEntity() : nullptr);
    m_mainSceneVolumeGO = m_postGO->FindChild("Mainscene");
    m_uiVolumeGO = m_postGO->FindChild("UI");
}

void PostProcessLayerManager::Apply(PostProcessLayerItem* item, bool enabled) {
    if (!item) {
        return;
    }
    if (m_mainSceneVolumeGO) {
        // This test and the next are opposites, so one volume is on and the other off. Enabling a
        // main-scene item shows the main scene's volume and disabling it shows the UI's; a UI item
        // does the reverse.
        m_mainSceneVolumeGO->SetActive(item->IsMainScene() == enabled);
    }
    if (m_uiVolumeGO) {
        m_uiVolumeGO->SetActive(item->IsMainScene() != enabled);
    }
    item->SetItemEnabled(enabled && m_enabled);
}

bool PostProcessLayerManager::IsListed(const PostProcessLayerItem* item) const {
    return std::ranges::any_of(m_enabledList, [item](const PostProcessItemRef& entry) { return entry.Get() == item; });
}

void PostProcessLayerManager::SetItemEnable(PostProcessLayerItem* item, bool enabled) {
    // Enabling a listed item again does not make it the newest, and disabling one that was never
    // enabled leaves the volumes alone.
    if (!item || IsListed(item) == enabled) {
        return;
    }
    if (enabled) {
        // The old item goes first, since both calls write the volumes and the last one counts. It
        // stays listed: with A and then B enabled, disabling B brings A back.
        Apply(m_curItem.Get(), false);
        Apply(item, true);
        m_enabledList.emplace_back(item);
        m_curItem = item;
        return;
    }
    Apply(item, false);
    std::erase_if(m_enabledList, [item](const PostProcessItemRef& entry) { return entry.Get() == item; });
    if (m_curItem.Get() == item || !m_curItem) {
        ChooseCurrent();
    } else {
        // The volumes must match the current item, not the one that went.
        Apply(m_curItem.Get(), true);
    }
}

void PostProcessLayerManager::ChooseCurrent() {
    m_curItem = nullptr;
    while (!m_enabledList.empty()) {
        const PostProcessItemRef last = m_enabledList.back();
        if (last) {
            m_curItem = last;
            Apply(last.Get(), true);
            return;
        }
        m_enabledList.pop_back();
    }
}

void PostProcessLayerManager::SetItemEnableByCamera(Camera* camera, bool enabled) {
    if (camera) {
        SetItemEnable(camera->GetEntity().GetComponent<PostProcessLayerItem>(), enabled);
    }
}

void PostProcessLayerManager::SetPostProcessEnable(bool enabled) {
    // Must be set before Apply runs, which reads it to decide whether a layer may be on.
    m_enabled = enabled;
    if (enabled) {
        Apply(m_curItem.Get(), true);
        return;
    }
    const std::vector<PostProcessItemRef> items = m_enabledList;
    for (const PostProcessItemRef& item : items) {
        Apply(item.Get(), false);
    }
}

} // namespace Nimbus
