#pragma once

#include "platform/core/Component.h"
#include "platform/navigation/NavMesh.h"

namespace Nimbus {

enum class PathStatus {
    Complete,
    /// It ends as near to the target as one can get.
    Partial,
    /// The start or the target is not near the mesh; there are no corners.
    Invalid,
};

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    /// The start and the end included.
    std::vector<Vector3> corners;
};

/// Queries of the mesh in use, with the obstacles as they stand now. Main thread only.
namespace Navigation {

inline constexpr int AllAreas = -1;

NavPath FindPath(Vector3 from, Vector3 to, int areaMask = AllAreas);
std::optional<Vector3> NearestPoint(Vector3 position, float radius, int areaMask = AllAreas);

} // namespace Navigation

/// Puts a mesh to use, in world space. Of several live surfaces the one enabled last counts.
class NavSurface final : public Component {
public:
    static void Describe(Fields& fields);

    std::shared_ptr<NavMesh> mesh;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// A box that is carved out of the mesh while it is live. Of its rotation only the yaw counts.
class NavObstacle final : public Component {
public:
    static void Describe(Fields& fields);

    Vector3 center{0};
    Vector3 size{1};

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Walks its entity to a destination, in scaled time. It finds a new way when the mesh changes or somebody else moves
/// the entity, and forgets its destination when disabled. Agents do not avoid each other.
class NavAgent final : public Component {
public:
    static void Describe(Fields& fields);

    float speed = 3.5f;
    float acceleration = 8;
    /// Degrees a second.
    float angularSpeed = 120;
    float stoppingDistance = 0;
    int areaMask = Navigation::AllAreas;
    /// Stands still, but keeps its path.
    bool isStopped = false;

    /// The path is found in the next navigation phase.
    void SetDestination(Vector3 destination);
    Vector3 Destination() const;
    bool IsPathPending() const { return m_pending; }
    /// Along the path: 0 without one, infinite while it is pending.
    float RemainingDistance() const;

private:
    friend class NavWorld;

    void OnEnabled() override;
    void OnDisabled() override;
    void Advance(float seconds, int meshRevision);
    void Plan();
    void Walk(float distance, float seconds);

    std::optional<Vector3> m_destination;
    /// Those still ahead, the next one last.
    std::vector<Vector3> m_corners;
    /// Where this agent last put its entity.
    Vector3 m_position{0};
    float m_currentSpeed = 0;
    int m_meshRevision = 0;
    bool m_pending = false;
};

void RegisterNavigationComponents();

} // namespace Nimbus
