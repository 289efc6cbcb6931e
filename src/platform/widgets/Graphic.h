#pragma once

#include "platform/render/Geometry.h"
#include "platform/widgets/Widget.h"

namespace Nimbus {

class Material;
class Texture;

/// For live components beside a graphic: each may change the mesh, in their order.
class MeshModifier {
public:
    virtual void ModifyMesh(Geometry& mesh) = 0;

protected:
    virtual ~MeshModifier() = default;
};

/// For live components beside a graphic or above it: each may let the pointer pass.
class HitFilter {
public:
    virtual bool AcceptsHit(Vector2 screenPoint, const Camera& camera) const = 0;

protected:
    virtual ~HitFilter() = default;
};

/// A widget that is drawn; by itself, a plain rectangle. However often it is marked, its mesh is built once a frame.
class Graphic : public Widget, public ResizeListener {
public:
    static void Describe(Fields& fields);
    /// Its corners run clockwise from the top left.
    static void AddRect(Geometry& mesh, const Rect& rect, const Rect& uv, Color color);

    Color GetColor() const { return m_color; }
    void SetColor(Color color);
    /// Multiplies the finished mesh; a control shows its state with it.
    Color Tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }
    /// Null for plain white.
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }

    void MarkMeshDirty() { m_dirty = true; }
    /// In the entity's space, as last built.
    const Geometry& GetMesh() const { return m_mesh; }
    /// Counts the builds.
    std::uint32_t MeshRevision() const { return m_revision; }
    /// For the canvas, which gives the screen pixels to one of its units.
    void RebuildIfDirty(float pixelsPerUnit);

    /// Null for the plain interface material.
    std::shared_ptr<Material> material;
    bool takesHits = true;

protected:
    /// The mesh is empty when this is called.
    virtual void OnBuildMesh(Geometry& mesh);
    /// Asked once a frame, for a mesh that can go out of date unmarked.
    virtual bool IsMeshStale() const { return false; }
    void OnResized() override { MarkMeshDirty(); }
    void OnEnabled() override;

    float PixelsPerUnit() const { return m_pixelsPerUnit; }

private:
    Geometry m_mesh;
    Color m_color = Colors::White;
    Color m_tint = Colors::White;
    float m_pixelsPerUnit = 1;
    std::uint32_t m_revision = 0;
    bool m_dirty = true;
};

} // namespace Nimbus
