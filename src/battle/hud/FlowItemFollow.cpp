#include "battle/hud/FlowItemFollow.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace Vantor {

using namespace Nimbus;

void FlowItemFollow::OnUpdate(bool isVisible) {
    // Placed only while visible and with a camera to place by; otherwise it has not moved and keeps its shift.
    if (!isVisible || !uiCamera) {
        return;
    }
    Transform& transform = GetTransform();
    const Vector3 placed = transform.LocalPosition();
    transform.SetLocalPosition({placed.x + scatter.x, placed.y + scatter.y, placed.z});
}

} // namespace Vantor
