#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Light.h"
#include "platform/render/gl/GlDevice.h"

namespace Nimbus {

class RenderSystem;

/// The pass's state, as the material overrides it.
RenderState StateOf(const ShaderPass& pass, const Material& material);

/// Where a light's shadow map lies for a camera: a box around the camera's view out to the shadow distance, seen
/// along the light.
struct ShadowBox {
    Matrix4 view;
    Matrix4 projection;
    int side;
    float texel;
    /// How far a caster's shadow may fall along the light, and to where from the camera shadows are drawn.
    Vector3 reach;
    float distance;
};
ShadowBox ShadowBoxOf(const Camera& camera, const Light& light, const Quality& quality);

/// Draws one camera's view: shadow map, opaque things, depth texture, transparent things. It keeps its lists from frame
/// to frame, so that it need not allocate.
class CameraPainter {
public:
    explicit CameraPainter(RenderSystem& system) : m_system(system) {}

    void Paint(const Camera& camera, RenderTexture& target);

private:
    void Gather(DrawList& list, int layers, bool castersOnly) const;
    void BeginFrameUniforms(const Camera& camera);
    void GatherLights(const Camera& camera);
    const Light* ShadowLight(const Camera& camera) const;
    std::shared_ptr<RenderTexture> PaintShadows(const Camera& camera, const Light& light);
    std::shared_ptr<RenderTexture> CopyDepth(const RenderTexture& target);
    void Draw(const DrawList::Item& item, const Light* shadowLight);

    static constexpr int LayerCount = 32;

    RenderSystem& m_system;
    DrawList m_list;
    DrawList m_casters;
    FrameUniforms m_frame;
    std::array<const Light*, LayerCount> m_suns{};
    std::array<DrawLight, LayerCount> m_lights;
};

} // namespace Nimbus
