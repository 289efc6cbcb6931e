#pragma once

#include "engine/scene/NBScene.h"

namespace Nimbus {

/// Ids in the sample art.
namespace Sample {
inline constexpr std::uint32_t Town = 1001;
inline constexpr std::uint32_t Trainer = 210000;
inline constexpr std::uint32_t Hat = 210001;
inline constexpr std::uint32_t Pack = 210002;
inline constexpr std::uint32_t Staff = 210003;
inline constexpr std::uint32_t Fox = 220001;
inline constexpr std::uint32_t Ram = 230001;
} // namespace Sample

/// Does for a test what the boot does for the scene engine, once the package is filled: components, resources, roots.
void StartSceneEngine();
/// The same, with the sample package; the test needs the target `sandbox_package`.
void StartSampleSceneEngine();

/// An active camera rig under the object root.
NBSceneCamera& AddCameraRig();

/// A part that hangs where the game hangs that type.
PartDataPtr Part(int type, std::uint32_t modelId);

} // namespace Nimbus
