/*
 * Switches what the cameras show without moving them: which one draws the characters, whether the
 * blur effect runs, whether the dark sheet is visible, and whether a camera found by name is
 * enabled. The calls are independent of one another, and a missing camera or component makes them
 * do nothing. SetCameraBlack is the one that keeps state between calls, namely the renderer it
 * found and the running fade.
 */
#include "engine/camera/NBSceneCamera.h"
#include "engine/objects/NBEngine.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"

namespace Nimbus {
namespace {

const PropertyId TintColor("_TintColor");
constexpr float BlackGrey = 0.4245283f;
constexpr float BlackAlpha = 0.3490196f;
constexpr float BlackFadeTime = 0.2f;
constexpr int CharacterLayers = (1 << ELayer::Layer_GameObject) | (1 << ELayer::Layer_MainPlayer);

Color BlackTint(float alpha) {
    return {BlackGrey, BlackGrey, BlackGrey, alpha};
}

} // namespace

void NBSceneCamera::SetFightCameraLayer(bool isGoToMainC) {
    // Characters move from one camera to the other, so just one of the pair draws them. Other
    // layers in both masks are untouched, and either camera may be absent.
    Camera* gaining = isGoToMainC ? main.Get() : preCamera.Get();
    Camera* losing = isGoToMainC ? preCamera.Get() : main.Get();
    if (gaining) {
        gaining->cullingMask |= CharacterLayers;
    }
    if (losing) {
        losing->cullingMask &= ~CharacterLayers;
    }
}

void NBSceneCamera::SetBlur(bool value) {
    // By name, since the image effects live above the camera.
    if (!main) {
        return;
    }
    if (Component* effect = main->GetEntity().GetComponent("PostEffectBase")) {
        effect->SetEnabled(value);
    }
}

void NBSceneCamera::SetCameraBlack(bool state) {
    if (!m_CameraBlack) {
        return;
    }
    if (!m_CameraBlackRender) {
        m_CameraBlackRender = m_CameraBlack->GetEntity().GetComponent<Renderer>();
    }
    if (!m_CameraBlackRender) {
        return;
    }
    // An earlier fade has to end before the tint is set and the entity switched on; left running,
    // it would go on lowering the alpha and finally hide the sheet.
    if (const TweenPtr running = std::exchange(m_CameraBlackTween, nullptr)) {
        running->Kill(true);
    }
    const std::shared_ptr<Material> material = m_CameraBlackRender->OwnMaterial();
    if (!material) {
        return;
    }
    material->SetColor(TintColor, BlackTint(BlackAlpha));
    Entity& black = m_CameraBlack->GetEntity();
    if (state) {
        black.SetActive(true);
        return;
    }
    // The entity may be destroyed during the fade, so the callback tests a Ref. It stays active
    // until the fade completes, or the fade would not be seen.
    const Ref<Entity> blackRef = &black;
    m_CameraBlackTween = Tweens::FromTo<float>(
        BlackAlpha, 0, BlackFadeTime, [material](float alpha) { material->SetColor(TintColor, BlackTint(alpha)); });
    m_CameraBlackTween->OnComplete([blackRef] {
        if (blackRef) {
            blackRef->SetActive(false);
        }
    });
}

void NBSceneCamera::CameraEnable(const ValueList& args) {
    // Expects a camera entity's name and a value convertible to bool; shorter lists and a first
    // argument that is not text are ignored.
    if (args.size() < 2 || !args[0].IsText()) {
        return;
    }
    Entity* found = Entity::Find(args[0].AsText());
    Camera* camera = found ? found->GetComponent<Camera>() : nullptr;
    if (camera) {
        camera->SetEnabled(args[1].To<bool>());
    }
}

} // namespace Nimbus
