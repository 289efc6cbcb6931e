#pragma once

#include "base/Vector.h"
#include "platform/core/Component.h"

namespace Nimbus {

class MeshRenderer;

/// Gives its entity's renderer, and with `isChangeChild` those of all below it, one sorting order.
class SetSortlayer final : public Component {
public:
    static void Describe(Fields& fields);

    void SetDeep(int order);

    int sortingOrder = 0;
    bool isChangeChild = false;

private:
    void OnStarted() override { SetDeep(sortingOrder); }
};

namespace MeshFilterHelper {

/// Makes the renderer's own mesh a fan of five triangles around `initPos`.
void SetFilter(MeshRenderer& meshFilter, Vector3 initPos, Vector3 v_Up, Vector3 v_leftUp, Vector3 v_leftDown,
               Vector3 v_rightDown, Vector3 v_rightUp);

} // namespace MeshFilterHelper
} // namespace Nimbus
