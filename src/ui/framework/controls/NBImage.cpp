/*
 * Adds layout fields to the image, a circular hit test and an alpha fade for graphics. DOFade
 * builds its tween from AlphaGetter and AlphaSetter, so a fade leaves the other colour channels as
 * they are at each step.
 */
#include "ui/framework/controls/NBImage.h"

#include "platform/core/Fields.h"
#include "platform/tween/Tweens.h"

namespace Nimbus {

void NBImage::Describe(Fields& fields) {
    Image::Describe(fields);
    fields.Add("materialId", &NBImage::materialId);
    fields.Add("isAutoLoadAtlas", &NBImage::isAutoLoadAtlas);
}

bool NBCircleImage::AcceptsHit(Vector2 screenPoint, const Camera& camera) const {
    const LayoutRect& rect = GetRect();
    const std::optional<Vector2> local = rect.ScreenToLocal(screenPoint, camera);
    if (!local) {
        return false;
    }
    // The shorter side decides: a 100 by 60 rectangle gives a radius of 30, measured from the
    // local origin, and a point exactly on the edge still counts.
    const float radius = std::min(rect.LocalRect().width, rect.LocalRect().height) / 2;
    return local->x * local->x + local->y * local->y <= radius * radius;
}

namespace NBImageEx {

float AlphaGetter(const Graphic& image) {
    return image.GetColor().a;
}

void AlphaSetter(Graphic& image, float alpha) {
    Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

TweenPtr DOFade(Graphic& image, float endValue, float duration) {
    // The tween's functions hold a Ref and check it on each call, because the tween can be stepped
    // after the image is gone.
    Ref<Graphic> target = image;
    TweenPtr tween = Tweens::To<float>([target] { return target ? AlphaGetter(*target) : 0.0f; },
                                       [target](float alpha) {
                                           if (target) {
                                               AlphaSetter(*target, alpha);
                                           }
                                       },
                                       endValue, duration);
    tween->SetTarget(Ref<Object>(&image));
    return tween;
}

} // namespace NBImageEx
} // namespace Nimbus
