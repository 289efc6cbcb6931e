/*
 * Turns the gear's trigger events into one batch of calls on the world scene's camera. Entering
 * raises isTrigger and a later stay consumes it; both go through ChanerCamera, which reads the
 * gear's fields afresh on each run. Without a scene or a scene camera that call changes nothing,
 * though the flag is still raised or lowered.
 */
#include "engine/camera/CameraChangeGear.h"

#include "engine/camera/NBSceneCamera.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/WorldPorts.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/physics/Collider.h"

namespace Nimbus {
namespace {

bool IsMainPlayer(const Collider* other) {
    return other && other->GetEntity().Layer() == ELayer::Layer_MainPlayer;
}

} // namespace

void CameraChangeGear::Describe(Fields& fields) {
    GearBase::Describe(fields);
    fields.Add("height", &CameraChangeGear::height);
    fields.Add("distance", &CameraChangeGear::distance);
    fields.Add("yaw", &CameraChangeGear::yaw);
    fields.Add("moveTime", &CameraChangeGear::moveTime);
    fields.Add("rotateTime", &CameraChangeGear::rotateTime);
    fields.Add("followRotate", &CameraChangeGear::followRotate);
    fields.Add("followEnable", &CameraChangeGear::followEnable);
    fields.Add("m_TargetPos", &CameraChangeGear::m_TargetPos);
    fields.Add("m_LockX", &CameraChangeGear::m_LockX);
    fields.Add("m_LockY", &CameraChangeGear::m_LockY);
    fields.Add("m_LockZ", &CameraChangeGear::m_LockZ);
    fields.Add("m_LockXCo", &CameraChangeGear::m_LockXCo);
    fields.Add("m_LockYCo", &CameraChangeGear::m_LockYCo);
    fields.Add("m_LockZCo", &CameraChangeGear::m_LockZCo);
    fields.Add("isTrigger", &CameraChangeGear::isTrigger);
}

void CameraChangeGear::NBOnTriggerEnter(Collider* other, Value /*target*/) {
    if (triggleEnable && IsMainPlayer(other)) {
        isTrigger = true;
        ChanerCamera();
    }
}

void CameraChangeGear::NBOnTriggerStay(Collider* other, Value /*target*/) {
    if (triggleEnable && isTrigger && IsMainPlayer(other)) {
        // Cleared so that the repeat happens once per entry; otherwise each further stay event
        // would reframe the camera again.
        isTrigger = false;
        ChanerCamera();
    }
}

void CameraChangeGear::ChanerCamera() {
    GameWorld& world = GameWorld::Get();
    NBScene* scene = world.Scene();
    NBSceneCamera* camera = scene ? scene->sceneCamera.Get() : nullptr;
    if (!camera) {
        return;
    }
    // In the fight scene distance and height share rotateTime with the yaw. With moveTime 0.5 and
    // rotateTime 0.25, a fight uses 0.25 for all three, while elsewhere distance and height take
    // 0.5.
    float lag = rotateTime;
    if (world.MainType() != SceneMainType::FightScene) {
        // The locks and the follow switch are set first, because CameraFollow and CameraLookat may
        // reframe at once and use both as they stand.
        camera->SetLockCoordinate(m_LockX, m_LockY, m_LockZ, m_LockXCo, m_LockYCo, m_LockZCo);
        camera->SetFollowEnable(followEnable);
        if (followEnable) {
            camera->CameraFollow(world.MainCharacter());
        } else {
            camera->CameraLookat(m_TargetPos);
        }
        lag = moveTime;
    }
    camera->CameraDistance(distance, lag);
    camera->CameraHeight(height, lag);
    camera->CameraYaw(yaw, rotateTime);
    camera->CameraFollowRotate(followRotate);
}

} // namespace Nimbus
