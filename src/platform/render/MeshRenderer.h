#pragma once

#include "platform/render/Renderer.h"

namespace Nimbus {

/// Draws a rigid mesh.
class MeshRenderer final : public Renderer {
public:
    static void Describe(Fields& fields);

    const std::shared_ptr<Mesh>& SharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }
    /// First replaces a shared mesh by a copy that is this renderer's own, or a missing one by an empty one.
    const std::shared_ptr<Mesh>& OwnMesh();

    Bounds WorldBounds() override;
    void Submit(DrawList& list) override;

private:
    std::shared_ptr<Mesh> m_mesh;
    std::weak_ptr<Mesh> m_own;
};

/// Bends a mesh by its bones, on the GPU. A bone may be anywhere in the scene; in place of one that is missing or
/// destroyed, its vertices rest on the renderer's own transform.
class SkinnedMeshRenderer final : public Renderer {
public:
    static constexpr std::size_t MaxBones = 256;

    static void Describe(Fields& fields);

    const std::shared_ptr<Mesh>& SharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    /// Around the present pose.
    Bounds WorldBounds() override;
    void Submit(DrawList& list) override;

    /// In the order of the mesh's bind poses.
    std::vector<Ref<Transform>> bones;

private:
    void MeasureBones();

    std::shared_ptr<Mesh> m_mesh;
    /// Around the vertices that each bone moves, in the mesh's space.
    std::vector<std::optional<Bounds>> m_reach;
    std::uint64_t m_measuredRevision = 0;
    std::vector<Matrix4> m_pose;
};

} // namespace Nimbus
