#pragma once

#include "base/Vector.h"
#include "platform/core/Component.h"

namespace Nimbus {

/// Grows an image or a particle effect by how far the screen's aspect ratio is from 2:1, on top of its authored scale.
class NBAdaptImage final : public Component {
public:
    static void Describe(Fields& fields);

    /// What enabling does; the start-up screens call it after building their backgrounds.
    void OnEnable();
    /// 2 / a − 1 below an aspect a of 2, else a / 2 − 1.
    static float GetScaleOffset();
    void OnAdaptImage();
    void OnAdaptPartical();

    Vector3 m_scale{1};
    bool isAuto = false;
    bool isImage = false;
    bool isPartical = false;

private:
    void OnCreated() override;
    void OnEnabled() override { OnEnable(); }
};

} // namespace Nimbus
