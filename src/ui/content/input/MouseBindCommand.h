#pragma once

#include "engine/objects/Listeners.h"
#include "framework/mvc/NBFacade.h"

#include <vector>

namespace Nimbus {

class Camera;
class Entity;
class NBSceneCamera;
struct Hit;

/// What a pick found: a click component and the world point of its ray hit, or nothing and zero.
struct BehaviourPick {
    NBBehaviour* behaviour = nullptr;
    Vector3 point{0};
};

/// Turns the input hub's pointer events into clicks on scene objects and on the UI's 3D models, a drag of the scene
/// camera, the two-finger pinch and the general click sound. Made by the engine module's command map, and bound
/// when the engine has started. Main thread only.
class MouseBindCommand final : public Command {
public:
    /// Registers the seven hub handlers and listens for the UI model camera; again at each run.
    void GetHandle(ValueSpan arguments) override;

    /// Pixels a press must move to become a scene drag: 1% of the screen's width plus height, fixed at first use.
    float ToDragDis();
    /// Null when its entity is inactive.
    Camera* ModelCamera() const;
    void SetUICamera(Entity* o);

    void OnMouse0Down();
    void OnMouse0Up();
    void OnMouse1Down();
    void OnMouse1Up();
    void OnMouse0Drag();
    void OnMouse0DragOut();
    void OnDoubleTouchDrag();
    /// Hover tracking; no hub event is bound to it.
    void OnMouseMove();
    void OnMouseScroll() {}

    /// The UI elements under the pointer, less those that let it through.
    static std::vector<Hit> GetUIHit();
    /// The scene object under the pointer with the lowest behaviour type, the nearest among equals.
    static BehaviourPick GetXBehaviour();
    /// The nearest UI model under the pointer, seen by that camera, else the model camera, else the UI camera.
    BehaviourPick GetUI3DBehaviour(Camera* camera = nullptr) const;

    Ref<NBBehaviour> m_leftBehaviour;
    Ref<NBBehaviour> m_rightBehaviour;
    Ref<NBBehaviour> m_moveBehaviour;
    Ref<NBBehaviour> m_lastLeftBehaviour;
    bool m_bIsMainCameraRotate = false;
    bool m_bDragBegin = false;
    bool m_bInDrag = false;
    Vector3 m_lastDragPos{0};
    Ref<Camera> modelCamera;
    float toDragDis = 0;
    float preDis = 0;

private:
    static NBSceneCamera* SceneCamera();
    BehaviourPick PickUnderPointer(bool overUI) const;
    /// The left press on the picked object, after a cancel to the current selection.
    void PressLeft(const BehaviourPick& pick);
    /// Up to the picked object, and the click too when it is the pressed one.
    static void Release(int button, const BehaviourPick& pick, const Ref<NBBehaviour>& pressed);
    /// Stops a running scene drag and says so; either way the drag is over.
    void EndDrag();
};

} // namespace Nimbus
