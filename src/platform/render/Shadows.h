#pragma once

#include "platform/core/Asset.h"
#include "platform/render/Geometry.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"

#include <array>

namespace Nimbus {

/// A round shadow at the entity's position, shown while a `BlobShadowManager` is live.
class BlobShadow final : public Component {
public:
    static void Describe(Fields& fields);

    float radius = 0.5f;
    float opacity = 0.5f;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Draws all blob shadows in one call.
class BlobShadowManager final : public Drawable {
public:
    /// The one created last. If there is none, one is made that survives level loads.
    static BlobShadowManager& Instance();

    void Submit(DrawList& list) override;

private:
    void OnCreated() override;

    Geometry m_geometry;
    std::shared_ptr<Material> m_material;
};

/// A mesh's triangles in a tree of boxes, to find those in a region.
class MeshTree final : public Asset {
public:
    static void Describe(auto& fields) { fields.Add("mesh", &MeshTree::GetMesh, &MeshTree::SetMesh); }

    const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }
    /// Takes the triangles as they are now.
    void SetMesh(std::shared_ptr<Mesh> mesh);
    /// Appends the corners of the triangles whose boxes touch the region, which is in the mesh's space.
    void Collect(const Bounds& region, std::vector<Vector3>& corners) const;

private:
    using Triangle = std::array<Vector3, 3>;

    /// Nodes are stored parents first, so that passing over a subtree is a jump to `next`.
    struct Node {
        Bounds bounds;
        std::size_t first;
        std::size_t count;
        std::size_t next;
    };

    void Build(std::size_t first, std::size_t count);

    std::shared_ptr<Mesh> m_mesh;
    std::vector<Triangle> m_triangles;
    std::vector<Node> m_nodes;
};

/// The region in which a light's shadows of a target fall.
class LightProjector final : public Component {
public:
    static void Describe(Fields& fields);

    /// The target's bounds, swept along the light as far as `farClipPlane`. Nothing without light or target.
    std::optional<Bounds> Region() const;

    Ref<Light> light;
    Ref<Transform> target;
    /// Relative to the target's position.
    Bounds targetBounds;
    float farClipPlane = 10;
};

/// Shows shadows on scenery whose own shader does not, by drawing its triangles in the projector's region again.
/// When it is created it gives its entity a `MeshRenderer`.
class MeshShadowReceiver final : public Component {
public:
    static void Describe(Fields& fields);

    std::shared_ptr<MeshTree> meshTree;
    /// What places the tree's mesh in the world.
    Ref<Transform> meshTransform;
    Ref<LightProjector> projector;

private:
    void OnCreated() override;
    void OnLateFrame() override;

    Bounds m_builtRegion;
    std::weak_ptr<MeshTree> m_builtTree;
};

} // namespace Nimbus
