/*
 * Sets up the UI root when its component is created: layers are switched on or off and named, the
 * root is published in NBUIGlobals, and the base and popup layers are registered with
 * PopupManager. The scale rate follows on start. The rest are helpers for building UI trees and
 * running window effects.
 */
#include "ui/framework/windows/NBApplication.h"

#include "platform/assets/Texture.h"
#include "platform/core/Fields.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Canvas.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

void NBApplication::Describe(Fields& fields) {
    fields.Add("root", &NBApplication::root);
    fields.Add("popuplayer", &NBApplication::popuplayer);
    fields.Add("alertlayer", &NBApplication::alertlayer);
    fields.Add("baselayer", &NBApplication::baselayer);
    fields.Add("headlayer", &NBApplication::headlayer);
    fields.Add("removelayer", &NBApplication::removelayer);
    fields.Add("alwayslayer", &NBApplication::alwayslayer);
    fields.Add("uiCamera", &NBApplication::uiCamera);
    fields.Add("defaultGraphicTexture", &NBApplication::defaultGraphicTexture);
}

// Layers that were not assigned are skipped, though the base and popup layers are passed to
// PopupManager even when null. The head and always layers get a name but keep the active state
// they had.
void NBApplication::Init() {
    for (const Ref<DisplayObjectContainer>& layer : {baselayer, alertlayer, popuplayer}) {
        if (layer) {
            layer->GetEntity().SetActive(true);
        }
    }
    const std::pair<const Ref<DisplayObjectContainer>*, const char*> names[] = {
        {&popuplayer, "popuplayer"}, {&alertlayer, "alertlayer"},   {&alwayslayer, "alwayslayer"},
        {&baselayer, "baselayer"},   {&removelayer, "removelayer"}, {&headlayer, "headlayer"}};
    for (const auto& [layer, name] : names) {
        if (*layer) {
            (*layer)->name = name;
        }
    }
    // An inactive layer keeps whatever is parented under it from showing, whatever its own switch
    // says.
    if (removelayer) {
        removelayer->GetEntity().SetActive(false);
    }
    NBUIGlobals::app = this;
    PopupManager::instance().Register(baselayer.Get(), popuplayer.Get());
}

void NBApplication::CalculateScale() {
    if (!root) {
        return;
    }
    const float scale = root->GetTransform().LocalScale().x;
    const Rect& area = LayoutRect::Of(root->GetTransform()).LocalRect();
    const Canvas* canvas = root->GetComponent<Canvas>();
    // Each of these would divide by zero or lack a reference size; the rate then keeps its earlier
    // value, 1 at first.
    if (scale == 0 || area.height == 0 || !canvas || canvas->referenceResolution.y == 0) {
        return;
    }
    const Vector2 reference = canvas->referenceResolution;
    // On a 4:3 area with a 16:9 reference the ratio is 0.75, so a root scale of 0.5 gives 0.75 /
    // 0.5 = 1.5. On a wider area the ratio is ignored and the rate is 1 / 0.5 = 2.
    const float ratio = (area.width / area.height) / (reference.x / reference.y);
    m_ScaleRate = ratio < 1 ? ratio / scale : 1 / scale;
}

void NBApplication::OnDestroyed() {
    // Another root may have published itself since; its pointer must survive the end of this one.
    if (NBUIGlobals::app == this) {
        NBUIGlobals::app = nullptr;
    }
}

Entity& UITools::addChild(Entity& parent, std::string name) {
    Entity& child = Entity::Create(std::move(name), &parent);
    child.SetLayer(parent.Layer());
    child.GetTransform().SetLocalPosition(Vector3(0));
    child.GetTransform().SetLocalScale(Vector3(1));
    return child;
}

// Without reset the child keeps its own local scale; its position is zeroed either way. Unlike the
// overload that creates a child, this one leaves the render layer alone.
void UITools::addChild(Entity* parent, Entity* child, bool reset) {
    if (!parent || !child) {
        return;
    }
    child->SetParent(parent, KeepPose::Local);
    child->GetTransform().SetLocalPosition(Vector3(0));
    if (reset) {
        child->GetTransform().SetLocalScale(Vector3(1));
    }
}

WindowEffectGroup::WindowEffectGroup(DisplayObject* /*target*/, OperPtr /*createEffect*/, OperPtr /*closeEffect*/,
                                     OperPtr /*showEffect*/, OperPtr /*hideEffect*/) {}

void WindowEffectGroup::create() {
    if (createEffect) {
        createEffect->Execute();
    }
}

void WindowEffectGroup::show() {
    if (showEffect) {
        showEffect->Execute();
    }
}

ZoomPopup::ZoomPopup(DisplayObject* target, Vector3 zoomCentre, float zoomScale, float duration)
    : center(zoomCentre), scale(zoomScale) {
    // With no live target there is no transform to scale, so no tween is made.
    if (!target || target->IsDestroyed()) {
        return;
    }
    tween = Tweens::Scale(target->GetTransform(), Vector3(zoomScale), duration);
    // Paused at once, so that the scaling waits until the operation is executed.
    tween->Pause();
    SetTarget(target);
}

} // namespace Nimbus
