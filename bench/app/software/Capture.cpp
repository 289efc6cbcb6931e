/*
 * Turns what the cameras draw in one frame into plain data: triangle corners in clip space, render
 * state, textures and targets. Run takes the cameras in sorted order. For each, TakeCamera gathers
 * and sorts a draw list, looks for a shadow light, and takes the shadow casters before the
 * camera's own draws. Corners and Describe fill in each draw, and rely on the fog eye and shadow
 * view that TakeCamera has set for the current camera. Textures and targets are numbered when
 * first met, and draws refer to them by index.
 */
#include "bench/app/software/Capture.h"

#include "platform/assets/Mesh.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraPainter.h"
#include "platform/render/Drawable.h"
#include "platform/render/Geometry.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/ShaderDefinition.h"

#include <algorithm>
#include <map>

namespace Nimbus::Bench {

namespace {

bool Sees(int mask, int layer) {
    // Bit `layer` of the mask decides, so a mask of 5 shows layers 0 and 2. The layer must lie
    // within 0 to 31 for the shift to be defined.
    return (static_cast<unsigned>(mask) >> layer) & 1;
}

void Gather(DrawList& list, int mask, bool castersOnly) {
    for (Drawable* drawable : RenderSystem::Get().drawables.Items()) {
        const int layer = drawable->GetEntity().Layer();
        if (Sees(mask, layer) && (!castersOnly || drawable->CastsShadows())) {
            // The owner is set before Submit, so the list already knows whose calls it is
            // receiving.
            list.SetOwner(drawable->InstanceId(), layer);
            drawable->Submit(list);
        }
    }
}

/// Where a mesh's vertex, or with `w` 0 its normal, stands in the world: by its bones when the call has them.
Vector3 Place(const DrawCall& call, const MeshData& data, std::uint32_t vertex, Vector4 local) {
    // A vertex without skin weights follows the call's own pose, even in a call that has bones.
    if (call.bones.empty() || vertex >= data.skin.size()) {
        return call.localToWorld * local;
    }
    Vector4 sum(0);
    const SkinWeights& skin = data.skin[vertex];
    for (std::size_t i = 0; i < skin.bones.size(); ++i) {
        // The bone matrices stand in for localToWorld here, so they must lead all the way to the
        // world. Weights of 0.75 and 0.25 place the vertex a quarter of the way from the first
        // bone's result to the second's. The index test keeps the read within the call's bones.
        if (skin.weights[i] > 0 && skin.bones[i] < call.bones.size()) {
            sum += skin.weights[i] * (call.bones[skin.bones[i]] * local);
        }
    }
    return sum;
}

/// The box of a camera's shadow map, as the renderer draws it.
struct ShadowView {
    Matrix4 viewProjection;
    /// From the world to the map's texture coordinates and depth.
    Matrix4 worldToMap;
};

/// As the renderer chooses it: only for a list that has something to receive the shadows.
const Light* ShadowLight(const Camera& camera, const DrawList& list) {
    const Quality& quality = RenderSystem::Get().quality;
    const auto receives = [&list](const DrawList::Item& item) {
        const DrawCall& call = list.CallOf(item);
        return call.receivesShadows && (call.material->GetShader()->Definition().passes[item.pass].features & Shadowed);
    };
    // Written as a negated less-than, so that a shadow distance that is not a number also means no
    // shadows.
    if (quality.level <= 0 || !(camera.nearClipPlane < quality.shadowDistance) ||
        std::ranges::none_of(list.Items(), receives)) {
        return nullptr;
    }
    const Light* brightest = nullptr;
    for (const Light* light : RenderSystem::Get().lights) {
        const bool casts = light->type == LightType::Directional && light->shadows != LightShadows::None;
        // The light and the camera must share at least one layer. The comparison is strict, so the
        // earlier light wins a tie: of intensities 1, 2 and 2, the second light is chosen.
        if (casts && (light->cullingMask & camera.cullingMask) &&
            (!brightest || light->intensity > brightest->intensity)) {
            brightest = light;
        }
    }
    return brightest;
}

/// Takes the draws of all cameras in the renderer's order, with what each reads.
class Capturer {
public:
    CapturedFrame Run();

private:
    void TakeCamera(const Camera& camera);
    void Take(const DrawList& list, const Matrix4& viewProjection, bool shadow, int target, CapturedClear clear,
              Vector4 clearColor = Vector4(0));
    CapturedDraw Corners(const DrawCall& call, const Matrix4& viewProjection) const;
    void Describe(const DrawList& list, const DrawList::Item& item, CapturedDraw& draw);
    int TargetOf(const RenderTexture* texture);
    int TextureOf(const Texture* texture);

    CapturedFrame m_frame;
    DrawList m_list;
    DrawList m_casters;
    // Empty while the camera being taken has no shadow light; Corners and Describe then leave
    // shadows out.
    std::optional<ShadowView> m_shadowView;
    /// The eye of the camera being taken while the fog reaches it.
    std::optional<Vector3> m_fogEye;
    // Keyed by address, so a texture that many draws read is copied once. The value is its index
    // in the frame's textures.
    std::map<const Texture*, int> m_textures;
    std::map<const RenderTexture*, int> m_targets;
};

CapturedFrame Capturer::Run() {
    const Lighting& lighting = RenderSystem::Get().lighting;
    m_frame.ambient = {lighting.ambient.r, lighting.ambient.g, lighting.ambient.b};
    m_frame.fogColor = {lighting.fogColor.r, lighting.fogColor.g, lighting.fogColor.b};
    std::vector<Camera*> cameras;
    RenderSystem::Get().SortCameras(cameras);
    for (const Camera* camera : cameras) {
        TakeCamera(*camera);
    }
    // The frame is moved out, so a capturer serves for one run; CaptureFrame makes a new one each
    // time.
    return std::move(m_frame);
}

void Capturer::TakeCamera(const Camera& camera) {
    RenderSystem& system = RenderSystem::Get();
    m_fogEye.reset();
    if (system.lighting.fog && camera.allowFog) {
        m_fogEye = camera.GetTransform().Position();
    }
    m_list.Begin(camera, camera.ViewMatrix(), camera.ProjectionMatrix());
    Gather(m_list, camera.cullingMask, false);
    m_list.Sort();
    m_shadowView.reset();
    // The camera's list must be complete by now, since ShadowLight searches it for a receiver. The
    // reset just before keeps an earlier camera's shadow view from reaching this one.
    if (const Light* light = ShadowLight(camera, m_list)) {
        const ShadowBox box = ShadowBoxOf(camera, *light, system.quality);
        m_casters.Begin(camera, box.view, box.projection);
        m_casters.CastInto(m_list, box.distance, box.reach);
        Gather(m_casters, camera.cullingMask & light->cullingMask, true);
        const Matrix4 viewProjection = box.projection * box.view;
        // Halving and then adding a half takes clip coordinates from the range -1 to 1 into 0 to
        // 1: -1 becomes 0, 0 becomes 0.5 and 1 stays 1.
        m_shadowView = {viewProjection, ComposeMatrix(Vector3(0.5f), Quaternion(), Vector3(0.5f)) * viewProjection};
        // Taken ahead of the camera's own draws, which read the finished map. The target of -1
        // does not mean the screen here, as the shadow flag is set.
        Take(m_casters, viewProjection, true, -1, CapturedClear::Depth);
        m_frame.shadowSide = box.side;
        const Color sun = light->color * light->intensity;
        // The light's forward is the way its rays travel, so the negative points from a surface
        // towards the sun.
        m_frame.toSun = -light->GetTransform().Forward();
        m_frame.sunColor = {sun.r, sun.g, sun.b};
    }
    // Any mode other than Nothing and Color clears the depth alone.
    const CapturedClear clear = camera.clearMode == ClearMode::Nothing ? CapturedClear::Nothing
                                : camera.clearMode == ClearMode::Color ? CapturedClear::ColorAndDepth
                                                                       : CapturedClear::Depth;
    const Color background = camera.backgroundColor;
    Take(m_list, camera.ProjectionMatrix() * camera.ViewMatrix(), false, TargetOf(camera.targetTexture.get()), clear,
         {background.r, background.g, background.b, background.a});
}

void Capturer::Take(const DrawList& list, const Matrix4& viewProjection, bool shadow, int target, CapturedClear clear,
                    Vector4 clearColor) {
    for (const DrawList::Item& item : list.Items()) {
        const bool opaque = item.queue <= RenderQueue::LastOpaque;
        // A caster goes into the map once, by its first pass, however many passes its material
        // has; transparent queues are left out.
        if (shadow && (item.pass != 0 || !opaque)) {
            continue;
        }
        CapturedDraw draw = Corners(list.CallOf(item), viewProjection);
        draw.shadow = shadow;
        draw.target = target;
        // The first draw taken carries the clear and the later ones get Nothing, so they do not
        // wipe it. Items skipped above do not use it up.
        draw.clear = std::exchange(clear, CapturedClear::Nothing);
        draw.clearColor = clearColor;
        // Shadow draws keep the default state: no texture or blending, with depth tested and
        // written.
        if (!shadow) {
            Describe(list, item, draw);
        }
        m_frame.draws.push_back(std::move(draw));
    }
}

CapturedDraw Capturer::Corners(const DrawCall& call, const Matrix4& viewProjection) const {
    CapturedDraw draw;
    // Lines have no triangles. The draw is still recorded without corners, so a clear that it
    // carries is kept.
    if (call.lines) {
        return draw;
    }
    std::vector<std::uint32_t> indices;
    std::vector<CapturedCorner> corners;
    const Vector2 scale = call.material->TextureScale();
    const Vector2 offset = call.material->TextureOffset();
    const Material& material = *call.material;
    // A shader that does not declare the main colour gets white, which leaves the vertex colours
    // unchanged.
    const Vector4 tint = material.GetShader()->Definition().Find(Properties::MainColor)
                             ? material.GetVector(Properties::MainColor)
                             : Vector4(1);
    const Lighting& lighting = RenderSystem::Get().lighting;
    // The lower bound avoids a division by zero when the fog starts and ends at the same distance.
    // With a start of 10 and an end of 60 this is 0.02, so a corner 35 away is half covered.
    const float fogPerUnit = 1 / std::max(lighting.fogEnd - lighting.fogStart, 0.001f);
    const auto corner = [&](Vector3 world, Vector3 normal, Color color, Vector2 uv) {
        const Vector4 place(world, 1);
        // The fourth component is dropped without a division, so the box's projection must leave
        // it at 1, as an orthographic one does.
        const Vector3 inMap = m_shadowView ? Vector3(m_shadowView->worldToMap * place) : Vector3(0);
        const Vector4 shade = Vector4(color.r, color.g, color.b, color.a) * tint;
        const float fog = m_fogEye ? Clamp01((glm::distance(world, *m_fogEye) - lighting.fogStart) * fogPerUnit) : 0;
        return CapturedCorner{viewProjection * place, normal, shade, uv * scale + offset, inMap, fog};
    };
    if (call.mesh) {
        const MeshData& data = call.mesh->Data();
        // The submeshes are joined because firstIndex counts through all of them: after a first
        // part of 6 indices, a firstIndex of 6 begins the second part.
        for (const auto& part : data.submeshes) {
            indices.insert(indices.end(), part.begin(), part.end());
        }
        for (std::uint32_t vertex = 0; vertex < data.positions.size(); ++vertex) {
            // Normals, texture coordinates and colours may be missing or shorter than the
            // positions, so each has its own default.
            const Vector3 normal = vertex < data.normals.size() ? data.normals[vertex] : Vector3(0, 1, 0);
            const Vector2 uv = vertex < data.uv.size() ? data.uv[vertex] : Vector2(0);
            const Color color = vertex < data.colors.size() ? data.colors[vertex] : Colors::White;
            corners.push_back(corner(Place(call, data, vertex, Vector4(data.positions[vertex], 1)),
                                     Place(call, data, vertex, Vector4(normal, 0)), color, uv));
        }
    } else {
        indices = call.geometry->Indices();
        for (const Vertex& vertex : call.geometry->Vertices()) {
            corners.push_back(
                corner(call.localToWorld * Vector4(vertex.position, 1), Vector3(0, 0, -1), vertex.color, vertex.uv));
        }
    }
    // The start is clamped first, so the subtraction below cannot wrap round. Of 12 indices, a
    // start of 6 and a count of 100 give the last 6; a start past the end gives none.
    const std::size_t first = std::min(call.firstIndex, indices.size());
    const std::size_t count = std::min(call.indexCount, indices.size() - first);
    for (std::size_t i = first; i < first + count; ++i) {
        // An index past the vertices gives a default corner instead of being dropped, which keeps
        // the following corners grouped in the right threes.
        draw.corners.push_back(indices[i] < corners.size() ? corners[indices[i]] : CapturedCorner{});
    }
    return draw;
}

void Capturer::Describe(const DrawList& list, const DrawList::Item& item, CapturedDraw& draw) {
    const DrawCall& call = list.CallOf(item);
    const ShaderPass& pass = call.material->GetShader()->Definition().passes[item.pass];
    const RenderState state = StateOf(pass, *call.material);
    // A texture set on the call itself takes precedence over the material's.
    draw.texture = TextureOf(call.texture ? call.texture : call.material->GetTexture().get());
    draw.lit = (pass.features & Shadowed) != 0;
    // One shader feature decides both flags, so a shadowed draw is also a lit one.
    draw.shadowed = draw.lit && call.receivesShadows && m_shadowView;
    draw.fogged = (pass.features & Fogged) && m_fogEye;
    // A source factor of One with a destination of Zero simply replaces what is there, so it does
    // not count as blending.
    draw.blended = state.source != BlendFactor::One || state.destination != BlendFactor::Zero;
    // A test that always passes rejects nothing, so it is recorded as no test.
    draw.depthTest = state.depthTest != DepthTest::Off && state.depthTest != DepthTest::Always && !call.ignoresDepth;
    draw.depthWrite = state.depthWrite;
    draw.cullFront = state.cull == Cull::Front;
    draw.cullBack = state.cull == Cull::Back;
    const Matrix4& pose = call.localToWorld;
    // This is the determinant of the pose's three axes. A scale of (-1, 1, 1) gives -1 and counts
    // as mirrored, while mirroring two axes gives 1 and does not.
    draw.mirrored = glm::dot(glm::cross(Vector3(pose[0]), Vector3(pose[1])), Vector3(pose[2])) < 0;
}

int Capturer::TargetOf(const RenderTexture* texture) {
    if (!texture) {
        return -1;
    }
    // The number offered is the current size, which is the index that the push below fills; a
    // target already known keeps its old number.
    const auto [found, added] = m_targets.try_emplace(texture, static_cast<int>(m_frame.targets.size()));
    if (added) {
        m_frame.targets.push_back({texture->Width(), texture->Height()});
    }
    return found->second;
}

int Capturer::TextureOf(const Texture* texture) {
    if (!texture) {
        return -1;
    }
    const auto [found, added] = m_textures.try_emplace(texture, static_cast<int>(m_frame.textures.size()));
    if (!added) {
        return found->second;
    }
    CapturedTexture copy{texture->Width(), texture->Height(), texture->Sampling()};
    // The pixels are copied, so the capture does not change when the texture is drawn to or freed
    // later.
    copy.pixels.assign(texture->Pixels().begin(), texture->Pixels().end());
    if (const auto* drawn = dynamic_cast<const RenderTexture*>(texture)) {
        // The screen's own texture gets no number among the targets, because draws to the screen
        // carry -1. TargetOf adds only to the targets, so the texture number reserved above still
        // matches the push below.
        copy.target = drawn == RenderSystem::Get().Screen().get() ? -1 : TargetOf(drawn);
    }
    m_frame.textures.push_back(std::move(copy));
    return found->second;
}

} // namespace

CapturedFrame CaptureFrame() {
    return Capturer().Run();
}

} // namespace Nimbus::Bench
