/*
 * Adds a glow to a camera's image in one call of OnRenderImage, using the material that OnCreated
 * builds from the shader. A bright pass at half size feeds a chain of blurs, each reading the one
 * before it, and their running sum is combined with the source at the end. With bloom off, no
 * material or no blur asked for, the source is copied through unchanged. The intermediate images
 * are temporary targets, held by shared pointers only as long as a later step reads them.
 */
#include "ui/content/look/PartBloom.h"

#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"

#include <algorithm>

namespace Nimbus {

namespace {

// The values are the pass numbers handed to Blit, so their order must follow the passes in the
// shader.
enum BloomPass { Bright, Blur, Combine, Accumulate };

const PropertyId ThresholdProperty("_colorThreshold");
const PropertyId SamplerScaleProperty("_samplerScale");
const PropertyId BlurTempProperty("_BlurTexTemp");
const PropertyId BlurProperty("_BlurTex");
const PropertyId BloomColorProperty("_bloomColor");
const PropertyId BloomFactorProperty("_bloomFactor");

/// Beyond this every side is down to one pixel.
constexpr int MaxHalvings = 30;

/// The source's size divided by 2 to that power, at least one pixel each way.
RenderTextureFormat Reduced(const RenderTexture& source, int halvings, PixelFormat pixels) {
    // Shifting an int by its full width or more is undefined, hence the cap. A side of 5 becomes 1
    // after two halvings and 0 after three, which is raised to 1.
    const int shift = std::min(halvings, MaxHalvings);
    return {.width = std::max(1, source.Width() >> shift),
            .height = std::max(1, source.Height() >> shift),
            .pixels = pixels};
}

} // namespace

void PartBloom::Describe(Fields& fields) {
    fields.Add("samplerScale", &PartBloom::samplerScale);
    fields.Add("samplerRadius", &PartBloom::samplerRadius);
    fields.Add("colorThreshold", &PartBloom::colorThreshold);
    fields.Add("bloomColor", &PartBloom::bloomColor);
    fields.Add("bloomFactor", &PartBloom::bloomFactor);
    fields.Add("BloomShader", &PartBloom::BloomShader);
    fields.Add("blurNum", &PartBloom::blurNum);
    fields.Add("UseBloom", &PartBloom::UseBloom);
}

void PartBloom::OnCreated() {
    mainCamera = GetEntity().GetComponent<Camera>();
    if (BloomShader) {
        BloomMat = std::make_shared<Material>(BloomShader);
    }
}

void PartBloom::OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) {
    cameraRenderTex = source;
    // Without a blur there is nothing to add.
    if (!UseBloom || !BloomMat || blurNum <= 0) {
        Graphics::Blit(*source, destination);
        cameraRenderTex.reset();
        return;
    }
    Material& material = *BloomMat;
    auto previous = Graphics::Temporary(Reduced(*source, 1, PixelFormat::Bytes));
    material.SetColor(ThresholdProperty, colorThreshold);
    Graphics::Blit(*source, *previous, &material, Bright);

    auto accumulator = Graphics::Temporary(Reduced(*source, 2, PixelFormat::HalfFloats));
    // For a source 1024 wide and three blurs, the bright image is 512 wide, the blurs 256, 128 and
    // 64, and the sum stays at 256. With a scale of 1 and a radius of 0.5 the sampler scales are
    // 1, 1.5 and 2.
    for (int i = 0; i < blurNum; ++i) {
        auto blur = Graphics::Temporary(Reduced(*source, i + 2, PixelFormat::HalfFloats));
        material.SetFloat(SamplerScaleProperty, samplerScale + samplerRadius * static_cast<float>(i));
        Graphics::Blit(*previous, *blur, &material, Blur);
        previous = blur;
        // The first blur starts the sum, so it is copied instead of added.
        if (i == 0) {
            Graphics::Blit(*blur, *accumulator);
            continue;
        }
        material.SetTexture(BlurTempProperty, blur);
        // A target cannot be reliably read while it is drawn into, so each addition goes to a
        // fresh one that then replaces the old sum.
        auto summed = Graphics::Temporary(Reduced(*source, 2, PixelFormat::Bytes));
        Graphics::Blit(*accumulator, *summed, &material, Accumulate);
        accumulator = summed;
    }
    // The material outlives this call and must not go on pointing at a temporary target.
    material.SetTexture(BlurTempProperty, nullptr);
    material.SetTexture(BlurProperty, accumulator);
    material.SetColor(BloomColorProperty, bloomColor);
    material.SetFloat(BloomFactorProperty, bloomFactor);
    Graphics::Blit(*source, destination, &material, Combine);
    material.SetTexture(BlurProperty, nullptr);
    cameraRenderTex.reset();
}

} // namespace Nimbus
