#pragma once

#include "base/Vector.h"
#include "platform/core/Component.h"

namespace Nimbus {

class Camera;

/// Keeps a UI object over a point of the 3D scene, and hides its children while that point is out of view.
class UIFollowTarget : public Component {
public:
    static void Describe(Fields& fields);

    /// Shows or hides the direct children, not the follower itself.
    void SetVisible(bool visible);

    Ref<Transform> target;
    Ref<Camera> gameCamera;
    Ref<Camera> uiCamera;
    bool disableIfInvisible = true;
    Ref<Transform> mTrans;
    bool mIsVisible = false;
    /// The head display that owns it; its owner sets it.
    Ref<Entity> SelfHead;

protected:
    /// After each placement, whether or not it moved.
    virtual void OnUpdate(bool /*isVisible*/) {}

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnLateFrame() override;
    void Place(Vector3 viewportPoint);
};

} // namespace Nimbus
