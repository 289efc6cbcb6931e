/*
 * Keeps the overlay colour in one field that setters and tweens write, and copies it into a
 * one-pixel texture stretched over the screen when the overlay is painted.
 */
#include "engine/camera/CameraFade.h"

#include "platform/core/Device.h"
#include "platform/core/Fields.h"
#include "platform/render/Graphics.h"
#include "platform/tween/Tweens.h"

namespace Nimbus {

void CameraFade::Describe(Fields& fields) {
    fields.Add("CurrentScreenOverlayColor", &CameraFade::CurrentScreenOverlayColor);
}

void CameraFade::OnCreated() {
    m_FadeTexture = std::make_shared<Texture>(1, 1, Colors::Clear);
}

void CameraFade::TweenTo(Color value, float duration) {
    // Fade itself does not enable the component, so after Die the colour would change with nothing
    // painted.
    SetEnabled(true);
    Fade(value, duration);
}

void CameraFade::TweenOut(float duration) {
    Fade(Colors::Black, duration);
}

void CameraFade::Fade(Color value, float duration) {
    const Ref<CameraFade> self = this;
    // The tween can outlive the component, so both lambdas hold a Ref and test it: with the
    // component gone, reading gives a clear colour and writing does nothing.
    const TweenPtr tween = Tweens::To<Color>([self] { return self ? self->CurrentScreenOverlayColor : Colors::Clear; },
                                             [self](Color color) {
                                                 if (self) {
                                                     self->CurrentScreenOverlayColor = color;
                                                 }
                                             },
                                             value, duration);
    tween->SetTarget(self);
}

void CameraFade::SetScreenOverlayColor(Color newScreenOverlayColor) {
    CurrentScreenOverlayColor = newScreenOverlayColor;
    if (m_FadeTexture) {
        m_FadeTexture->SetPixel(0, 0, newScreenOverlayColor);
    }
}

void CameraFade::OnOverlay() {
    if (CurrentScreenOverlayColor.a <= 0 || !m_FadeTexture) {
        return;
    }
    // Written at each painting because SetColor and the tween change just the field, not the
    // texture.
    m_FadeTexture->SetPixel(0, 0, CurrentScreenOverlayColor);
    const ScreenInfo screen = Device::Screen();
    Graphics::DrawTexture({0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)},
                          m_FadeTexture.get());
}

} // namespace Nimbus
