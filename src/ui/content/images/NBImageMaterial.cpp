/*
 * Loads an image's material by id when enabled and tweens its progress, optionally changing the
 * sprite as levels are reached. Both SetProgress overloads go through Progress, which picks the
 * animated property by image mode. The longer one hooks into every step, reads back the value just
 * set and lets SetSpriteOnProgress choose the sprite.
 */
#include "ui/content/images/NBImageMaterial.h"

#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/tween/Tweens.h"
#include "resources/loading/ResourceMgr.h"
#include "ui/framework/windows/UIDynamicAtlas.h"

#include <charconv>

namespace Nimbus {

namespace {

/// Locale-free; text that is no number reads as none.
std::optional<float> Threshold(const std::string& text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be consumed, so "0.5x" and an empty text both give none.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

} // namespace

void NBImageMaterial::Describe(Fields& fields) {
    NBImage::Describe(fields);
    fields.Add("m_Duration", &NBImageMaterial::m_Duration);
}

void NBImageMaterial::OnEnabled() {
    NBImage::OnEnabled();
    if (materialId == 0) {
        return;
    }
    // The load may finish after this image is gone, so the callback holds a Ref and tests it
    // before use.
    const Ref<NBImageMaterial> self = this;
    ResourceMgr::m_ResMgr()->Load(static_cast<std::uint32_t>(materialId), true, [self](const AssetPtr& asset) {
        if (self && asset) {
            self->material = std::dynamic_pointer_cast<Material>(asset);
        }
    });
}

TweenPtr NBImageMaterial::Progress(float value, Action afterStep) {
    const Ref<NBImageMaterial> self = this;
    TweenPtr tween;
    // The mode is read once here to choose the property; in any other mode `tween` stays null.
    if (Mode() == ImageMode::Filled) {
        tween = Tweens::To<float>([self] { return self ? self->FillAmount() : 0.0f; },
                                  [self, afterStep](float amount) {
                                      if (self) {
                                          self->SetFillAmount(amount);
                                          afterStep();
                                      }
                                  },
                                  value, m_Duration);
    } else if (Mode() == ImageMode::Sliced) {
        tween = Tweens::To<float>([self] { return self ? self->GetTransform().LocalScale().x : 0.0f; },
                                  [self, afterStep](float scale) {
                                      if (self) {
                                          // Sets y and z to 1, whatever they were before.
                                          self->GetTransform().SetLocalScale({scale, 1, 1});
                                          afterStep();
                                      }
                                  },
                                  value, m_Duration);
    }
    if (tween) {
        tween->SetTarget(Ref<Object>(this));
    }
    return tween;
}

void NBImageMaterial::SetProgress(float value) {
    // Progress calls its step action without testing it, so an empty lambda is passed here.
    Progress(value, [] {});
}

void NBImageMaterial::SetProgress(float value, int beginIndex, int atlasId, std::vector<std::string> levels) {
    const Ref<NBImageMaterial> self = this;
    // The index lives on the heap because it must outlast this call and keep its value from step
    // to step, even if the lambda is copied.
    auto shared = std::make_shared<int>(beginIndex);
    auto steps = std::make_shared<std::vector<std::string>>(std::move(levels));
    Progress(value, [self, shared, atlasId, steps] {
        const float reached =
            self->Mode() == ImageMode::Filled ? self->FillAmount() : self->GetTransform().LocalScale().x;
        self->SetSpriteOnProgress(reached, *shared, atlasId, *steps);
    });
}

void NBImageMaterial::SetSpriteOnProgress(float value, int& beginIndex, int atlasId,
                                          const std::vector<std::string>& levels) {
    // Needs at least one pair and an even count; other lists are ignored.
    if (levels.size() < 2 || levels.size() % 2 != 0) {
        return;
    }
    const std::size_t count = levels.size() / 2;
    for (std::size_t k = 0; k < count; ++k) {
        const std::optional<float> threshold = Threshold(levels[k]);
        // Entries are tried in list order and unreadable thresholds are skipped. With levels 0.8,
        // 0.5, 0, a, b, c and the value 0.6, entry 0 is too high and entry 1 matches, so the
        // sprite is levels[3 + 1], which is b.
        if (!threshold || *threshold > value) {
            continue;
        }
        // A start index of -1 lets entry 0 be applied too. Once entry 1 is shown, a value rising
        // to 0.9 matches entry 0 but leaves the sprite as it is.
        if (beginIndex < static_cast<int>(k)) {
            UIDynamicAtlas::instance().SetSprite(this, atlasId, levels[count + k]);
            beginIndex = static_cast<int>(k);
        }
        return;
    }
}

} // namespace Nimbus
