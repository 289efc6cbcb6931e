#pragma once

#include "base/Vector.h"
#include "platform/core/Component.h"

#include <memory>

namespace Nimbus {

class Camera;
class NBU3dModel;

/// Widens an orthographic camera until the model it shows fits, over the first frames after it starts.
class AutoAdjustCamSize final : public Component {
public:
    /// The size is measured on the frames after these many, and up to the last.
    static constexpr int FirstMeasuredFrame = 1;
    static constexpr int LastMeasuredFrame = 18;

    static void Describe(Fields& fields);

    void camera(Camera* value);
    void model(std::shared_ptr<NBU3dModel> value) { m_Xmodel = std::move(value); }
    void isWhole(bool value) { m_bIsWhole = value; }
    void isCareZ(bool value) { m_bIsCareZ = value; }

    Ref<Camera> m_camera;
    std::shared_ptr<NBU3dModel> m_Xmodel;
    int currentFrame = 0;
    /// Settings kept for layouts; nothing reads them.
    float m_fDistanceTotal = 0;
    std::uint32_t m_uiComFrameCount = 6;
    bool m_bIsWhole = false;
    bool m_bIsCareZ = false;
    /// The largest half height so far: the size never shrinks.
    float m_fHalfHight = 0;

private:
    void OnStarted() override { currentFrame = 0; }
    void OnFrame() override;
    void Fit();
};

} // namespace Nimbus
