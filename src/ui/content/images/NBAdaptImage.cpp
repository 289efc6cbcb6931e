/*
 * Adds an offset, derived from the view's aspect ratio, to a transform's original scale. Creation
 * records that scale, and enabling applies the image or the particle variant when isAuto is set.
 * Both variants start from the recorded scale, so repeated calls don't build up.
 */
#include "ui/content/images/NBAdaptImage.h"

#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/render/Graphics.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/LayoutRect.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"

namespace Nimbus {

namespace {

/// Before the UI exists an effect's offset is multiplied by this.
constexpr float ParticleUnitsWithoutUi = 64;
constexpr float WideAspect = 2;

/// The UI root's size, or the screen's before there is a UI.
Vector2 ViewSize() {
    const NBApplication* app = NBUIGlobals::app;
    if (app && app->root) {
        return LayoutRect::Of(app->root->GetTransform()).LocalRect().Size();
    }
    const std::shared_ptr<RenderTexture> screen = Graphics::Screen();
    return screen ? Vector2(screen->Width(), screen->Height()) : Vector2(1);
}

} // namespace

void NBAdaptImage::Describe(Fields& fields) {
    fields.Add("m_scale", &NBAdaptImage::m_scale);
    fields.Add("isAuto", &NBAdaptImage::isAuto);
    fields.Add("isImage", &NBAdaptImage::isImage);
    fields.Add("isPartical", &NBAdaptImage::isPartical);
}

void NBAdaptImage::OnCreated() {
    // Replaces any value the field was given before with the transform's scale at creation.
    m_scale = GetTransform().LocalScale();
}

void NBAdaptImage::OnEnable() {
    if (!isAuto) {
        return;
    }
    if (isImage) {
        OnAdaptImage();
    }
    // With both flags set, the particle scale overwrites the image scale.
    if (isPartical) {
        OnAdaptPartical();
    }
}

float NBAdaptImage::GetScaleOffset() {
    const Vector2 size = ViewSize();
    const float aspect = size.x / size.y;
    // Both branches give 0 at an aspect of 2 and grow away from it: 1.6 gives 2 / 1.6 - 1 = 0.25,
    // and 2.4 gives 2.4 * 0.5 - 1 = 0.2.
    return aspect < WideAspect ? 2 / aspect - 1 : aspect * 0.5f - 1;
}

void NBAdaptImage::OnAdaptImage() {
    GetTransform().SetLocalScale(m_scale + Vector3(GetScaleOffset()));
}

void NBAdaptImage::OnAdaptPartical() {
    float offset = GetScaleOffset();
    const NBApplication* app = NBUIGlobals::app;
    if (!app) {
        offset *= ParticleUnitsWithoutUi;
    } else if (app->root) {
        const Vector2 size = LayoutRect::Of(app->root->GetTransform()).LocalRect().Size();
        const Canvas* canvas = app->root->GetComponent<Canvas>();
        const float scale = app->root->GetTransform().LocalScale().x;
        // These tests guard the divisions below; if one fails, the plain offset is used.
        if (canvas && canvas->referenceResolution.y != 0 && size.y != 0 && scale != 0) {
            const Vector2 reference = canvas->referenceResolution;
            const float ratio = (size.x / size.y) / (reference.x / reference.y);
            if (ratio < 1) {
                // Only views narrower than the reference are corrected. A 1600 by 1200 root
                // against 1920 by 1080 has the ratio 0.75 and the offset 0.5; with a root scale of
                // 0.5, the result is 0.5 * 0.75 / 0.5 = 0.75.
                offset = offset * ratio / scale;
            }
        }
    }
    GetTransform().SetLocalScale(m_scale + Vector3(offset));
}

} // namespace Nimbus
