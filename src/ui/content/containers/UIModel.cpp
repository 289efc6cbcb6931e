/*
 * Holds a 3D model for display in the UI, and attaches head widgets that follow a character's
 * skeleton point. `AddHead` records the widget on the character, which is where `RemoveHead` finds
 * it again.
 */
#include "ui/content/containers/UIModel.h"

#include "engine/scene/SceneCharacter.h"
#include "ui/content/tweens/UIFollowTarget.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBComponent.h"
#include "ui/framework/windows/NBUIGlobals.h"

namespace Nimbus {

// Reports true even for a null model, which leaves the current one in place.
bool UIModel::Init(std::shared_ptr<NBU3dModel> go) {
    SetObjectModel(std::move(go));
    return true;
}

void UIModel::SetObjectModel(std::shared_ptr<NBU3dModel> go) {
    if (!go) {
        return;
    }
    m_ObjectModel = std::move(go);
    m_ObjectModel->PlayAnimation(EAnimName::Idle, 1);
    m_ObjectModel->SetLayer(ELayer::Layer_UI_2D);
}

void UIModel::SetPosition(Transform* parent, Vector3 localPos) const {
    if (m_ObjectModel) {
        m_ObjectModel->SetParent(parent);
        m_ObjectModel->MoveToLocal(localPos);
    }
}

void UIModel::SetScale(Vector3 scale) const {
    if (m_ObjectModel) {
        m_ObjectModel->SetScale(scale);
    }
}

// Adds to the present yaw, so repeated calls accumulate.
void UIModel::Turn(float degrees) const {
    if (m_ObjectModel) {
        m_ObjectModel->SetLocalDirection(m_ObjectModel->LocalDirection() + Vector3(0, degrees, 0));
    }
}

namespace HeadFaceManager {

void AddHead(SceneCharacter& character, NBComponent* headUI, Value info, ESkeleton pos) {
    if (!headUI) {
        return;
    }
    // Recorded before the layer is checked, so `RemoveHead` can destroy the widget even if it was
    // never put on a layer.
    character.SetHeadFace(headUI);
    headUI->SetData(std::move(info));
    auto& follow = headUI->GetEntity().GetOrAddComponent<UIFollowTarget>();
    follow.uiCamera = NBUIGlobals::app ? NBUIGlobals::app->uiCamera : nullptr;
    follow.SelfHead = &headUI->GetEntity();
    follow.target = character.GetSkeleton(pos);
    if (NBUIGlobals::app && NBUIGlobals::app->headlayer) {
        NBUIGlobals::app->headlayer->AddChildAt(headUI, 0);
    }
}

void RemoveHead(SceneCharacter& character) {
    DisplayObject* head = character.HeadFace();
    if (!head) {
        return;
    }
    // Taken off the layer before its entity is destroyed, so the layer keeps no dead child.
    if (NBUIGlobals::app && NBUIGlobals::app->headlayer) {
        NBUIGlobals::app->headlayer->RemoveChild(head);
    }
    head->GetEntity().Destroy();
    // Cleared last, so a second call finds no head and returns.
    character.SetHeadFace(nullptr);
}

} // namespace HeadFaceManager

} // namespace Nimbus
