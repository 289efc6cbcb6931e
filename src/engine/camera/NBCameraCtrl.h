#pragma once

#include "base/Vector.h"
#include "platform/core/Component.h"

namespace Nimbus {

/// Tracks a long press of the main button on the scene, outside the UI.
class NBCameraCtrl final : public Component {
public:
    static void Describe(Fields& fields);

    bool IsLongPress() const { return m_isLongPress; }
    /// In pixels: where the long press began, then where the pointer last moved during it.
    Vector2 LastTouchPoint() const { return m_lastTouchPoint; }

    float LongPressIntervate = 0.3f;

private:
    void OnFrame() override;

    bool m_isPress = false;
    double m_touchTime = 0;
    bool m_isLongPress = false;
    Vector2 m_lastTouchPoint{0};
};

} // namespace Nimbus
