/*
 * Draws three helpers for shadows on the ground. Enabled blobs register with the render system,
 * and the manager gathers the visible ones into one geometry for each draw list. For real shadows
 * on scenery, LightProjector works out the box in which a target's shadow can fall, MeshTree finds
 * the scenery triangles in that box, and MeshShadowReceiver makes them into a mesh that is drawn
 * again over the scenery. That mesh is rebuilt late in the frame, and just when the box has left
 * the part already built.
 */
#include "platform/render/Shadows.h"

#include "platform/assets/Mesh.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <numeric>

namespace Nimbus {

namespace {

/// Keeps a blob clear of the ground.
constexpr float BlobLift = 0.03f;
constexpr std::size_t TrianglesPerLeaf = 8;
/// A receiver takes this much more than its region, so that it need not be rebuilt for every step of the target.
constexpr float ReceiverMargin = 2;

// Starts from an inside-out box that the first corner replaces, so the list must not be empty.
template <class Triangles>
Bounds Around(const Triangles& triangles) {
    Vector3 least(Unlimited);
    Vector3 most(-Unlimited);
    for (const auto& triangle : triangles) {
        for (const Vector3& corner : triangle) {
            least = glm::min(least, corner);
            most = glm::max(most, corner);
        }
    }
    return Bounds::FromCorners(least, most);
}

} // namespace

void BlobShadow::Describe(Fields& fields) {
    fields.Add("radius", &BlobShadow::radius);
    fields.Add("opacity", &BlobShadow::opacity);
}

void BlobShadow::OnEnabled() {
    RenderSystem::Get().blobs.Add(*this);
}

void BlobShadow::OnDisabled() {
    RenderSystem::Get().blobs.Remove(*this);
}

BlobShadowManager& BlobShadowManager::Instance() {
    if (BlobShadowManager* manager = RenderSystem::Get().blobManager.Get()) {
        return *manager;
    }
    Entity& entity = Entity::Create("BlobShadowManager");
    entity.KeepAcrossLevels();
    return entity.AddComponent<BlobShadowManager>();
}

// Replaces whichever manager was registered before, so Instance returns the newest.
void BlobShadowManager::OnCreated() {
    m_material = Material::Create(ShaderNames::BlobShadow);
    RenderSystem::Get().blobManager = this;
}

void BlobShadowManager::Submit(DrawList& list) {
    m_geometry.Clear();
    for (const BlobShadow* blob : RenderSystem::Get().blobs.Items()) {
        const Transform& pose = blob->GetTransform();
        const Vector3 center = pose.Position() + Axis::Up * BlobLift;
        // The length of the first matrix column is the scale along x: a radius of 0.5 at scale 2
        // gives a quad 2 wide. The quad itself stays level, whatever the entity's rotation.
        const float width = 2 * blob->radius * glm::length(Vector3(pose.LocalToWorld()[0]));
        const auto corner = [&](float u, float v) {
            return Vertex{center + Vector3(u - 0.5f, 0, v - 0.5f) * width, {0, 0, 0, blob->opacity}, {u, v}};
        };
        if (list.IsVisible({center, {width, 0, width}})) {
            m_geometry.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
        }
    }
    // The list gets a pointer to the member geometry, which is refilled by the next Submit. The
    // corners are already in world space, so the call carries no matrix.
    list.Add({.geometry = &m_geometry, .material = m_material.get()}, Vector3(0));
}

void MeshTree::SetMesh(std::shared_ptr<Mesh> mesh) {
    m_mesh = std::move(mesh);
    m_triangles.clear();
    m_nodes.clear();
    if (!m_mesh) {
        return;
    }
    const std::vector<Vector3>& positions = m_mesh->Data().positions;
    for (const auto& indices : m_mesh->Data().submeshes) {
        // Indices are read in threes, so the length of each list must be a multiple of three.
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            m_triangles.push_back({positions[indices[i]], positions[indices[i + 1]], positions[indices[i + 2]]});
        }
    }
    if (!m_triangles.empty()) {
        Build(0, m_triangles.size());
    }
}

// Sorts the triangles of this range in place, so that a node needs just a start and a count.
// Twenty triangles become halves of ten and leaves of five, seven nodes in all; the first half is
// node 1, and its next is 4, where the second half begins.
void MeshTree::Build(std::size_t first, std::size_t count) {
    const std::span<Triangle> triangles = std::span(m_triangles).subspan(first, count);
    const Bounds bounds = Around(triangles);
    const bool leaf = count <= TrianglesPerLeaf;
    const std::size_t index = m_nodes.size();
    // An inner node gets a count of 0, so Collect tests triangles in leaves alone.
    m_nodes.push_back({bounds, first, leaf ? count : 0, 0});
    if (!leaf) {
        const Vector3 size = bounds.size;
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
        const std::size_t half = count / 2;
        // Splits at the median along the longest side, by each triangle's first corner. Halving by
        // number keeps the tree shallow even where many triangles lie at the same place.
        std::ranges::nth_element(triangles, triangles.begin() + static_cast<std::ptrdiff_t>(half), {},
                                 [axis](const Triangle& triangle) { return triangle[0][axis]; });
        Build(first, half);
        Build(first + half, count - half);
    }
    // Known once both halves are stored. The node is reached by index, as the recursion may have
    // moved the vector's memory.
    m_nodes[index].next = m_nodes.size();
}

void MeshTree::Collect(const Bounds& region, std::vector<Vector3>& corners) const {
    for (std::size_t i = 0; i < m_nodes.size();) {
        const Node& node = m_nodes[i];
        if (!node.bounds.Overlaps(region)) {
            i = node.next;
            continue;
        }
        for (const Triangle& triangle : std::span(m_triangles).subspan(node.first, node.count)) {
            if (Around(std::span(&triangle, 1)).Overlaps(region)) {
                corners.insert(corners.end(), triangle.begin(), triangle.end());
            }
        }
        // After an inner node this is its first child, after a leaf the node that follows its
        // subtree.
        ++i;
    }
}

void LightProjector::Describe(Fields& fields) {
    fields.Add("light", &LightProjector::light);
    fields.Add("target", &LightProjector::target);
    fields.Add("targetBounds", &LightProjector::targetBounds);
    fields.Add("farClipPlane", &LightProjector::farClipPlane);
}

std::optional<Bounds> LightProjector::Region() const {
    if (!light || !target) {
        return std::nullopt;
    }
    Bounds region{target->Position() + targetBounds.center, targetBounds.size};
    // The union of the box and its copy at the far end. For a target 2 high at height 0, a light
    // facing straight down and a distance of 10, it reaches from -11 to 1.
    region.Include(Bounds{region.center + light->GetTransform().Forward() * farClipPlane, region.size});
    return region;
}

void MeshShadowReceiver::Describe(Fields& fields) {
    fields.Add("meshTree", &MeshShadowReceiver::meshTree);
    fields.Add("meshTransform", &MeshShadowReceiver::meshTransform);
    fields.Add("projector", &MeshShadowReceiver::projector);
}

void MeshShadowReceiver::OnCreated() {
    auto& renderer = GetEntity().GetOrAddComponent<MeshRenderer>();
    // The mesh repeats scenery triangles, which should not cast a second time.
    renderer.castShadows = false;
    if (!renderer.SharedMaterial()) {
        renderer.SetSharedMaterial(Material::Create(ShaderNames::ShadowReceiver));
    }
}

void MeshShadowReceiver::OnLateFrame() {
    auto* renderer = GetEntity().GetComponent<MeshRenderer>();
    if (!renderer) {
        return;
    }
    const auto region = projector && projector->IsLive() ? projector->Region() : std::nullopt;
    if (!region || !meshTree || !meshTransform) {
        // Takes away the last patch, which would otherwise stay on the ground.
        renderer->SetSharedMesh(nullptr);
        return;
    }
    // The collected corners are in the space of the tree's mesh, so this entity must take that
    // mesh's pose to lay them exactly over the scenery. It is done before the early return below,
    // as the scenery may move while the patch stays valid.
    Transform& pose = GetTransform();
    pose.SetPosition(meshTransform->Position());
    pose.SetRotation(meshTransform->Rotation());
    pose.SetWorldScale(meshTransform->WorldScale());

    const Bounds wanted = region->Transformed(meshTransform->WorldToLocal());
    const bool covered = m_builtRegion.Contains(wanted.Min()) && m_builtRegion.Contains(wanted.Max());
    if (covered && renderer->SharedMesh() && m_builtTree.lock() == meshTree) {
        return;
    }
    // The margin counts on both sides and in the mesh's units: a box 4 wide is built 8 wide, and
    // the target may move 2 either way before the next rebuild.
    m_builtRegion = {wanted.center, wanted.size + 2 * ReceiverMargin};
    m_builtTree = meshTree;
    MeshData data;
    meshTree->Collect(m_builtRegion, data.positions);
    auto& indices = data.submeshes.emplace_back(data.positions.size());
    std::iota(indices.begin(), indices.end(), 0);
    data.ComputeNormals();
    renderer->OwnMesh()->SetData(std::move(data));
}

} // namespace Nimbus
