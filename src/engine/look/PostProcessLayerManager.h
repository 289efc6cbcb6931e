#pragma once

#include "framework/singleton/Singleton.h"
#include "platform/core/Component.h"

#include <vector>

namespace Nimbus {

class Camera;
class PostProcessLayer;

/// Marks a camera that may render post-processing. Of all such cameras only the one enabled last does.
class PostProcessLayerItem final : public Component {
public:
    static void Describe(Fields& fields);

    bool EnableWhenActive() const { return m_enableWhenActive; }
    bool IsMainScene() const { return m_isMainScene; }
    /// Switches the post-processing layer on the same entity.
    void SetItemEnabled(bool isEnabled);

    bool m_enableWhenActive = false;
    bool m_isMainScene = true;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool m_isInit = false;
    Ref<Camera> m_camera;
    Ref<PostProcessLayer> m_postProcessLayer;
};

using PostProcessItemRef = Ref<PostProcessLayerItem>;

/// Decides which camera renders post-processing, and shows the volume, main scene or UI, that matches it.
class PostProcessLayerManager final : public NBSingleton<PostProcessLayerManager> {
public:
    static PostProcessLayerManager& Instance() { return instance(); }

    /// Copies the volume holder of UI resource 10002 under the UI application object, once it has loaded.
    void Init();
    void SetItemEnable(PostProcessLayerItem* item, bool enabled);
    void SetItemEnableByCamera(Camera* camera, bool enabled);
    /// Forbidding keeps the current item, so that allowing again brings it back.
    void SetPostProcessEnable(bool enabled);

    PostProcessLayerItem* CurrentItem() const { return m_curItem.Get(); }
    Entity* MainSceneVolume() const { return m_mainSceneVolumeGO.Get(); }
    Entity* UiVolume() const { return m_uiVolumeGO.Get(); }

private:
    void Apply(PostProcessLayerItem* item, bool enabled);
    bool IsListed(const PostProcessLayerItem* item) const;
    /// The newest listed item that still exists becomes current; the gone ones leave the list.
    void ChooseCurrent();

    Ref<Entity> m_postGO;
    Ref<Entity> m_mainSceneVolumeGO;
    Ref<Entity> m_uiVolumeGO;
    bool m_enabled = true;
    PostProcessItemRef m_curItem;
    std::vector<PostProcessItemRef> m_enabledList;
};

} // namespace Nimbus
