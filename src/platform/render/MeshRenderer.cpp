/*
 * Places a mesh by one transform, or bends it by its bones, and hands it to the draw list.
 * `Submit` asks `WorldBounds` for a box, gives up if the list cannot see it, and leaves the split
 * by material to `SubmitMesh`. For a skinned mesh `WorldBounds` also fills the bone matrices for
 * the call, and scans the vertices again only after the mesh's revision has changed.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/assets/Mesh.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/render/DrawList.h"

namespace Nimbus {

namespace {

// The first part is taken whole, since merging it into a default box would stretch the sum to that
// box.
void Include(std::optional<Bounds>& sum, const Bounds& part) {
    if (sum) {
        sum->Include(part);
    } else {
        sum = part;
    }
}

} // namespace

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("mesh", &MeshRenderer::SharedMesh, &MeshRenderer::SetSharedMesh);
}

const std::shared_ptr<Mesh>& MeshRenderer::OwnMesh() {
    // The mark fails once another mesh has been set, and the next call copies again; until then
    // the same copy comes back.
    if (!m_mesh || m_own.lock() != m_mesh) {
        m_mesh = m_mesh ? std::make_shared<Mesh>(m_mesh->Data()) : std::make_shared<Mesh>();
        m_own = m_mesh;
    }
    return m_mesh;
}

Bounds MeshRenderer::WorldBounds() {
    return (m_mesh ? m_mesh->GetBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) {
    const Bounds bounds = WorldBounds();
    if (m_mesh && list.IsVisible(bounds)) {
        DrawCall call = NewCall();
        call.mesh = m_mesh.get();
        call.localToWorld = GetTransform().LocalToWorld();
        SubmitMesh(list, call, bounds.center);
    }
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("mesh", &SkinnedMeshRenderer::SharedMesh, &SkinnedMeshRenderer::SetSharedMesh);
    fields.Add("bones", &SkinnedMeshRenderer::bones);
}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    m_mesh = std::move(mesh);
    m_measuredRevision = 0;
}

Bounds SkinnedMeshRenderer::WorldBounds() {
    const Matrix4& rest = GetTransform().LocalToWorld();
    if (!m_mesh) {
        return Bounds().Transformed(rest);
    }
    if (m_measuredRevision != m_mesh->Revision()) {
        MeasureBones();
    }
    // A vertex ends up between the places where its bones would put it, so the boxes of the bones hold them all.
    std::optional<Bounds> sum;
    for (std::size_t i = 0; i < m_pose.size(); ++i) {
        const Transform* bone = i < bones.size() ? bones[i].Get() : nullptr;
        // The bind pose takes a vertex from the mesh's space to the bone's, and the bone takes it
        // to the world. Without a bone the renderer's own matrix does both.
        m_pose[i] = bone ? bone->LocalToWorld() * m_mesh->Data().bindPoses[i] : rest;
        if (m_reach[i]) {
            Include(sum, m_reach[i]->Transformed(m_pose[i]));
        }
    }
    return sum ? *sum : m_mesh->GetBounds().Transformed(rest);
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    // This has to come before `m_pose` is read below, because it also computes the pose.
    const Bounds bounds = WorldBounds();
    if (m_mesh && list.IsVisible(bounds)) {
        DrawCall call = NewCall();
        call.mesh = m_mesh.get();
        call.localToWorld = GetTransform().LocalToWorld();
        call.bones = m_pose;
        SubmitMesh(list, call, bounds.center);
    }
}

void SkinnedMeshRenderer::MeasureBones() {
    const MeshData& data = m_mesh->Data();
    // Noted before the check below, so that a mesh with 257 bones logs its error once for each
    // revision and not in every frame.
    m_measuredRevision = m_mesh->Revision();
    m_pose.clear();
    if (data.bindPoses.size() > MaxBones) {
        EngineLog::Error("The mesh \"{0}\" has more than {1} bones, and is drawn rigid", m_mesh->Name(), MaxBones);
        return;
    }
    m_pose.resize(m_mesh->IsSkinned() ? data.bindPoses.size() : 0);
    m_reach.assign(m_pose.size(), std::nullopt);
    for (std::size_t vertex = 0; vertex < data.skin.size(); ++vertex) {
        const SkinWeights& skin = data.skin[vertex];
        for (std::size_t i = 0; i < skin.bones.size(); ++i) {
            // Weights of 0.7, 0.3 and 0 add the vertex to two boxes. Counting the zero would
            // stretch the box of a bone that does not move it.
            if (skin.weights[i] > 0) {
                Include(m_reach[skin.bones[i]], {data.positions[vertex], Vector3(0)});
            }
        }
    }
}

} // namespace Nimbus
