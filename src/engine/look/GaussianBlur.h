#pragma once

#include "platform/render/Camera.h"

namespace Nimbus {

class Material;
class Shader;

/// Base of the image effects on a camera: a material made from `shader` on first use.
class PostEffectBase : public Component {
public:
    static void Describe(Fields& fields);

    /// Null without a shader.
    const std::shared_ptr<Material>& _Material();

    std::shared_ptr<Shader> shader;

private:
    std::shared_ptr<Material> _material;
};

/// Blurs the whole image of its camera: down-sampled, then blurred up and down and across, `iteration` times.
class GaussianBlur final : public PostEffectBase, public ImageEffect {
public:
    static void Describe(Fields& fields);

    void OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) override;

    float BlurRadius = 1;
    int downSample = 3;
    int iteration = 1;
};

} // namespace Nimbus
