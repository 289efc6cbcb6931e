/*
 * Requests the wipe material at creation, gives the image its own copy and drives two of its float
 * properties with a tween from 0 to 1. Loading and enabling may come in either order, and the
 * later of the two starts the automatic wipe.
 */
#include "ui/content/tweens/NBUIImageFade.h"

#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/render/Material.h"
#include "platform/tween/Tweens.h"
#include "resources/loading/ResourceMgr.h"
#include "ui/framework/controls/NBImage.h"

namespace Nimbus {

namespace {

const PropertyId LeftShare("_LhorizontalA");
const PropertyId RightShare("_RhorizontalA");

} // namespace

void NBUIImageFade::Describe(Fields& fields) {
    fields.Add("moveSeconds", &NBUIImageFade::moveSeconds);
    fields.Add("isAuto", &NBUIImageFade::isAuto);
    fields.Add("delay", &NBUIImageFade::delay);
    fields.Add("inverseDirection", &NBUIImageFade::inverseDirection);
}

void NBUIImageFade::OnCreated() {
    if (const ResourceManagerPtr& resources = ResourceMgr::m_ResMgr()) {
        resources->Load(WipeMaterialId, true, {this, &NBUIImageFade::OnMaterialLoaded});
    }
}

void NBUIImageFade::OnMaterialLoaded(const std::shared_ptr<Asset>& asset) {
    const auto loaded = std::dynamic_pointer_cast<Material>(asset);
    if (!loaded) {
        return;
    }
    // A copy, so that the wipe changes this image's values and not those of the loaded asset.
    material = loaded->Clone();
    if (NBImage* image = GetEntity().GetComponent<NBImage>()) {
        image->material = material;
    }
    mateLoaded = true;
    // Runs only a wipe that `OnEnabled` had to put off; otherwise the start is left to
    // `OnEnabled`.
    if (needExcute && isAuto && IsLive()) {
        Exculate(nullptr);
    }
}

void NBUIImageFade::OnEnabled() {
    needExcute = false;
    if (!isAuto) {
        return;
    }
    if (mateLoaded) {
        Exculate(nullptr);
    } else {
        needExcute = true;
    }
}

void NBUIImageFade::Exculate(Action callback) {
    // Set before the routine, so that the image waits out `delay` in its starting state.
    SetValue(0);
    StartRoutine(Wipe(this, std::move(callback)));
}

// Static and with parameters by value, since the coroutine keeps them across the wait, after
// `Exculate` has returned.
Routine NBUIImageFade::Wipe(Ref<NBUIImageFade> self, Action callback) {
    if (self->delay > 0) {
        co_await Seconds(self->delay);
    }
    Tweens::FromTo<float>(0, 1, self->moveSeconds,
                          [self](float share) {
                              if (self) {
                                  self->SetValue(share);
                              }
                          })
        ->SetTarget(self)
        .OnComplete(callback);
}

void NBUIImageFade::SetValue(float share) {
    if (!material) {
        return;
    }
    // One value runs while the other stands still: a share of 0.25 gives 0.25 and 0, or 1 and 0.75
    // when inverted. Either way the wipe ends at 1 and 0.
    const float left = inverseDirection ? 1 : share;
    const float right = inverseDirection ? 1 - share : 0;
    if (material->HasProperty(LeftShare)) {
        material->SetFloat(LeftShare, left);
    }
    if (material->HasProperty(RightShare)) {
        material->SetFloat(RightShare, right);
    }
}

} // namespace Nimbus
