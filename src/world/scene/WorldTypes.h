#pragma once

#include <cstdint>

#include "engine/scene/WorldPorts.h"

namespace Nimbus {

/// The kinds of the world scene that the engine does not name itself.
namespace SceneMainType {
inline constexpr int None = 0;
inline constexpr int CharScene = 2;
inline constexpr int RiskScene = 4;

/// Risk and world-maze scenes have an exploration board and fog.
constexpr bool IsExploration(int type) {
    return type == RiskScene || type == WorldMazeScene;
}
} // namespace SceneMainType

/// The first ids of elements that the client numbers itself.
namespace SCENE_ELEMENT_DYMICID {
inline constexpr std::uint32_t TRANSPORT = 0;
inline constexpr std::uint32_t WEATHER_OBJ = 1000;
inline constexpr std::uint32_t STATIC_ELEMENT = 2000;
} // namespace SCENE_ELEMENT_DYMICID

/// Object tags.
namespace ETags {
inline constexpr char Tag_Road[] = "Road";
inline constexpr char Tag_Block[] = "Block";
inline constexpr char Tag_DarkMine[] = "DarkMine";
inline constexpr char Tag_Terrain[] = "Terrain";
} // namespace ETags

/// The names of a level's objects that the world looks for.
namespace NBSceneConst {
inline constexpr char CJRes[] = "CJ";
inline constexpr char CJBone[] = "CJBones";
inline constexpr char Trap[] = "Trap";
inline constexpr char Colliders[] = "Colliders";
} // namespace NBSceneConst

} // namespace Nimbus
