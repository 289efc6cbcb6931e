#pragma once

#include "battle/fixed/Fix64Vector3.h"
#include "platform/core/Math.h"

#include <cstdint>

namespace Nimbus {
class NBSceneCamera;
}

namespace Vantor {

class NBFightCharacter;

/// Component by component, as the presentation reads the model.
inline Nimbus::Vector3 ToFloat(const Fix64Vector3& vector) {
    return {vector.X.ToFloat(), vector.Y.ToFloat(), vector.Z.ToFloat()};
}

/// The visible fighter of that id; logs "战斗精灵数据错误" with the id when there is none.
NBFightCharacter* FindOrReport(std::uint32_t id);

/// The current scene's camera, or null.
Nimbus::NBSceneCamera* SceneCamera();

/// The shown battle's mode.
std::uint32_t ShownMode();

} // namespace Vantor
