/*
 * Writes one sorting order to renderers, and builds a six-point mesh from a centre and its
 * corners.
 */
#include "engine/look/SetSortlayer.h"

#include "platform/assets/Mesh.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/render/MeshRenderer.h"

namespace Nimbus {

void SetSortlayer::Describe(Fields& fields) {
    fields.Add("sortingOrder", &SetSortlayer::sortingOrder);
    fields.Add("isChangeChild", &SetSortlayer::isChangeChild);
}

void SetSortlayer::SetDeep(int order) {
    sortingOrder = order;
    const std::vector<Entity*> entities = isChangeChild ? GetEntity().Subtree() : std::vector<Entity*>{&GetEntity()};
    for (const Entity* entity : entities) {
        // Entities without a renderer are passed over, so plain grouping nodes may sit in the
        // subtree.
        if (Renderer* renderer = entity->GetComponent<Renderer>()) {
            renderer->sortingOrder = sortingOrder;
        }
    }
}

void MeshFilterHelper::SetFilter(MeshRenderer& meshFilter, Vector3 initPos, Vector3 v_Up, Vector3 v_leftUp,
                                 Vector3 v_leftDown, Vector3 v_rightDown, Vector3 v_rightUp) {
    MeshData data;
    data.positions = {initPos, v_Up, v_leftUp, v_leftDown, v_rightDown, v_rightUp};
    // Point 0 is the centre and 1 to 5 the rim, in the order of `positions`. The first triangle is
    // 0, 1, 2, and the last, 0, 5, 1, closes the fan.
    data.submeshes = {{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 1}};
    meshFilter.OwnMesh()->SetData(std::move(data));
}

} // namespace Nimbus
