#pragma once

#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Slider.h"
#include "resources/loading/NBRawImage.h"

namespace Nimbus {

/// The image of the client's layouts. Its two settings belong to the layouts and scripts that set them.
class NBImage : public Image {
public:
    static void Describe(Fields& fields);

    int materialId = 0;
    bool isAutoLoadAtlas = true;
};

class NBSlider : public Slider {};

/// A round image: it takes only the hits within the circle that fits its rectangle.
class NBCircleImage : public Image, public HitFilter {
public:
    bool AcceptsHit(Vector2 screenPoint, const Camera& camera) const override;
};

namespace NBImageEx {

float AlphaGetter(const Graphic& image);
void AlphaSetter(Graphic& image, float alpha);
/// Moves the alpha from its present value; the tween dies with the image.
TweenPtr DOFade(Graphic& image, float endValue, float duration);

} // namespace NBImageEx
} // namespace Nimbus
