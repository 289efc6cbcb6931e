#include "platform/widgets/CanvasContent.h"

#include "platform/core/EngineLog.h"
#include "platform/render/DrawList.h"
#include "platform/widgets/Canvas.h"

#include <ranges>

namespace Nimbus {

namespace {

template <class T>
const T* LiveComponent(const Entity& entity) {
    const T* found = entity.GetComponent<T>();
    return found && found->IsLive() ? found : nullptr;
}

bool PassesFilters(const Entity& hit, Vector2 screenPoint, const Camera& camera) {
    for (const Entity* entity = &hit; entity; entity = entity->Parent()) {
        for (const Component* component : std::vector(entity->Components())) {
            const auto* filter = dynamic_cast<const HitFilter*>(component);
            if (filter && component->IsLive() && !filter->AcceptsHit(screenPoint, camera)) {
                return false;
            }
        }
    }
    return true;
}

Rect BoundsOf(const Geometry& mesh, const Matrix4& matrix) {
    Bounds bounds{mesh.Vertices().front().position, Vector3(0)};
    for (const Vertex& vertex : mesh.Vertices()) {
        bounds.Include(vertex.position);
    }
    bounds = bounds.Transformed(matrix);
    return Rect::FromCorners(Vector2(bounds.Min()), Vector2(bounds.Max()));
}

} // namespace

std::size_t CanvasContent::AddScope(const Entity& entity, std::size_t outer, bool clips) {
    const Scope scope{outer, entity.GetComponent<Canvas>(), LiveComponent<WidgetGroup>(entity),
                      clips ? LiveComponent<RectClip>(entity) : nullptr};
    if (!scope.canvas && !scope.group && !scope.clip) {
        return outer;
    }
    m_scopes.push_back(scope);
    return m_scopes.size() - 1;
}

void CanvasContent::Collect(const Entity& entity, std::size_t outer) {
    const std::size_t scope = AddScope(entity, outer, true);
    if (Graphic* graphic = entity.GetComponent<Graphic>(); graphic && graphic->IsLive()) {
        m_items.push_back({graphic, scope});
    }
    for (const Entity* child : entity.Children()) {
        const Canvas* nested = child->IsActive() ? child->GetComponent<Canvas>() : nullptr;
        if (child->IsActive() && !(nested && (nested->OverridesSorting() || !nested->IsLive()))) {
            Collect(*child, scope);
        }
    }
}

void CanvasContent::Prepare(const Canvas& canvas, std::uint64_t treeRevision) {
    if (std::exchange(m_treeRevision, treeRevision) != treeRevision) {
        m_scopes.assign(1, {});
        m_items.clear();
        m_changed = true;
        // What is sorted by itself still fades and hides with what lies above it, but escapes the clips.
        std::size_t outer = 0;
        for (const Entity* above = canvas.GetEntity().Parent(); above; above = above->Parent()) {
            outer = AddScope(*above, outer, false);
        }
        Collect(canvas.GetEntity(), outer);
    }
    for (Scope& scope : m_scopes | std::views::drop(1)) {
        Inherited& state = scope.state = m_scopes[scope.outer].state;
        if (scope.canvas) {
            state.visible &= scope.canvas->IsLive() && scope.canvas->GetEntity().Layer() != Canvas::HiddenLayer;
        }
        if (scope.group) {
            state.alpha *= scope.group->alpha;
            state.takesHits &= scope.group->takesHits;
        }
        if (scope.clip) {
            const Rect own = scope.clip->GetRect().RectIn(canvas.GetTransform().WorldToLocal());
            state.clip = state.clip ? state.clip->Intersection(own) : own;
        }
    }
}

void CanvasContent::Update(const Canvas& canvas, std::uint64_t treeRevision) {
    Prepare(canvas, treeRevision);
    const float pixelsPerUnit = canvas.ScaleFactor();
    for (Item& item : m_items) {
        Graphic& graphic = *item.graphic;
        const Inherited& state = m_scopes[item.scope].state;
        Look look{.tint = Colors::Clear};
        if (state.visible && graphic.IsLive() && Guarded([&] { graphic.RebuildIfDirty(pixelsPerUnit); }) &&
            graphic.IsLive()) {
            look = {{graphic.MainTexture(), graphic.material, state.clip},
                    graphic.Tint() * Colors::White.WithAlpha(state.alpha),
                    graphic.MeshRevision(),
                    graphic.GetTransform().Revision()};
        }
        if (look != item.look) {
            item.look = std::move(look);
            m_changed = true;
        }
    }
    if (canvas.IsLive() && std::exchange(m_changed, false)) {
        Merge(canvas);
    }
}

void CanvasContent::Merge(const Canvas& canvas) {
    const Matrix4 worldToCanvas = canvas.GetTransform().WorldToLocal();
    m_batchCount = 0;
    for (Item& item : m_items) {
        const Geometry& mesh = item.graphic->GetMesh();
        if (item.look.tint.a <= 0 || mesh.Vertices().empty() || !item.graphic->IsLive()) {
            continue;
        }
        item.toCanvas = worldToCanvas * item.graphic->GetTransform().LocalToWorld();
        item.bounds = BoundsOf(mesh, item.toCanvas);
        if (!item.look.paint.clip || item.look.paint.clip->Overlaps(item.bounds)) {
            Assign(item);
        }
    }
    m_batches.resize(m_batchCount);
    m_geometry.Clear();
    for (Batch& batch : m_batches) {
        batch.firstIndex = m_geometry.Indices().size();
        for (const Item* item : batch.items) {
            Append(*item);
        }
        batch.indexCount = m_geometry.Indices().size() - batch.firstIndex;
    }
}

void CanvasContent::Assign(const Item& item) {
    // It may move ahead of any batch in which it covers nothing.
    const auto isCovered = [&](const Item* earlier) { return earlier->bounds.Overlaps(item.bounds); };
    for (std::size_t i = m_batchCount; i-- > 0;) {
        Batch& batch = m_batches[i];
        if (batch.paint == item.look.paint) {
            batch.items.push_back(&item);
            return;
        }
        if (std::ranges::any_of(batch.items | std::views::reverse, isCovered)) {
            break;
        }
    }
    if (m_batchCount == m_batches.size()) {
        m_batches.emplace_back();
    }
    Batch& batch = m_batches[m_batchCount++];
    batch.paint = item.look.paint;
    batch.items.assign(1, &item);
}

void CanvasContent::Append(const Item& item) {
    const Geometry& mesh = item.graphic->GetMesh();
    std::vector<Vertex>& vertices = m_geometry.EditVertices();
    std::vector<std::uint32_t>& indices = m_geometry.EditIndices();
    for (const std::uint32_t index : mesh.Indices()) {
        indices.push_back(static_cast<std::uint32_t>(vertices.size()) + index);
    }
    for (const Vertex& vertex : mesh.Vertices()) {
        vertices.push_back(
            {Vector3(item.toCanvas * Vector4(vertex.position, 1)), vertex.color * item.look.tint, vertex.uv});
    }
}

void CanvasContent::Submit(const Canvas& canvas, DrawList& list) const {
    const Transform& transform = canvas.GetTransform();
    // A model shown in a window stands in front of the windows above it; they cover it all the same.
    const bool ignoresDepth = canvas.FillsItsView();
    for (const Batch& batch : m_batches) {
        list.Add({.geometry = &m_geometry,
                  .firstIndex = batch.firstIndex,
                  .indexCount = batch.indexCount,
                  .material = batch.paint.material.get(),
                  .texture = batch.paint.texture.get(),
                  .localToWorld = transform.LocalToWorld(),
                  .clip = batch.paint.clip,
                  .sortingOrder = canvas.sortingOrder,
                  .ignoresDepth = ignoresDepth},
                 transform.Position());
    }
}

void CanvasContent::FindHits(const Canvas& canvas, std::uint64_t treeRevision, Vector2 screenPoint,
                             std::vector<Graphic*>& hits) {
    Prepare(canvas, treeRevision);
    const Camera& camera = *canvas.ViewCamera();
    const std::optional<Vector2> onCanvas = LayoutRect::Of(canvas).ScreenToLocal(screenPoint, camera);
    for (const Item& item : m_items | std::views::reverse) {
        const Inherited& state = m_scopes[item.scope].state;
        Graphic& graphic = *item.graphic;
        const bool isClipped = state.clip && !(onCanvas && state.clip->Contains(*onCanvas));
        if (!graphic.takesHits || !graphic.IsLive() || !state.visible || !state.takesHits || isClipped) {
            continue;
        }
        const LayoutRect& rect = graphic.GetRect();
        const std::optional<Vector2> local = rect.ScreenToLocal(screenPoint, camera);
        const Vector3 scale = graphic.GetTransform().WorldScale();
        if (local && scale.x != 0 && scale.y != 0 && rect.LocalRect().Contains(*local) &&
            PassesFilters(graphic.GetEntity(), screenPoint, camera)) {
            hits.push_back(&graphic);
        }
    }
}

} // namespace Nimbus
