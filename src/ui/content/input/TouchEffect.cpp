/*
 * Watches for new presses each frame and starts one effect for each, placed in the alert layer.
 * `Play` needs the application, its alert layer and its UI camera, and maps the screen point into
 * the layer before it makes anything, so a failed step leaves no effect behind.
 */
#include "ui/content/input/TouchEffect.h"

#include "engine/effects/NBU3dEffect.h"
#include "engine/objects/NBEngine.h"
#include "framework/core/HardWareManager.h"
#include "platform/core/Fields.h"
#include "platform/core/Input.h"
#include "platform/render/Camera.h"
#include "platform/widgets/LayoutRect.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"

namespace Nimbus {

void TouchEffect::Describe(Fields& fields) {
    fields.Add("point", &TouchEffect::point);
}

void TouchEffect::OnFrame() {
    // The device type picks one source of input, so a press can't count twice.
    if (!HardWareManager::instance().isTouchDevice) {
        if (Input::ButtonWentDown(0)) {
            Play(Input::PointerPosition());
        }
        return;
    }
    // Playing may make entities, but never touches the input.
    for (const Touch& touch : Input::Touches()) {
        // A held or moving finger is passed over; two that land in the same frame give two
        // effects.
        if (touch.phase == TouchPhase::Began) {
            Play(touch.position);
        }
    }
}

void TouchEffect::Play(Vector2 screenPoint) {
    const NBApplication* app = NBUIGlobals::app;
    if (!app || !app->alertlayer || !app->uiCamera) {
        return;
    }
    Transform& layer = app->alertlayer->GetTransform();
    const LayoutRect* rect = layer.GetEntity().GetComponent<LayoutRect>();
    const std::optional<Vector2> local = rect ? rect->ScreenToLocal(screenPoint, *app->uiCamera) : std::nullopt;
    // `point` keeps its earlier value when the mapping fails.
    if (!local) {
        return;
    }
    point = *local;
    const EffectPtr effect = NBU3dEffect::Create(EffectId);
    effect->SetLayer(ELayer::Layer_ModelRTT);
    effect->SetParent(&layer);
    effect->SetScale(Vector3(1));
    // In the layer's own space, hence after the parent is set.
    effect->SetLocalPosition({point.x, point.y, 0});
    effect->SetDeep(RenderDepth);
}

} // namespace Nimbus
