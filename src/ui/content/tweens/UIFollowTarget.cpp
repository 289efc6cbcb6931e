/*
 * After the frame's other updates, the target's world position becomes a viewport point of the
 * game camera, and this entity is put at the same viewport point of the UI camera. The children
 * start hidden and are switched when the visibility changes, and a derived class hears the result
 * last.
 */
#include "ui/content/tweens/UIFollowTarget.h"

#include "helpers/widgets/WidgetHelpers.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/render/Camera.h"

#include <cmath>

namespace Nimbus {

void UIFollowTarget::Describe(Fields& fields) {
    fields.Add("target", &UIFollowTarget::target);
    fields.Add("gameCamera", &UIFollowTarget::gameCamera);
    fields.Add("uiCamera", &UIFollowTarget::uiCamera);
    fields.Add("disableIfInvisible", &UIFollowTarget::disableIfInvisible);
}

void UIFollowTarget::OnCreated() {
    mTrans = GetTransform();
}

void UIFollowTarget::OnStarted() {
    if (!target) {
        EngineLog::Error("Expected to have 'target' set to a valid transform");
        SetEnabled(false);
        return;
    }
    if (!gameCamera) {
        gameCamera = Camera::Main();
    }
    if (!uiCamera) {
        uiCamera = Tools::FindCameraForLayer(GetEntity().Layer());
    }
    SetVisible(false);
}

void UIFollowTarget::OnLateFrame() {
    if (!target || !gameCamera) {
        return;
    }
    const Vector3 point = gameCamera->WorldToViewport(target->Position());
    bool isVisible = false;
    // Behind a perspective camera the point is hidden even with `disableIfInvisible` off; an
    // orthographic camera skips this depth test.
    if (point.z > 0 || gameCamera->orthographic) {
        // The view runs from 0 to 1 with its edges left out: a y of 0.99 shows, a y of 1 hides.
        isVisible = !disableIfInvisible || (point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1);
        if (isVisible != mIsVisible) {
            SetVisible(isVisible);
        }
        if (isVisible) {
            Place(point);
        }
    } else if (mIsVisible) {
        SetVisible(false);
    }
    OnUpdate(isVisible);
}

void UIFollowTarget::Place(Vector3 viewportPoint) {
    if (!uiCamera) {
        return;
    }
    Transform& transform = GetTransform();
    transform.SetPosition(uiCamera->ViewportToWorld(viewportPoint));
    const Vector3 local = transform.LocalPosition();
    // Rounds down to whole local units and drops the depth: (12.7, -3.2, 40) becomes (12, -4, 0).
    transform.SetLocalPosition({std::floor(local.x), std::floor(local.y), 0});
    transform.SetLocalScale(Vector3(1));
}

void UIFollowTarget::SetVisible(bool visible) {
    mIsVisible = visible;
    // Children may be activated into callbacks that change the list.
    const std::vector<Entity*> children = GetEntity().Children();
    for (Entity* child : children) {
        child->SetActive(visible);
    }
}

} // namespace Nimbus
