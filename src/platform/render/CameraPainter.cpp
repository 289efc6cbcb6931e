/*
 * Draws one camera's view into a target. Paint fills and sorts a draw list, works out the lights
 * and the sun that casts shadows from it, paints the shadow map, and then draws the items in
 * order. The steps share m_frame, m_suns and m_lights, which are rebuilt for each camera, so their
 * order counts: BeginFrameUniforms resets the uniforms to which GatherLights adds the spots and
 * PaintShadows the shadow matrix, and choosing the shadow light needs the suns already gathered.
 */
#include "platform/render/CameraPainter.h"

#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/RenderSystem.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <cmath>

namespace Nimbus {

namespace {

const PropertyId DepthTestProperty("_ZTest");
const PropertyId EffectDepthTestProperty("_ZTestPreEffect");
const PropertyId DepthWriteProperty("_ZWrite");
const PropertyId CullProperty("_Cull");
const PropertyId SourceBlendProperty("_SrcBlend");
const PropertyId DestinationBlendProperty("_DstBlend");

constexpr int HighestShadowLevel = 3;
constexpr int ShadowMapSideAtLevelZero = 256;
/// How far the shadow map's box reaches towards the light and away from it, in radii of the region it covers.
constexpr float LightBehind = 3;
constexpr float LightBeyond = 1.5f;
/// Shader time wraps, since a float that grows for hours makes waves stutter.
constexpr double ShaderTimePeriod = 1000 * std::numbers::pi;

/// A number outside the enumeration is ignored.
template <class T>
void Override(T& setting, T last, const Material& material, PropertyId id) {
    // A value in range is cut to a whole number: 1.7 picks 1 where last is 2. NaN fails both
    // comparisons and leaves the pass's setting.
    const Material::Property* own = material.FindOwn(id);
    if (own && own->value.x >= 0 && own->value.x <= static_cast<float>(last)) {
        setting = static_cast<T>(static_cast<int>(own->value.x));
    }
}

Vector4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

bool HasLayer(int mask, int layer) {
    return (static_cast<unsigned>(mask) >> layer) & 1;
}

struct Sphere {
    Vector3 center;
    float radius;
};

/// Its size does not change as the camera turns, so neither does the grain of the shadows.
Sphere AroundView(const Camera& camera, float distance) {
    // Centred at 0.6 of the distance, the sphere is smaller than one around the eye. With a square
    // 60 degree view and distance 100, the far corner is 90.9 from the centre and the eye 60, so
    // the radius is 91. Rounding up absorbs small float errors that come with turning.
    const Vector3 center = camera.ViewportToWorld({0.5f, 0.5f, distance * 0.6f});
    const float toFarCorner = glm::distance(center, camera.ViewportToWorld({0, 0, distance}));
    const float toNearCorner = glm::distance(center, camera.ViewportToWorld({0, 0, 0}));
    return {center, std::ceil(std::max({toFarCorner, toNearCorner, 1.0f}))};
}

} // namespace

RenderState StateOf(const ShaderPass& pass, const Material& material) {
    RenderState state = pass.state;
    // Other passes keep their state whatever the material says.
    if (pass.queue == RenderQueue::FromShader) {
        Override(state.depthTest, DepthTest::Always, material, DepthTestProperty);
        // Comes second, so it wins where a material sets both.
        Override(state.depthTest, DepthTest::Always, material, EffectDepthTestProperty);
        Override(state.depthWrite, true, material, DepthWriteProperty);
        Override(state.cull, Cull::Back, material, CullProperty);
        Override(state.source, BlendFactor::OneMinusSourceAlpha, material, SourceBlendProperty);
        Override(state.destination, BlendFactor::OneMinusSourceAlpha, material, DestinationBlendProperty);
    }
    return state;
}

void CameraPainter::Paint(const Camera& camera, RenderTexture& target) {
    GlDevice& device = *m_system.device;
    m_list.Begin(camera, camera.ViewMatrix(), camera.ProjectionMatrix());
    Gather(m_list, camera.cullingMask, false);
    m_list.Sort();
    BeginFrameUniforms(camera);
    GatherLights(camera);
    const Light* shadowLight = ShadowLight(camera);
    const auto shadowMap = shadowLight ? PaintShadows(camera, *shadowLight) : nullptr;

    // Set after the shadows, which draw to a target and with frame uniforms of their own.
    device.SetTarget(target);
    if (camera.clearMode == ClearMode::Nothing) {
        device.ClearStencil();
    } else {
        device.Clear(camera.clearMode == ClearMode::Color ? std::optional(camera.backgroundColor) : std::nullopt);
    }
    device.SetFrame(m_frame);
    if (shadowMap) {
        device.BindTexture(ShadowUnit, shadowMap.get());
    }
    const bool wantsDepth = camera.depthTexture && target.GetFormat().depth;
    std::shared_ptr<RenderTexture> depth;
    for (const DrawList::Item& item : m_list.Items()) {
        // The first item behind the opaque ones causes the one copy, which then holds the finished
        // opaque depth. This rests on the list being sorted by queue.
        if (wantsDepth && !depth && item.queue > RenderQueue::LastOpaque) {
            depth = CopyDepth(target);
        }
        Draw(item, shadowLight);
    }
}

void CameraPainter::Gather(DrawList& list, int layers, bool castersOnly) const {
    const std::vector<Drawable*>& drawables = m_system.drawables.Items();
    for (std::size_t i = 0; i < drawables.size(); ++i) {
        Drawable& drawable = *drawables[i];
        const int layer = drawable.GetEntity().Layer();
        if (HasLayer(layers, layer) && (!castersOnly || drawable.CastsShadows())) {
            list.SetOwner(drawable.InstanceId(), layer);
            Guarded([&] { drawable.Submit(list); });
        }
    }
}

void CameraPainter::BeginFrameUniforms(const Camera& camera) {
    const Lighting& lighting = m_system.lighting;
    const Transform& pose = camera.GetTransform();
    // Clears what the last camera left: spots, shadow matrix and the mark for scene depth.
    m_frame = {};
    m_frame.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    // The period is 500 whole turns of 2 pi, so sin(time) does not jump when it wraps.
    m_frame.eye = {pose.Position(), std::fmod(Time::Now(), ShaderTimePeriod)};
    m_frame.forward = {pose.Forward(), camera.orthographic};
    m_frame.ambient = ToVector(lighting.ambient);
    m_frame.fogColor = ToVector(lighting.fogColor.WithAlpha(lighting.fog && camera.allowFog ? 1 : 0));
    // Fog from 20 to 70 gives {20, 0.02}. The floor of 0.001 keeps an equal start and end from
    // dividing by zero.
    m_frame.fogRange = {lighting.fogStart, 1 / std::max(lighting.fogEnd - lighting.fogStart, 0.001f), 0, 0};
    m_frame.depthRange = {camera.nearClipPlane, camera.farClipPlane, 0, 0};
}

void CameraPainter::GatherLights(const Camera& camera) {
    m_suns = {};
    m_lights.fill({});
    std::size_t spotCount = 0;
    for (const Light* light : m_system.lights) {
        const int layers = light->cullingMask & camera.cullingMask;
        const Transform& pose = light->GetTransform();
        const Vector4 color = ToVector(light->color * light->intensity);
        const bool isSun = light->type == LightType::Directional;
        if (!isSun) {
            const bool reaches = light->range > 0 && m_list.IsVisible({pose.Position(), Vector3(2 * light->range)});
            // Spots past MaxSpots are left out, in the order of the light list.
            if (layers == 0 || !reaches || spotCount == FrameUniforms::MaxSpots) {
                continue;
            }
            const float edge = std::cos(Clamp(light->spotAngle, 1.0f, 179.0f) * DegreesToRadians / 2);
            m_frame.spots[spotCount++] = {{pose.Position(), light->range}, {pose.Forward(), edge}, color};
        }
        for (int layer = 0; layer < LayerCount; ++layer) {
            if (!HasLayer(layers, layer)) {
                continue;
            }
            if (!isSun) {
                // The spot was counted just above, so the third one, at index 2, sets bit 2, which
                // is 4.
                m_lights[layer].spotMask |= 1 << (spotCount - 1);
            } else if (!m_suns[layer] || light->intensity > m_suns[layer]->intensity) {
                // Each layer keeps its brightest sun; of equals, the first in the list.
                m_suns[layer] = light;
                m_lights[layer].toSun = {-pose.Forward(), 0};
                m_lights[layer].sunColor = color;
            }
        }
    }
}

// One sun at most gets a shadow map: the brightest among those that light an item which can show
// shadows. It reads m_list and m_suns, so both must be filled before.
const Light* CameraPainter::ShadowLight(const Camera& camera) const {
    if (m_system.quality.level <= 0 || !(camera.nearClipPlane < m_system.quality.shadowDistance)) {
        return nullptr;
    }
    const Light* brightest = nullptr;
    for (const DrawList::Item& item : m_list.Items()) {
        const Light* sun = m_suns[item.layer];
        if (!sun || sun->shadows == LightShadows::None || (brightest && sun->intensity <= brightest->intensity)) {
            continue;
        }
        const DrawCall& call = m_list.CallOf(item);
        if (call.receivesShadows && (call.material->GetShader()->Definition().passes[item.pass].features & Shadowed)) {
            brightest = sun;
        }
    }
    return brightest;
}

ShadowBox ShadowBoxOf(const Camera& camera, const Light& light, const Quality& quality) {
    // Doubles with each level up to 3: 512 at 1, 1024 at 2, 2048 at 3 and above.
    const int side = ShadowMapSideAtLevelZero << std::min(quality.level, HighestShadowLevel);
    const float distance = std::min(quality.shadowDistance, camera.farClipPlane);
    const auto [center, radius] = AroundView(camera, distance);
    // A radius of 91 at level 3 gives 182 / 2048, about 0.089 units a texel.
    const float texel = 2 * radius / static_cast<float>(side);

    // Moved in whole texels, or the edges of shadows would crawl.
    const Quaternion toLight = Inverse(light.GetTransform().Rotation());
    const Matrix4 view = ComposeMatrix(-glm::round(toLight * center / texel) * texel, toLight, Vector3(1));
    const Matrix4 projection =
        glm::orthoLH_NO(-radius, radius, -radius, radius, -LightBehind * radius, LightBeyond * radius);
    // A caster's shadow may fall anywhere along the box.
    const Vector3 reach = light.GetTransform().Forward() * (LightBehind + LightBeyond) * radius;
    return {view, projection, side, texel, reach, distance};
}

std::shared_ptr<RenderTexture> CameraPainter::PaintShadows(const Camera& camera, const Light& light) {
    const auto [view, projection, side, texel, reach, distance] = ShadowBoxOf(camera, light, m_system.quality);
    m_casters.Begin(camera, view, projection);
    // A caster is drawn only if its shadow may fall where the camera sees.
    m_casters.CastInto(m_list, distance, reach);
    Gather(m_casters, camera.cullingMask & light.cullingMask, true);

    GlDevice& device = *m_system.device;
    auto map = m_system.Temporary({side, side, true, PixelFormat::Shadow});
    device.SetTarget(*map);
    device.Clear(std::nullopt);
    // A frame of its own, so that the camera's m_frame is not disturbed before its upload.
    FrameUniforms frame;
    frame.viewProjection = projection * view;
    device.SetFrame(frame);
    for (const DrawList::Item& item : m_casters.Items()) {
        // Only first passes of opaque items cast, so a material with several passes is not drawn
        // several times.
        if (item.pass == 0 && item.queue <= RenderQueue::LastOpaque) {
            device.Draw(m_casters.CallOf(item), ShadowCasterPass(), ShadowCasterPass().state);
        }
    }
    // Maps clip space, -1 to 1, to texture space, 0 to 1: x becomes 0.5x + 0.5.
    m_frame.worldToShadow = ComposeMatrix(Vector3(0.5f), Quaternion(), Vector3(0.5f)) * frame.viewProjection;
    // Softness is one texel in texture coordinates, 1/2048 on the largest map, and 0 for hard
    // edges.
    const float softness = light.shadows == LightShadows::Soft ? 1 / static_cast<float>(side) : 0;
    m_frame.shadow = {Clamp01(light.shadowStrength), softness, texel, 0};
    return map;
}

std::shared_ptr<RenderTexture> CameraPainter::CopyDepth(const RenderTexture& target) {
    GlDevice& device = *m_system.device;
    auto depth = m_system.Temporary({target.Width(), target.Height(), true, PixelFormat::Depth});
    device.CopyDepthTo(*depth);
    device.BindTexture(SceneDepthUnit, depth.get());
    // Set to 1 once the depth copy is bound. The uniforms went to the device before the first
    // item, so they must be sent again.
    m_frame.depthRange.z = 1;
    device.SetFrame(m_frame);
    return depth;
}

void CameraPainter::Draw(const DrawList::Item& item, const Light* shadowLight) {
    const DrawCall& call = m_list.CallOf(item);
    const ShaderPass& pass = call.material->GetShader()->Definition().passes[item.pass];
    const std::vector<Lightmap>& lightmaps = m_system.lighting.lightmaps;
    // A copy, so that the lightmap and flags of one item do not leak into the next of its layer.
    DrawLight light = m_lights[item.layer];
    // The map belongs to one sun, so items lit by another stay unshadowed.
    light.shadowed = call.receivesShadows && shadowLight && m_suns[item.layer] == shadowLight;
    light.fogged = m_frame.fogColor.w > 0;
    if (call.lightmapIndex >= 0 && call.lightmapIndex < std::ssize(lightmaps) && lightmaps[call.lightmapIndex].color) {
        light.lightmap = &lightmaps[call.lightmapIndex];
    }
    RenderState state = StateOf(pass, *call.material);
    if (call.ignoresDepth && state.depthTest != DepthTest::Off) {
        // In OpenGL a test that always passes still lets depth be written; a disabled test does
        // not.
        state.depthTest = DepthTest::Always;
    }
    m_system.device->Draw(call, pass, state, light);
}

} // namespace Nimbus
