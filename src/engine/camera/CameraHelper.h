#pragma once

#include "platform/core/Color.h"
#include "platform/core/Routine.h"

#include <cstdint>

namespace Nimbus {

class Camera;
class Transform;

/// The screen overlay of any camera, and the battle's camera clips played by id on the world scene's camera.
namespace CameraHelper {

void SetCameraColor(Camera& cameraObj, Color newScreenOverlayColor);
/// With a time of 0 the overlay goes at once; otherwise the screen darkens to opaque black and stays so.
void TweenColorOut(Camera& cameraObj, float time);
void TweenColorTo(Camera& cameraObj, Color newScreenOverlayColor, float time);

/// Replays the clip against `relative`, blending in over `tweenTime`. A missing clip is logged and moves nothing.
Routine PlayCameraAni(std::uint32_t attackCameraID, Transform& relative, bool isXMirror, bool isZMirror,
                      float tweenTime);
/// Plays the clip on the camera rig itself.
Routine PlayCameraAni(std::uint32_t attackCameraID);

} // namespace CameraHelper
} // namespace Nimbus
