#pragma once

#include "ui/framework/controls/NBImage.h"

namespace Nimbus {

/// An image that takes its material from the general resources by its material id, and tweens its progress.
class NBImageMaterial final : public NBImage {
public:
    static void Describe(Fields& fields);

    /// A filled image tweens its fill amount, a sliced one its x scale; other kinds do nothing.
    void SetProgress(float value);
    /// Also switches the sprite by progress level after every step, with one `beginIndex` for the whole tween.
    void SetProgress(float value, int beginIndex, int atlasId, std::vector<std::string> levels);
    /// `levels` holds n thresholds and then n sprite names. The first threshold at or below `value` chooses; the sprite
    /// only moves to later entries.
    void SetSpriteOnProgress(float value, int& beginIndex, int atlasId, const std::vector<std::string>& levels);

    float m_Duration = 0.5f;

private:
    void OnEnabled() override;
    /// Tweens the fill amount or the x scale to `value`, calling `afterStep` after each step; none for another kind.
    TweenPtr Progress(float value, Action afterStep);
};

} // namespace Nimbus
