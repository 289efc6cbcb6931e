/*
 * Picks what lies under the pointer at each press, move and release, and turns that into calls on
 * behaviours, camera drags and signals. An element of the UI under the pointer shuts out the scene
 * behind it: the pick then tries the UI's 3D models instead. A press stores its pick, and the
 * release picks again and compares the two to tell a click. A scene drag has two stages, armed by
 * the press in `m_bDragBegin` and running in `m_bInDrag` once the pointer has moved far enough; a
 * running drag turns a release over the scene into no click.
 */
#include "ui/content/input/MouseBindCommand.h"

#include "engine/audio/AudioManager.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/WorldPorts.h"
#include "framework/core/HardWareManager.h"
#include "platform/core/Device.h"
#include "platform/core/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "ui/framework/controls/ClickSound.h"
#include "ui/framework/controls/NBEventHelpers.h"
#include "ui/framework/controls/NBToggle.h"
#include "ui/framework/windows/BaseWindow.h"
#include "ui/framework/windows/CommonUISignal.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"

#include <cmath>

namespace Nimbus {

namespace {

using enum EHWEventType;

/// Default, scene objects, decals, main player and terrain objects.
constexpr std::uint32_t SceneLayers = 0x6601;
// A layer is a bit index, while the ray cast takes a mask, hence the shift.
constexpr std::uint32_t UIModelLayers = 1u << ELayer::Layer_ModelRTT;
constexpr float DragShareOfScreen = 0.01f;

Vector3 PointerPosition3() {
    return {Input::PointerPosition(), 0};
}

// An empty type equals none of the three, so without a scene type no drag is armed.
bool SceneAllowsDrag(std::optional<int> type) {
    return type == SceneMainType::MainScene || type == SceneMainType::WorldMazeScene ||
           type == SceneMainType::MazeScene;
}

bool AnyToggle(const std::vector<Hit>& hits) {
    for (const Hit& hit : hits) {
        if (hit.entity && hit.entity->GetComponent<NBToggle>()) {
            return true;
        }
    }
    return false;
}

NBBehaviour* BehaviourOf(const RayHit& hit) {
    return hit.collider ? hit.collider->GetEntity().GetComponent<NBBehaviour>() : nullptr;
}

} // namespace

void MouseBindCommand::GetHandle(ValueSpan /*arguments*/) {
    HardWareManager& hub = HardWareManager::instance();
    hub.RegEvent(e_HW_MouseDown, 0, {this, &MouseBindCommand::OnMouse0Down});
    hub.RegEvent(e_HW_MouseUp, 0, {this, &MouseBindCommand::OnMouse0Up});
    hub.RegEvent(e_HW_MouseDown, 1, {this, &MouseBindCommand::OnMouse1Down});
    hub.RegEvent(e_HW_MouseUp, 1, {this, &MouseBindCommand::OnMouse1Up});
    hub.RegEvent(e_HW_MouseDrag, 0, {this, &MouseBindCommand::OnMouse0Drag});
    hub.RegEvent(e_HW_MouseDragOut, 0, {this, &MouseBindCommand::OnMouse0DragOut});
    hub.RegEvent(e_HW_DoubleTouch, 0, {this, &MouseBindCommand::OnDoubleTouchDrag});
    CommonUISignal::Instance().SetUIModelCamera().AddListener({this, &MouseBindCommand::SetUICamera});
}

// Zero means not measured yet. A screen of 1920 by 1080 gives (1920 + 1080) * 0.01 = 30 pixels.
float MouseBindCommand::ToDragDis() {
    if (toDragDis == 0) {
        const ScreenInfo screen = Device::Screen();
        toDragDis = static_cast<float>(screen.width + screen.height) * DragShareOfScreen;
    }
    return toDragDis;
}

Camera* MouseBindCommand::ModelCamera() const {
    Camera* camera = modelCamera.Get();
    // An inactive camera counts as none, which lets `GetUI3DBehaviour` go on to the UI camera.
    return camera && !camera->GetEntity().IsActive() ? nullptr : camera;
}

void MouseBindCommand::SetUICamera(Entity* o) {
    modelCamera = o ? o->GetComponent<Camera>() : nullptr;
}

std::vector<Hit> MouseBindCommand::GetUIHit() {
    PointerEvent event;
    event.position = Input::PointerPosition();
    event.pressPosition = event.position;
    std::vector<Hit> hits;
    NBEventSystemExt::RaycastAllCheckThrough(event, hits);
    return hits;
}

BehaviourPick MouseBindCommand::GetXBehaviour() {
    const Camera* camera = Camera::Main();
    if (!camera) {
        return {};
    }
    BehaviourPick best;
    float bestDistance = 0;
    for (const RayHit& hit : Physics::CastAll(camera->ScreenRay(Input::PointerPosition()), Unlimited, SceneLayers)) {
        NBBehaviour* candidate = BehaviourOf(hit);
        if (!candidate) {
            continue;
        }
        // Type goes before distance: type 1 at distance 50 beats type 2 at distance 5, and only
        // equal types compare distances. `bestDistance` isn't read until there is a best, so its
        // initial 0 can't win.
        const bool better = !best.behaviour || candidate->BehaType < best.behaviour->BehaType ||
                            (candidate->BehaType == best.behaviour->BehaType && hit.distance < bestDistance);
        if (better) {
            best = {candidate, hit.point};
            bestDistance = hit.distance;
        }
    }
    return best;
}

BehaviourPick MouseBindCommand::GetUI3DBehaviour(Camera* camera) const {
    if (!camera) {
        camera = ModelCamera();
    }
    if (!camera && NBUIGlobals::app) {
        camera = NBUIGlobals::app->uiCamera.Get();
    }
    if (!camera) {
        return {};
    }
    BehaviourPick nearest;
    float nearestDistance = 0;
    for (const RayHit& hit : Physics::CastAll(camera->ScreenRay(Input::PointerPosition()), Unlimited, UIModelLayers)) {
        NBBehaviour* candidate = BehaviourOf(hit);
        if (!candidate || candidate->BehaType != EBehaviourType::e_BehaviourType_UI3D) {
            continue;
        }
        // The first match is taken whatever its distance; the initial 0 would otherwise keep every
        // hit out.
        if (!nearest.behaviour || hit.distance < nearestDistance) {
            nearest = {candidate, hit.point};
            nearestDistance = hit.distance;
        }
    }
    return nearest;
}

NBSceneCamera* MouseBindCommand::SceneCamera() {
    const NBScene* scene = GameWorld::Get().Scene();
    return scene ? scene->sceneCamera.Get() : nullptr;
}

BehaviourPick MouseBindCommand::PickUnderPointer(bool overUI) const {
    return overUI ? GetUI3DBehaviour() : GetXBehaviour();
}

void MouseBindCommand::PressLeft(const BehaviourPick& pick) {
    // Stored even when null, so that a press on nothing can't leave an older object to be clicked
    // by the release. The current selection isn't cancelled in that case.
    m_leftBehaviour = pick.behaviour;
    if (!pick.behaviour) {
        return;
    }
    const Ref<NBBehaviour> picked = pick.behaviour;
    // The cancel may destroy either object.
    if (NBBehaviour* last = m_lastLeftBehaviour.Get()) {
        last->OnCancelSelect();
    }
    if (picked) {
        picked->WeOnMouseDown(0, pick.point);
        m_lastLeftBehaviour = picked;
    }
}

// The button-up goes to whatever is under the pointer now, pressed or not. An object pressed and
// then left before the release gets no call from here.
void MouseBindCommand::Release(int button, const BehaviourPick& pick, const Ref<NBBehaviour>& pressed) {
    const Ref<NBBehaviour> picked = pick.behaviour;
    if (!picked) {
        return;
    }
    picked->WeOnMouseUp(button);
    // `picked` is tested again because the call above may have destroyed it; two emptied
    // references would compare equal and lead to a call on null.
    if (picked && picked == pressed) {
        picked->WeOnMouseUpAsButton(button, pick.point);
    }
}

// Both flags fall before the camera and the listeners are called, so a listener that ends the drag
// again finds none running and sends no second signal. A press that never became a drag is dropped
// silently.
void MouseBindCommand::EndDrag() {
    const bool wasDragging = m_bInDrag;
    m_bDragBegin = false;
    m_bInDrag = false;
    if (!wasDragging) {
        return;
    }
    if (NBSceneCamera* camera = SceneCamera()) {
        camera->StopSceneDrag();
    }
    CommonUISignal::Instance().MouseDrag().Dispatch(false);
}

void MouseBindCommand::OnMouse0Down() {
    m_leftBehaviour = nullptr;
    const std::vector<Hit> hits = GetUIHit();
    if (!hits.empty()) {
        PressLeft(GetUI3DBehaviour());
        // Over the UI the general click is played only when its flag is on, nothing is selected
        // and no toggle is among the hits.
        if (!AudioManager::IsGeneralClickPlay || Events::Selected() || AnyToggle(hits)) {
            return;
        }
        ClickSound::Play(ClickSound::Click);
        return;
    }
    PressLeft(GetXBehaviour());
    if (SceneAllowsDrag(GameWorld::Get().MainType())) {
        // This only arms the drag. The press point is kept as the origin from which `OnMouse0Drag`
        // measures the distance.
        m_bDragBegin = true;
        m_lastDragPos = PointerPosition3();
    }
    if (AudioManager::IsGeneralClickPlay) {
        ClickSound::Play(ClickSound::Click);
    }
}

void MouseBindCommand::OnMouse0Up() {
    const bool overUI = !GetUIHit().empty();
    // A release over the UI ends a drag too: a mouse sends no drag-out that would.
    if (overUI || !m_bInDrag) {
        Release(0, PickUnderPointer(overUI), m_leftBehaviour);
    }
    EndDrag();
    // Cleared last, since `Release` compares the new pick with it.
    m_leftBehaviour = nullptr;
}

void MouseBindCommand::OnMouse0Drag() {
    // Over the UI the drag pauses without ending. `m_lastDragPos` stays where it was, so the next
    // step over the scene covers the whole gap.
    if (!m_bDragBegin || !GetUIHit().empty()) {
        return;
    }
    const Vector3 pointer = PointerPosition3();
    NBSceneCamera* camera = SceneCamera();
    if (m_bInDrag) {
        CommonUISignal::Instance().MouseDrag().Dispatch(true);
        // In this scene type the listeners get the signal, but the camera isn't moved.
        if (GameWorld::Get().MainType() == SceneMainType::MazeScene) {
            return;
        }
        // A listener of "MouseDrag" may have ended the scene.
        if ((camera = SceneCamera())) {
            camera->PlayWithSceneDrag(pointer.x - m_lastDragPos.x, pointer.y - m_lastDragPos.y);
        }
    } else {
        // The distance is the sum of both axes: 20 across and 15 up make 35, which passes a
        // threshold of 30. The event that passes it only starts the drag; the camera first moves
        // at the next one.
        const float moved = std::abs(pointer.x - m_lastDragPos.x) + std::abs(pointer.y - m_lastDragPos.y);
        if (!camera || !camera->GetSceneDragEnabled() || !(moved > ToDragDis())) {
            return;
        }
        m_bInDrag = true;
    }
    // Moved on at the start and after each camera step, so the camera gets the change since the
    // last one. Below the threshold the return above keeps the press point, and slow movement
    // still adds up.
    m_lastDragPos = pointer;
}

void MouseBindCommand::OnMouse0DragOut() {
    EndDrag();
}

void MouseBindCommand::OnDoubleTouchDrag() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() < 2) {
        return;
    }
    const Touch first = touches[0];
    const Touch second = touches[1];
    const float distance = glm::distance(first.position, second.position);
    // Both fingers must have moved. The pinch then takes over from a one-finger drag, even over
    // the UI, where no step is sent.
    if (first.phase == TouchPhase::Moved && second.phase == TouchPhase::Moved) {
        m_bDragBegin = false;
        m_bInDrag = false;
        if (GetUIHit().empty()) {
            // Positive when the fingers close: from 300 to 280 apart gives 20. Spreading them
            // gives a negative step.
            const float step = preDis - distance;
            CommonUISignal::Instance().DoubleTouchDrag().Dispatch(step);
            EngineLog::Error("moveDis =={0}", step);
        }
    }
    // Kept up to date when only one finger moved or the UI was hit, so that the next step doesn't
    // include that change.
    preDis = distance;
}

void MouseBindCommand::OnMouse1Down() {
    const bool overUI = !GetUIHit().empty();
    // Only a press on the scene starts the rotation and hides the cursor; the UI needs it visible.
    if (!overUI) {
        m_bIsMainCameraRotate = true;
        Input::SetCursorVisible(false);
    }
    const BehaviourPick pick = PickUnderPointer(overUI);
    m_rightBehaviour = pick.behaviour;
    if (m_rightBehaviour) {
        m_rightBehaviour->WeOnMouseDown(1, pick.point);
    }
}

void MouseBindCommand::OnMouse1Up() {
    // Goes by the flag and not by what is under the pointer now, so a press on the scene that is
    // released over the UI still brings the cursor back.
    if (m_bIsMainCameraRotate) {
        m_bIsMainCameraRotate = false;
        Input::SetCursorVisible(true);
    }
    Release(1, PickUnderPointer(!GetUIHit().empty()), m_rightBehaviour);
    m_rightBehaviour = nullptr;
}

void MouseBindCommand::OnMouseMove() {
    const BehaviourPick pick = PickUnderPointer(!GetUIHit().empty());
    const Ref<NBBehaviour> picked = pick.behaviour;
    m_leftBehaviour = picked;
    if (m_moveBehaviour == picked) {
        return;
    }
    const Ref<NBBehaviour> previous = m_moveBehaviour;
    // Stored before the exit and enter calls, so a handler that reads it sees the new object.
    // `picked` is a reference because the exit may destroy that object.
    m_moveBehaviour = picked;
    if (previous) {
        previous->WeOnMouseExit();
    }
    if (picked) {
        picked->WeOnMouseEnter();
    }
}

} // namespace Nimbus
