/*
 * Blurs a camera image in a reduced size and writes the result to the destination. The base class
 * builds the material on first use; the blur then works back and forth between two temporary
 * textures.
 */
#include "engine/look/GaussianBlur.h"

#include "platform/core/Fields.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"

#include <algorithm>

namespace Nimbus {
namespace {

const PropertyId Offsets("_offsets");
/// Beyond this a shift leaves nothing of any side.
constexpr int MaxDownSample = 16;

// A side of 1080 with `downSample` 3 becomes 135. A side of 5 would shift to 0, so 1 is the least;
// the clamp also keeps negative shifts out.
int Reduced(int side, int downSample) {
    return std::max(1, side >> std::clamp(downSample, 0, MaxDownSample));
}

} // namespace

void PostEffectBase::Describe(Fields& fields) {
    fields.Add("shader", &PostEffectBase::shader);
}

// The material is kept once made, so a later change of `shader` has no effect on it.
const std::shared_ptr<Material>& PostEffectBase::_Material() {
    if (!_material && shader) {
        _material = std::make_shared<Material>(shader);
    }
    return _material;
}

void GaussianBlur::Describe(Fields& fields) {
    PostEffectBase::Describe(fields);
    fields.Add("BlurRadius", &GaussianBlur::BlurRadius);
    fields.Add("downSample", &GaussianBlur::downSample);
    fields.Add("iteration", &GaussianBlur::iteration);
}

void GaussianBlur::OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) {
    const std::shared_ptr<Material>& material = _Material();
    if (!material) {
        // Without a material the image is passed on unchanged, so the destination is still filled.
        Graphics::Blit(*source, destination);
        return;
    }
    RenderTextureFormat format = source->GetFormat();
    format.width = Reduced(format.width, downSample);
    format.height = Reduced(format.height, downSample);
    format.depth = false;
    const std::shared_ptr<RenderTexture> first = Graphics::Temporary(format);
    const std::shared_ptr<RenderTexture> second = Graphics::Temporary(format);
    Graphics::Blit(*source, *first);
    // Each round goes up and down into `second`, then across back into `first`. The result is thus
    // in `first` after any number of rounds, even none. Both passes use one material, so the
    // offsets must be set before each.
    for (int i = 0; i < iteration; ++i) {
        material->SetVector(Offsets, {0, BlurRadius, 0, 0});
        Graphics::Blit(*first, *second, material.get());
        material->SetVector(Offsets, {BlurRadius, 0, 0, 0});
        Graphics::Blit(*second, *first, material.get());
    }
    Graphics::Blit(*first, destination);
}

} // namespace Nimbus
