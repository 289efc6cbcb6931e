#include "platform/widgets/Graphic.h"

#include "platform/core/Fields.h"
#include "platform/render/Material.h"

namespace Nimbus {

void Graphic::Describe(Fields& fields) {
    fields.Add("color", &Graphic::GetColor, &Graphic::SetColor);
    fields.Add("material", &Graphic::material);
    fields.Add("takesHits", &Graphic::takesHits);
}

void Graphic::SetColor(Color color) {
    if (std::exchange(m_color, color) != color) {
        MarkMeshDirty();
    }
}

void Graphic::RebuildIfDirty(float pixelsPerUnit) {
    if (!m_dirty && pixelsPerUnit == m_pixelsPerUnit && !IsMeshStale()) {
        return;
    }
    m_dirty = false;
    m_pixelsPerUnit = pixelsPerUnit;
    ++m_revision;
    m_mesh.Clear();
    const Entity& entity = GetEntity();
    OnBuildMesh(m_mesh);
    for (std::size_t i = 0; i < entity.Components().size(); ++i) {
        auto* modifier = dynamic_cast<MeshModifier*>(entity.Components()[i]);
        if (modifier && entity.Components()[i]->IsLive()) {
            modifier->ModifyMesh(m_mesh);
        }
    }
}

void Graphic::OnBuildMesh(Geometry& mesh) {
    AddRect(mesh, GetRect().LocalRect(), {0, 0, 1, 1}, m_color);
}

void Graphic::OnEnabled() {
    Widget::OnEnabled();
    MarkMeshDirty();
}

void Graphic::AddRect(Geometry& mesh, const Rect& rect, const Rect& uv, Color color) {
    const auto corner = [&](float x, float y) {
        const Vector2 share(x, y);
        return Vertex{Vector3(rect.Min() + rect.Size() * share, 0), color, uv.Min() + uv.Size() * share};
    };
    mesh.AddQuad(corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0));
}

} // namespace Nimbus
