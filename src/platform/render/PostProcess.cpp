/*
 * Adds a glow and colour settings to a camera's finished image. Volumes are in the render system's
 * list while enabled; for each image the layer picks one, builds the glow from small blurred
 * copies of the source, and draws both into the destination. The copies come from a pool that
 * reuses a texture only when nobody else holds it, so the materials let go of theirs after use.
 */
#include "platform/render/PostProcess.h"

#include "platform/core/Fields.h"
#include "platform/render/RenderSystem.h"

namespace Nimbus {

namespace {

enum BloomPass { BrightPass = 0, SpreadPass = 1, AccumulatePass = 3 };
constexpr int BlurLevels = 3;

const PropertyId ThresholdProperty("_colorThreshold");
const PropertyId AddedProperty("_BlurTexTemp");
const PropertyId GlowProperty("_BlurTex");
const PropertyId GlowColorProperty("_bloomColor");
const PropertyId SaturationProperty("_Saturation");
const PropertyId ContrastProperty("_Contrast");
const PropertyId VignetteProperty("_Vignette");

const PostProcessVolume* RulingVolume() {
    const PostProcessVolume* ruling = nullptr;
    for (const PostProcessVolume* volume : RenderSystem::Get().volumes) {
        // A tie goes to the later entry: of the priorities 1, 5 and 5, the third rules. Enabling a
        // volume again puts it at the end, so it then counts as the newest.
        if (!ruling || volume->priority >= ruling->priority) {
            ruling = volume;
        }
    }
    return ruling;
}

} // namespace

void PostProcessVolume::Describe(Fields& fields) {
    fields.Add("priority", &PostProcessVolume::priority);
    fields.Add("bloomIntensity", &PostProcessVolume::bloomIntensity);
    fields.Add("bloomThreshold", &PostProcessVolume::bloomThreshold);
    fields.Add("bloomColor", &PostProcessVolume::bloomColor);
    fields.Add("saturation", &PostProcessVolume::saturation);
    fields.Add("contrast", &PostProcessVolume::contrast);
    fields.Add("vignette", &PostProcessVolume::vignette);
}

void PostProcessVolume::OnEnabled() {
    RenderSystem::Get().volumes.push_back(this);
}

void PostProcessVolume::OnDisabled() {
    std::erase(RenderSystem::Get().volumes, this);
}

void PostProcessLayer::OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) {
    const PostProcessVolume* volume = RulingVolume();
    // The destination already holds the image, so leaving it alone shows the image unchanged.
    if (!volume) {
        return;
    }
    if (!m_grading) {
        m_bloom = Material::Create(ShaderNames::Bloom);
        m_grading = Material::Create(ShaderNames::Grading);
    }
    const bool glows = volume->bloomIntensity > 0;
    m_grading->SetTexture(GlowProperty, glows ? Glow(*source, volume->bloomThreshold) : nullptr);
    // An unset texture reads as white, so without a glow its colour has to be zero as well.
    m_grading->SetColor(GlowColorProperty, volume->bloomColor * (glows ? volume->bloomIntensity : 0));
    m_grading->SetFloat(SaturationProperty, volume->saturation);
    m_grading->SetFloat(ContrastProperty, volume->contrast);
    m_grading->SetFloat(VignetteProperty, volume->vignette);
    Graphics::Blit(*source, destination, m_grading.get());
    m_grading->SetTexture(GlowProperty, nullptr);
}

std::shared_ptr<RenderTexture> PostProcessLayer::Glow(const RenderTexture& source, float threshold) {
    const auto filter = [&](const RenderTexture& input, int halvings, BloomPass pass) {
        // Halvings count from the source, not from the input. For 1920x1080 the bright parts get
        // 960x540, the blurs 480x270, 240x135 and 120x67, and each sum 480x270. A side that shifts
        // down to 0 becomes 1 in the texture.
        auto output = Graphics::Temporary({source.Width() >> halvings, source.Height() >> halvings});
        Graphics::Blit(input, *output, m_bloom.get(), pass);
        return output;
    };
    m_bloom->SetVector(ThresholdProperty, Vector4(threshold));
    // Ever smaller blurs reach ever further; their sum is bright near the source and fades softly.
    auto blur = filter(*filter(source, 1, BrightPass), 2, SpreadPass);
    auto sum = blur;
    for (int level = 1; level < BlurLevels; ++level) {
        blur = filter(*blur, 2 + level, SpreadPass);
        m_bloom->SetTexture(AddedProperty, blur);
        // The old sum is held until the assignment, so the pool cannot hand it out as the target
        // of the pass that reads it.
        sum = filter(*sum, 2, AccumulatePass);
    }
    m_bloom->SetTexture(AddedProperty, nullptr);
    return sum;
}

} // namespace Nimbus
