#pragma once

#include "platform/tween/Tween.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Widget.h"

namespace Nimbus {

/// An on-screen joystick: the stick follows the pointer within a circle, a background chases it and an arrow points
/// its way. The callback hears the direction each frame while dragging, and once more when the stick is let go.
class NBControlView : public Widget, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    using Handler = Delegate<void(float x, float y, bool isFinish)>;

    static void Describe(Fields& fields);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Stop();

    Ref<Entity> joyStick;
    Ref<Entity> joyBg;
    Ref<Entity> rotateBg;
    Vector2 centerPoint{0};
    int radius = 150;
    int radiusBg = 140;
    float flowDis = 65;
    float BG_FLOW_SPEED = 8;
    float MOVE_TIME = 0.5f;
    bool relocateWithAnimation = true;
    Handler onControlHandler;

    Vector2 _dragPoint{0};
    Vector2 _lastPoint{0};
    bool _isDragStart = false;
    bool _isDraging = false;

protected:
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    void Report(bool isFinish);
    Vector2 StickPoint() const;
    std::optional<Vector2> ToLocal(Vector2 screenPoint) const;
    void TurnArrow();
    void FollowWithBackground();

    Ref<Camera> _dragCamera;
    TweenPtr m_return;
    float m_arrowAngle = 0;
};

} // namespace Nimbus
