/*
 * Two small components and their registration: one rescales its entity at start to suit the size
 * of the UI root, the other pushes a texture offset into its renderer's material each frame.
 */
#include "ui/content/ui3d/UI3dComponents.h"

#include "platform/core/Fields.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/LayoutRect.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"

#include <algorithm>

namespace Nimbus {

void UI3DAutoAjust::Describe(Fields& fields) {
    fields.Add("OriSize", &UI3DAutoAjust::OriSize);
    fields.Add("follow", &UI3DAutoAjust::follow);
}

void UI3DAutoAjust::OnStarted() {
    const Entity* root = NBUIGlobals::app ? NBUIGlobals::app->root.Get() : nullptr;
    const LayoutRect* rect = root ? root->GetComponent<LayoutRect>() : nullptr;
    if (!rect) {
        return;
    }
    const Vector2 size = rect->LocalRect().Size();
    // For a root of 1920 by 1280 and a layout of 1280 by 640 the ratio is 1.5 by 2. Adapt scales
    // both axes by 2, the larger, and does not go below 1, so it does not shrink. All scales x by
    // 0.75 and leaves y.
    const Vector2 ratio = size / OriSize;
    Vector2 factors = ratio;
    if (follow == FollowType::Adapt) {
        factors = Vector2(std::max({ratio.x, ratio.y, 1.0f}));
    } else if (follow == FollowType::All) {
        factors = {ratio.x / ratio.y, 1};
    }
    Transform& transform = GetTransform();
    const Vector3 scale = transform.LocalScale();
    transform.SetLocalScale({scale.x * factors.x, scale.y * factors.y, scale.z});
    // Records the size now fitted, so a repeated run against the same root gives factors of 1.
    OriSize = size;
}

void SingleUV::Describe(Fields& fields) {
    fields.Add("mainTextureOffset", &SingleUV::mainTextureOffset);
}

void SingleUV::OnStarted() {
    Renderer* renderer = GetEntity().GetComponent<Renderer>();
    const std::shared_ptr<Material> shared = renderer ? renderer->SharedMaterial() : nullptr;
    if (!shared || !shared->GetTexture()) {
        // Without a textured material there is nothing to offset, so the component switches itself
        // off.
        SetEnabled(false);
        return;
    }
    m_renderer = renderer;
}

void SingleUV::OnFrame() {
    if (m_renderer) {
        // Writes to the renderer's own material, so others that use the shared one keep their
        // offset.
        m_renderer->OwnMaterial()->SetTextureOffset(Properties::MainTexture, mainTextureOffset);
    }
}

void RegisterUi3dComponents() {
    ComponentType::Register<UI3DAutoAjust, SingleUV>();
}

} // namespace Nimbus
