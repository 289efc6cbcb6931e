/*
 * Gives a scene object its life on stage and tells listeners about each step through named
 * signals. It is built inactive, shown by `AddToStage`, parked by `Remove` and stripped of its
 * listeners and data by `Destroy`. Methods that dispatch a head or stage signal hold a shared
 * pointer to the element, so a listener may let go of it meanwhile.
 */
#include "engine/scene/BaseElement.h"

#include "engine/scene/NBScene.h"
#include "framework/mvc/DisplayObject.h"

namespace Nimbus {

BaseElement::BaseElement(int type, Nimbus::NBScene* scene, std::optional<std::string> name)
    : NBU3dObject(std::move(name)),
      ClickListenerObj(std::make_shared<BehaviourListener>(*this)),
      TriggerListener(std::make_shared<Nimbus::TriggerListener>(*this)),
      m_type(type),
      m_nbScene(scene) {
    // Made now, so that nobody takes these names for signals of another kind.
    Appear();
    DisAppear();
    visibleBodySignal();
    visibleHeadSignal();
    visibleHeadSceneSignal();
    SetParent(NBEngine::objRoot());
    NBU3dObject::SetVisible(false);
}

void BaseElement::SetHeadFace(DisplayObject* headFace) {
    m_headFace = headFace;
    RefreshHead();
}

// The new value is stored before the dispatch, and repeating the present one sends nothing.
void BaseElement::SetVisibleBody(bool visible) {
    if (std::exchange(m_visibleBody, visible) != visible) {
        visibleBodySignal().Dispatch(visible);
    }
}

void BaseElement::SetVisibleHeadScene(bool visible) {
    SwitchHead(HeadHiddenForScene, visible, visibleHeadSceneSignal());
}

void BaseElement::SetVisibleHead(bool visible) {
    SwitchHead(HeadHidden, visible, visibleHeadSignal());
}

// Each switch owns one bit, so neither undoes the other. With both off the flags are 3; turning
// `HeadHidden` off leaves 2, and the plate stays hidden. The signal goes out even when nothing
// changed.
void BaseElement::SwitchHead(HeadFlag flag, bool visible, Signal<bool>& signal) {
    const ElementPtr self = SharedFrom(this);
    m_visibleHeadFlag = visible ? m_visibleHeadFlag & ~flag : m_visibleHeadFlag | flag;
    signal.Dispatch(visible);
    RefreshHead();
}

void BaseElement::RefreshHead() {
    if (m_headFace) {
        m_headFace->SetActive(VisibleHead() && VisibleHeadScene());
    }
}

void BaseElement::AddToStage() {
    const ElementPtr self = SharedFrom(this);
    SetVisible(true);
    Appear().Dispatch(self);
}

void BaseElement::Remove() {
    const ElementPtr self = SharedFrom(this);
    if (IsExist()) {
        SetParent(NBEngine::tempRoot());
    }
    DisAppear().Dispatch(self);
}

void BaseElement::Destroy(bool bDestroyAll) {
    // The data may be the last owner of this element.
    const auto self = weak_from_this().lock();
    NBU3dObject::Destroy(bDestroyAll);
    ClickListenerObj = nullptr;
    TriggerListener = nullptr;
    m_data = {};
}

} // namespace Nimbus
