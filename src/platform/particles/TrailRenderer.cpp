/*
 * Remembers the entity's recent positions with their ages and draws them as a ribbon that faces
 * the camera. Advance ages, drops and adds points; Submit joins them from the oldest on and ends
 * at the entity's present position, recorded or not. Width, colour and u all follow from a point's
 * age as a share of the trail's time.
 */
#include "platform/particles/TrailRenderer.h"

#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/particles/EffectsSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"

namespace Nimbus {

void TrailRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("time", &TrailRenderer::time);
    fields.Add("startWidth", &TrailRenderer::startWidth);
    fields.Add("endWidth", &TrailRenderer::endWidth);
    fields.Add("colors", &TrailRenderer::colors);
    fields.Add("minVertexDistance", &TrailRenderer::minVertexDistance);
}

void TrailRenderer::Advance(float seconds) {
    for (Point& point : m_points) {
        point.age += seconds;
    }
    std::erase_if(m_points, [this](const Point& point) { return !(point.age < time); });
    const Vector3 head = GetTransform().Position();
    // Measures from the last recorded point, not the last frame, so slow movement adds up: at 0.04
    // a frame and a minimum of 0.1, the third frame records a point.
    if (m_points.empty() || glm::distance(head, m_points.back().position) > std::max(minVertexDistance, 0.0f)) {
        m_points.push_back({head, 0});
    }
}

Bounds TrailRenderer::WorldBounds() {
    Bounds bounds{GetTransform().Position(), Vector3(0)};
    for (const Point& point : m_points) {
        bounds.Include(point.position);
    }
    // The points are only the ribbon's middle line, so its greater width is added.
    bounds.size += std::max(glm::abs(startWidth), glm::abs(endWidth));
    return bounds;
}

void TrailRenderer::Submit(DrawList& list) {
    const Point head{GetTransform().Position(), 0};
    // The head is an extra point only once it has left the last recorded one. Points at x 0 and
    // 0.1 with the entity at 0.15 make 3.
    const std::size_t count =
        m_points.size() + (!m_points.empty() && m_points.back().position != head.position ? 1 : 0);
    const Bounds bounds = WorldBounds();
    if (count < 2 || !list.IsVisible(bounds)) {
        return;
    }
    const auto pointAt = [&](std::size_t i) { return i < m_points.size() ? m_points[i] : head; };
    const Vector3 sight = list.GetCamera().GetTransform().Forward();
    const auto edgeAt = [&](std::size_t i) {
        const Point point = pointAt(i);
        // Runs from the previous neighbour to the next, so the two quads that meet at a bend share
        // one edge and leave no gap. At either end the point stands in for its missing neighbour.
        const Vector3 along = pointAt(i + 1).position - pointAt(i > 0 ? i - 1 : 0).position;
        const float share = time > 0 ? point.age / time : 0;
        const Vector3 side = Normalized(glm::cross(sight, along)) * (Lerp(startWidth, endWidth, share) * 0.5f);
        const Color color = colors.Evaluate(share);
        return std::pair(Vertex{point.position - side, color, {share, 0}},
                         Vertex{point.position + side, color, {share, 1}});
    };
    m_geometry.Clear();
    auto previous = edgeAt(0);
    for (std::size_t i = 1; i < count; ++i) {
        const auto next = edgeAt(i);
        m_geometry.AddQuad(previous.first, previous.second, next.second, next.first);
        previous = next;
    }
    DrawCall call = NewCall();
    call.geometry = &m_geometry;
    SubmitGeometry(list, call, bounds.center);
}

void TrailRenderer::OnEnabled() {
    Renderer::OnEnabled();
    Engine::Get<EffectsSystem>().trails.Add(*this);
}

void TrailRenderer::OnDisabled() {
    Renderer::OnDisabled();
    Engine::Get<EffectsSystem>().trails.Remove(*this);
    // Otherwise, after being enabled again elsewhere, it would draw a ribbon from the old place to
    // the new one.
    Clear();
}

} // namespace Nimbus
