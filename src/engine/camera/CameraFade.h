#pragma once

#include "platform/core/Color.h"
#include "platform/render/Drawable.h"
#include "platform/tween/Tween.h"

#include <memory>

namespace Nimbus {

class Texture;

/// Paints one colour over the whole screen while it is enabled and the colour is not transparent. It lives on a
/// camera's entity, where `CameraHelper` adds it on first use.
class CameraFade final : public Component, public Overlay {
public:
    static void Describe(Fields& fields);

    CameraFade() : Overlay(static_cast<Component&>(*this)) {}

    void SetColor(Color value) { CurrentScreenOverlayColor = value; }
    /// Also enables the component.
    void TweenTo(Color value, float duration);
    /// To opaque black; the component stays enabled, so the screen stays black.
    void TweenOut(float duration);
    void Die() { SetEnabled(false); }
    void SetScreenOverlayColor(Color newScreenOverlayColor);

    Color CurrentScreenOverlayColor = Colors::Clear;

private:
    void OnCreated() override;
    void OnOverlay() override;
    void Fade(Color value, float duration);

    std::shared_ptr<Texture> m_FadeTexture;
};

} // namespace Nimbus
