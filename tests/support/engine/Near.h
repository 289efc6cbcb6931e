#pragma once

#include "base/Vector.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace Nimbus {

/// Matches a `Vector3` within a thousandth.
MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(arg, Vector3(x, y, z)) < 1e-3f;
}

} // namespace Nimbus
