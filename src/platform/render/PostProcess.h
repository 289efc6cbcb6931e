#pragma once

#include "platform/render/Camera.h"

namespace Nimbus {

class Material;

/// Settings for post-processing. Of the live volumes the one with the highest priority holds, then the newest.
class PostProcessVolume final : public Component {
public:
    static void Describe(Fields& fields);

    float priority = 0;
    float bloomIntensity = 0;
    /// The brightness above which things glow.
    float bloomThreshold = 0.8f;
    Color bloomColor = Colors::White;
    float saturation = 1;
    float contrast = 1;
    float vignette = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Applies the volume that holds to the image of the camera on the same entity.
class PostProcessLayer final : public Component, public ImageEffect {
public:
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) override;

private:
    std::shared_ptr<RenderTexture> Glow(const RenderTexture& source, float threshold);

    std::shared_ptr<Material> m_bloom;
    std::shared_ptr<Material> m_grading;
};

} // namespace Nimbus
