/*
 * Moves an agent along a planned path, one `Advance` at a time. `SetDestination` only notes the
 * goal; the next `Advance` has `Plan` find the corners, picks a speed that still allows braking,
 * and has `Walk` move and turn the transform. The corners are stored backwards, with the next one
 * at the back, where it is cheap to remove. `m_position` is where the agent last put itself, which
 * tells it when something else has moved it.
 */
#include "platform/navigation/Navigation.h"

#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavWorld.h"

#include <algorithm>
#include <cmath>

namespace Nimbus {

void NavAgent::Describe(Fields& fields) {
    fields.Add("speed", &NavAgent::speed);
    fields.Add("acceleration", &NavAgent::acceleration);
    fields.Add("angularSpeed", &NavAgent::angularSpeed);
    fields.Add("stoppingDistance", &NavAgent::stoppingDistance);
    fields.Add("areaMask", &NavAgent::areaMask);
}

void NavAgent::SetDestination(Vector3 destination) {
    m_destination = destination;
    m_pending = true;
}

Vector3 NavAgent::Destination() const {
    return m_destination.value_or(GetTransform().Position());
}

float NavAgent::RemainingDistance() const {
    // Keeps a goal that is not planned yet from looking like one already reached.
    if (m_pending) {
        return Unlimited;
    }
    float distance = 0;
    for (std::size_t i = 0; i < m_corners.size(); ++i) {
        // The next corner is measured to the agent and the others to the one before them on the
        // way. With corners {C, B} and the agent at A, that is CB + BA. No corners give 0, whether
        // it has arrived or found no path.
        distance += glm::distance(m_corners[i], i + 1 < m_corners.size() ? m_corners[i + 1] : m_position);
    }
    return distance;
}

void NavAgent::OnEnabled() {
    Engine::Get<NavWorld>().agents.push_back(this);
}

void NavAgent::OnDisabled() {
    NavWorld::Remove(&NavWorld::agents, this);
    m_destination.reset();
    m_corners.clear();
    m_currentSpeed = 0;
    m_pending = false;
    isStopped = false;
}

void NavAgent::Advance(float seconds, int meshRevision) {
    constexpr float Nudge = 0.01f;
    const bool meshChanged = std::exchange(m_meshRevision, meshRevision) != meshRevision;
    const bool displaced = glm::distance(GetTransform().Position(), m_position) > Nudge;
    // Either condition implies a destination, which `Plan` relies on. An agent without corners
    // does not plan again when the mesh changes.
    if (m_pending || (!m_corners.empty() && (meshChanged || displaced))) {
        Plan();
    }
    const float ahead = RemainingDistance() - stoppingDistance;
    if (isStopped || m_corners.empty() || ahead <= 0) {
        m_currentSpeed = 0;
        return;
    }
    // The speed from which it can just stop in the distance left: an acceleration of 8 and 1 to go
    // allow 4. A negative acceleration would make the root NaN.
    const float brakingLimit = std::sqrt(2 * std::max(acceleration, 0.0f) * ahead);
    m_currentSpeed = std::max(std::min({speed, m_currentSpeed + acceleration * seconds, brakingLimit}), 0.0f);
    // A hair further, so that rounding cannot leave it just outside the stopping distance.
    Walk(std::min(m_currentSpeed * seconds, ahead + 1e-4f), seconds);
}

void NavAgent::Plan() {
    m_pending = false;
    m_position = GetTransform().Position();
    const NavPath path = Navigation::FindPath(m_position, *m_destination, areaMask);
    m_corners.assign(path.corners.rbegin(), path.corners.rend());
    if (!m_corners.empty()) {
        // The first corner is the start itself, moved onto the mesh, so the agent is put there
        // rather than sent to it.
        m_position = m_corners.back();
        m_corners.pop_back();
        GetTransform().SetPosition(m_position);
    }
}

void NavAgent::Walk(float distance, float seconds) {
    const Vector3 start = m_position;
    // One step may pass several corners: with 3 to go and the next corner 1 away, 2 are left for
    // the stretch after it.
    while (!m_corners.empty() && glm::distance(m_position, m_corners.back()) <= distance) {
        distance -= glm::distance(m_position, m_corners.back());
        m_position = m_corners.back();
        m_corners.pop_back();
    }
    if (!m_corners.empty()) {
        m_position = MoveTowards(m_position, m_corners.back(), distance);
        // Between two corners the ground may rise and fall.
        m_position.y = Navigation::NearestPoint(m_position, 1, areaMask).value_or(m_position).y;
    }

    Transform& pose = GetTransform();
    pose.SetPosition(m_position);
    const Vector2 heading = Normalized(Vector2(m_position.x - start.x, m_position.z - start.z));
    // A step straight up or down has no heading, so the agent keeps its turn.
    if (heading != Vector2(0)) {
        const float yaw = pose.EulerAngles().y;
        // The second part of `heading` is z, so a yaw of 0 faces +z and one of 90 faces +x.
        const float turn = AngleDifference(yaw, std::atan2(heading.x, heading.y) * RadiansToDegrees);
        pose.SetEulerAngles({0, yaw + Clamp(turn, -angularSpeed * seconds, angularSpeed * seconds), 0});
    }
}

} // namespace Nimbus
