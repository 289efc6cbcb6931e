#pragma once

#include "platform/render/DrawCall.h"
#include "platform/render/Drawable.h"

#include <memory>

namespace Nimbus {

using MaterialList = std::vector<std::shared_ptr<Material>>;

/// Base of all that draws a shape with a list of materials.
class Renderer : public Drawable {
public:
    static void Describe(Fields& fields);

    /// Changing a shared material changes everything that uses it. An empty slot draws nothing.
    const MaterialList& SharedMaterials() const { return m_materials; }
    void SetSharedMaterials(MaterialList materials) { m_materials = std::move(materials); }
    /// The first slot.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// These first replace a shared material by a copy that is this renderer's own. Null for an empty slot.
    std::shared_ptr<Material> OwnMaterial(std::size_t slot = 0);
    const MaterialList& OwnMaterials();
    /// Takes it for the first slot as this renderer's own, so that `OwnMaterial` does not copy it.
    void SetOwnMaterial(std::shared_ptr<Material> material);

    virtual Bounds WorldBounds() = 0;
    bool CastsShadows() const override { return castShadows; }

    int sortingOrder = 0;
    bool castShadows = true;
    bool receiveShadows = true;
    int lightmapIndex = DrawCall::NoLightmap;
    /// Scale in x and y and offset in z and w, applied to the second UV set.
    Vector4 lightmapScaleOffset{1, 1, 0, 0};

protected:
    /// A call with this renderer's settings, but no shape, pose or material.
    DrawCall NewCall() const;
    /// One call for each material. Material i draws part i of the mesh; further ones draw the last part again.
    void SubmitMesh(DrawList& list, DrawCall call, Vector3 center) const;
    /// The whole of it once for each material.
    void SubmitGeometry(DrawList& list, DrawCall call, Vector3 center) const;

private:
    /// Whether the slot still holds the copy that was made or taken as this renderer's own.
    bool IsOwn(std::size_t slot) const;
    void MarkOwn(std::size_t slot);

    MaterialList m_materials;
    // The first slot's mark stands apart: most renderers have one material, and marking it then allocates nothing.
    std::weak_ptr<Material> m_ownFirst;
    std::vector<std::weak_ptr<Material>> m_ownRest;
};

} // namespace Nimbus
