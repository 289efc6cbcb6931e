/*
 * Collects the draw calls of one view, splits them into passes and puts these in drawing order.
 * Begin empties the list and derives the culling planes; drawables then test their bounds and add
 * calls, which become one item for each pass that applies; Sort orders the items, which refer to
 * their calls by index. A light's list also takes the planes of the receiving view, so that a
 * caster counts only if its shadow may reach there.
 */
#include "platform/render/DrawList.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Nimbus {

void DrawList::Begin(const Camera& camera, const Matrix4& view, const Matrix4& projection) {
    m_camera = &camera;
    m_view = view;
    m_plainMaterial = &RenderSystem::Get().plainMaterial;
    m_calls.clear();
    m_items.clear();
    m_receivers.reset();
    const Matrix4 rows = glm::transpose(projection * view);
    // A point is inside while -w <= x <= w in clip space, and likewise for y and z. Each bound is
    // a sum or difference of matrix rows. The far plane comes out last, which CastInto relies on.
    for (int axis = 0; axis < 3; ++axis) {
        m_planes[2 * axis] = rows[3] + rows[axis];
        m_planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

void DrawList::SetOwner(int instanceId, int layer) {
    m_owner = instanceId;
    m_layer = layer;
}

void DrawList::CastInto(const DrawList& receivers, float distance, Vector3 reach) {
    const Transform& eye = receivers.GetCamera().GetTransform();
    const Vector3 forward = eye.Forward();
    m_receivers = receivers.m_planes;
    // The far plane is pulled in to where shadows end.
    m_receivers->back() = {-forward, glm::dot(forward, eye.Position()) + distance};
    m_reach = reach;
}

bool DrawList::IsVisible(const Bounds& worldBounds) const {
    const Vector4 center(worldBounds.center, 1);
    const Vector4 swept(worldBounds.center + m_reach, 1);
    const Vector3 extents = worldBounds.Extents();
    const auto inside = [&](const Vector4& plane) {
        // The second term is the box's reach toward the inner side. The planes are not normalised,
        // but that scales both terms alike and leaves the sign.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vector3(plane)), extents) >= 0;
    };
    // The sweep is the hull of the box where it starts and where it ends, which lies wholly outside a plane only
    // when both ends do.
    const auto reached = [&](const Vector4& plane) {
        return std::max(glm::dot(plane, center), glm::dot(plane, swept)) +
                   glm::dot(glm::abs(Vector3(plane)), extents) >=
               0;
    };
    return std::ranges::all_of(m_planes, inside) && (!m_receivers || std::ranges::all_of(*m_receivers, reached));
}

void DrawList::Add(const DrawCall& call, Vector3 center) {
    const Material& material = call.material ? *call.material : *m_plainMaterial;
    const Shader* shader = material.GetShader().get();
    const float depth = (m_view * Vector4(center, 1)).z;
    // A NaN depth would break the strict order that sorting needs.
    if (!shader || (!call.mesh && !call.geometry) || std::isnan(depth)) {
        return;
    }
    const auto index = static_cast<std::uint32_t>(m_calls.size());
    m_calls.emplace_back(call).material = &material;
    const std::vector<ShaderPass>& passes = shader->Definition().passes;
    for (int i = 0; i < std::ssize(passes); ++i) {
        const ShaderPass& pass = passes[i];
        if (pass.detail > shader->MaximumDetail() || (pass.needs && material.GetVector(*pass.needs) == Vector4(0))) {
            continue;
        }
        const int queue = pass.queue == RenderQueue::FromShader ? material.Queue() : pass.queue;
        const bool opaque = queue <= RenderQueue::LastOpaque;
        const bool late = !opaque || call.sortingOrder > 0;
        // Opaque and blended depths run in opposite directions. An opaque call of order 0 is
        // early; one of order 5 waits among the blended items.
        m_items.push_back({late, call.sortingOrder, queue, opaque ? depth : -depth, m_owner, index, i, m_layer});
    }
}

void DrawList::Sort() {
    // The sort is not stable, so owner, call and pass settle equal depths.
    std::ranges::sort(m_items, {}, [](const Item& item) {
        return std::tie(item.late, item.sortingOrder, item.queue, item.depth, item.owner, item.call, item.pass);
    });
}

} // namespace Nimbus
