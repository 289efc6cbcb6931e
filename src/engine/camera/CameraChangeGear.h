#pragma once

#include "engine/scene/GearBase.h"

namespace Nimbus {

/// A level's gear that hands the world scene's camera a new framing when the main character walks in. The framing
/// is applied on entering and again on the first stay.
class CameraChangeGear final : public GearBase {
public:
    static void Describe(Fields& fields);

    void NBOnTriggerEnter(Collider* other, Value target) override;
    void NBOnTriggerStay(Collider* other, Value target) override;
    void ChanerCamera();

    float height = 0;
    float distance = 0;
    float yaw = 0;
    float moveTime = 0.25f;
    float rotateTime = 0.25f;
    bool followRotate = false;
    bool followEnable = true;
    Vector3 m_TargetPos{0};
    bool m_LockX = false;
    bool m_LockY = false;
    bool m_LockZ = false;
    float m_LockXCo = 0;
    float m_LockYCo = 0;
    float m_LockZCo = 0;
    bool isTrigger = false;
};

} // namespace Nimbus
