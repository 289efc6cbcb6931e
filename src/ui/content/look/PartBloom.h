#pragma once

#include "platform/core/Color.h"
#include "platform/render/Camera.h"

namespace Nimbus {

class Material;
class Shader;

/// The bloom of a camera: the bright parts of its image, blurred at ever smaller sizes and summed at a quarter of the
/// size, are added back over the image. The bloom shader's passes are bright, blur, combine and accumulate.
class PartBloom final : public Component, public ImageEffect {
public:
    static void Describe(Fields& fields);

    void OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) override;

    float samplerScale = 1;
    float samplerRadius = 0;
    Color colorThreshold{0.5f, 0.5f, 0.5f, 1};
    Color bloomColor = Colors::White;
    float bloomFactor = 0.5f;
    std::shared_ptr<Material> BloomMat;
    std::shared_ptr<Shader> BloomShader;
    int blurNum = 2;
    bool UseBloom = true;
    /// The camera's image while it is being drawn.
    std::shared_ptr<RenderTexture> cameraRenderTex;
    Ref<Camera> mainCamera;

private:
    void OnCreated() override;
};

} // namespace Nimbus
