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

namespace Nimbus::Bench {

namespace {

bool Sees(int mask, int layer) {
    return (static_cast<unsigned>(mask) >> layer) & 1;
}

void Gather(DrawList& list, int mask, bool castersOnly) {
    for (Drawable* drawable : RenderSystem::Get().drawables.Items()) {
        const int layer = drawable->GetEntity().Layer();
        if (Sees(mask, layer) && (!castersOnly || drawable->CastsShadows())) {
            list.SetOwner(drawable->InstanceId(), layer);
            drawable->Submit(list);
        }
    }
}

/// Where a mesh's vertex stands in the world: by its bones when the call has them.
Vector4 Place(const DrawCall& call, const MeshData& data, std::uint32_t vertex) {
    const Vector4 position(data.positions[vertex], 1);
    if (call.bones.empty() || vertex >= data.skin.size()) {
        return call.localToWorld * position;
    }
    Vector4 sum(0);
    const SkinWeights& skin = data.skin[vertex];
    for (std::size_t i = 0; i < skin.bones.size(); ++i) {
        if (skin.weights[i] > 0 && skin.bones[i] < call.bones.size()) {
            sum += skin.weights[i] * (call.bones[skin.bones[i]] * position);
        }
    }
    return sum;
}

CapturedDraw Corners(const DrawCall& call, const Matrix4& viewProjection, bool shadow) {
    CapturedDraw draw{.shadow = shadow};
    if (call.lines) {
        return draw;
    }
    std::vector<std::uint32_t> indices;
    std::vector<Vector4> places;
    if (call.mesh) {
        const MeshData& data = call.mesh->Data();
        for (const auto& part : data.submeshes) {
            indices.insert(indices.end(), part.begin(), part.end());
        }
        for (std::uint32_t vertex = 0; vertex < data.positions.size(); ++vertex) {
            places.push_back(viewProjection * Place(call, data, vertex));
        }
    } else {
        indices = call.geometry->Indices();
        for (const Vertex& vertex : call.geometry->Vertices()) {
            places.push_back(viewProjection * call.localToWorld * Vector4(vertex.position, 1));
        }
    }
    const std::size_t first = std::min(call.firstIndex, indices.size());
    const std::size_t count = std::min(call.indexCount, indices.size() - first);
    for (std::size_t i = first; i < first + count; ++i) {
        draw.corners.push_back(indices[i] < places.size() ? places[indices[i]] : Vector4(0));
    }
    return draw;
}

void Take(const DrawList& list, const Matrix4& viewProjection, bool shadow, CapturedFrame& frame) {
    for (const DrawList::Item& item : list.Items()) {
        const bool opaque = item.queue <= RenderQueue::LastOpaque;
        if (!shadow || (item.pass == 0 && opaque)) {
            frame.draws.push_back(Corners(list.CallOf(item), viewProjection, shadow));
        }
    }
}

/// As the renderer chooses it: only for a list that has something to receive the shadows.
const Light* ShadowLight(const Camera& camera, const DrawList& list) {
    const Quality& quality = RenderSystem::Get().quality;
    const auto receives = [&list](const DrawList::Item& item) {
        const DrawCall& call = list.CallOf(item);
        return call.receivesShadows && (call.material->GetShader()->Definition().passes[item.pass].features & Shadowed);
    };
    if (quality.level <= 0 || !(camera.nearClipPlane < quality.shadowDistance) ||
        std::ranges::none_of(list.Items(), receives)) {
        return nullptr;
    }
    const Light* brightest = nullptr;
    for (const Light* light : RenderSystem::Get().lights) {
        const bool casts = light->type == LightType::Directional && light->shadows != LightShadows::None;
        if (casts && (light->cullingMask & camera.cullingMask) &&
            (!brightest || light->intensity > brightest->intensity)) {
            brightest = light;
        }
    }
    return brightest;
}

} // namespace

CapturedFrame CaptureFrame() {
    RenderSystem& system = RenderSystem::Get();
    std::vector<Camera*> cameras;
    system.SortCameras(cameras);
    CapturedFrame frame;
    DrawList list;
    DrawList casters;
    for (const Camera* camera : cameras) {
        list.Begin(*camera, camera->ViewMatrix(), camera->ProjectionMatrix());
        Gather(list, camera->cullingMask, false);
        list.Sort();
        if (const Light* light = ShadowLight(*camera, list)) {
            const ShadowBox box = ShadowBoxOf(*camera, *light, system.quality);
            casters.Begin(*camera, box.view, box.projection);
            casters.CastInto(list, box.distance, box.reach);
            Gather(casters, camera->cullingMask & light->cullingMask, true);
            Take(casters, box.projection * box.view, true, frame);
            frame.shadowSide = box.side;
        }
        Take(list, camera->ProjectionMatrix() * camera->ViewMatrix(), false, frame);
    }
    return frame;
}

} // namespace Nimbus::Bench
