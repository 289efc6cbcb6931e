#pragma once

#include "battle/fixed/Fix64Vector3.h"
#include "platform/core/Math.h"

#include <cstdint>

namespace Nimbus {
class NBSceneCamera;
}

namespace Vantor {

class CharacterInfo;
class NBFightCharacter;

/// Damage numbers, hurt sounds and their preloads need a better effects quality than this.
constexpr int DetailedEffects = 2;

/// Component by component, as the presentation reads the model.
inline Nimbus::Vector3 ToFloat(const Fix64Vector3& vector) {
    return {vector.X.ToFloat(), vector.Y.ToFloat(), vector.Z.ToFloat()};
}

/// The visible fighter of that id; logs "战斗精灵数据错误" with the id when there is none.
NBFightCharacter* FindOrReport(std::uint32_t id);

/// The current scene's camera, or null.
Nimbus::NBSceneCamera* SceneCamera();

/// An area boss or a multi-wave boss, which makes an entrance.
bool IsBossForEntrance(const CharacterInfo& fighter);

/// The shown battle's mode.
std::uint32_t ShownMode();

} // namespace Vantor
