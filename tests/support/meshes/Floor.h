#pragma once

#include "platform/assets/Mesh.h"

namespace Nimbus {

/// A square about the origin that faces up.
inline std::shared_ptr<Mesh> FloorMesh(float side) {
    const float half = side / 2;
    return std::make_shared<Mesh>(
        MeshData{.positions = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}},
                 .submeshes = {{0, 1, 2, 0, 2, 3}}});
}

} // namespace Nimbus
