/*
 * Holds a renderer's materials and turns its shape into one draw call per filled slot. Materials
 * are shared until somebody asks for an own one; then the slot gets a clone, and a weak mark
 * remembers it so that later requests return the same clone. Derived classes start from `NewCall`,
 * add shape and pose, and pass the call to `SubmitMesh` or `SubmitGeometry`.
 */
#include "platform/render/Renderer.h"

#include "platform/assets/Mesh.h"
#include "platform/core/Fields.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"

#include <algorithm>

namespace Nimbus {

void Renderer::Describe(Fields& fields) {
    fields.Add("materials", &Renderer::SharedMaterials, &Renderer::SetSharedMaterials);
    fields.Add("sortingOrder", &Renderer::sortingOrder);
    fields.Add("castShadows", &Renderer::castShadows);
    fields.Add("receiveShadows", &Renderer::receiveShadows);
    fields.Add("lightmapIndex", &Renderer::lightmapIndex);
    fields.Add("lightmapScaleOffset", &Renderer::lightmapScaleOffset);
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return m_materials.empty() ? nullptr : m_materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Makes room in an empty list, but keeps any further slots.
    m_materials.resize(std::max<std::size_t>(m_materials.size(), 1));
    m_materials.front() = std::move(material);
}

std::shared_ptr<Material> Renderer::OwnMaterial(std::size_t slot) {
    if (slot >= m_materials.size() || !m_materials[slot]) {
        return nullptr;
    }
    if (!IsOwn(slot)) {
        m_materials[slot] = m_materials[slot]->Clone();
        MarkOwn(slot);
    }
    return m_materials[slot];
}

const MaterialList& Renderer::OwnMaterials() {
    for (std::size_t slot = 0; slot < m_materials.size(); ++slot) {
        OwnMaterial(slot);
    }
    return m_materials;
}

void Renderer::SetOwnMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    // Has to follow the assignment, because `MarkOwn` marks whatever the slot holds.
    MarkOwn(0);
}

DrawCall Renderer::NewCall() const {
    return {.sortingOrder = sortingOrder,
            .lightmapIndex = lightmapIndex,
            .lightmapScaleOffset = lightmapScaleOffset,
            .receivesShadows = receiveShadows};
}

void Renderer::SubmitMesh(DrawList& list, DrawCall call, Vector3 center) const {
    const auto& parts = call.mesh->Data().submeshes;
    call.indexCount = 0;
    for (std::size_t slot = 0; slot < m_materials.size(); ++slot) {
        if (slot < parts.size()) {
            // Steps past the part before, even if its slot was empty. Parts of 6, 9 and 3 indices
            // start at 0, 6 and 15; a fourth material skips this block and draws the 3 at 15
            // again.
            call.firstIndex += call.indexCount;
            call.indexCount = parts[slot].size();
        }
        call.material = m_materials[slot].get();
        if (call.material) {
            list.Add(call, center);
        }
    }
}

void Renderer::SubmitGeometry(DrawList& list, DrawCall call, Vector3 center) const {
    for (const auto& material : m_materials) {
        call.material = material.get();
        if (call.material) {
            list.Add(call, center);
        }
    }
}

bool Renderer::IsOwn(std::size_t slot) const {
    if (slot == 0) {
        // Setting another material makes the comparison fail without any need to clear the mark.
        // An expired mark locks to null, which cannot equal a filled slot; `OwnMaterial` has ruled
        // out empty ones.
        return m_ownFirst.lock() == m_materials[0];
    }
    return slot - 1 < m_ownRest.size() && m_ownRest[slot - 1].lock() == m_materials[slot];
}

void Renderer::MarkOwn(std::size_t slot) {
    if (slot == 0) {
        m_ownFirst = m_materials[0];
        return;
    }
    // Slot 3 is kept at index 2 and needs a size of 3. The list never shrinks here, so marks of
    // higher slots survive.
    m_ownRest.resize(std::max(m_ownRest.size(), slot));
    m_ownRest[slot - 1] = m_materials[slot];
}

} // namespace Nimbus
