#pragma once

#include "platform/navigation/Navigation.h"

namespace Nimbus {

/// The polygons of a `NavMesh` with obstacles cut out, and the queries on them. Private to the navigation library.
class CarvedMesh {
public:
    struct Box {
        Vector3 center;
        Vector3 size;
        float yaw = 0;

        bool operator==(const Box&) const = default;
    };

    explicit CarvedMesh(const NavMesh& source);
    ~CarvedMesh();

    /// Makes these the only obstacles, rebuilding just the tiles concerned. Says whether anything changed.
    bool Carve(const std::vector<Box>& boxes);

    NavPath FindPath(Vector3 from, Vector3 to, int areaMask) const;
    std::optional<Vector3> NearestPoint(Vector3 position, float radius, int areaMask) const;

private:
    struct State;

    std::unique_ptr<State> m_state;
};

} // namespace Nimbus
