#pragma once

#include "platform/widgets/Graphic.h"

namespace Nimbus {

class Canvas;
class DrawList;

/// What one sorted canvas draws: its graphics in order, and their meshes merged into few draw calls.
class CanvasContent {
public:
    /// Rebuilds the meshes that are marked, and merges them again if anything looks different.
    void Update(const Canvas& canvas, std::uint64_t treeRevision);
    void Submit(const Canvas& canvas, DrawList& list) const;
    /// Appends the graphics under the point, front to back.
    void FindHits(const Canvas& canvas, std::uint64_t treeRevision, Vector2 screenPoint, std::vector<Graphic*>& hits);

private:
    /// What the canvases, groups and clips above a graphic add up to.
    struct Inherited {
        bool visible = true;
        bool takesHits = true;
        float alpha = 1;
        /// In the canvas's space.
        std::optional<Rect> clip;

        bool operator==(const Inherited&) const = default;
    };

    /// An entity that has at least one of the three. It comes after the scope that it lies in.
    struct Scope {
        std::size_t outer = 0;
        const Canvas* canvas = nullptr;
        const WidgetGroup* group = nullptr;
        const RectClip* clip = nullptr;
        Inherited state;
    };

    /// Graphics that agree in this can be drawn at once.
    struct Paint {
        std::shared_ptr<Texture> texture;
        std::shared_ptr<Material> material;
        std::optional<Rect> clip;

        bool operator==(const Paint&) const = default;
    };

    struct Look {
        Paint paint;
        Color tint;
        std::uint32_t mesh = 0;
        std::uint32_t pose = 0;

        bool operator==(const Look&) const = default;
    };

    struct Item {
        Graphic* graphic;
        std::size_t scope;
        Look look;
        Matrix4 toCanvas;
        Rect bounds;
    };

    struct Batch {
        Paint paint;
        std::vector<const Item*> items;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    void Prepare(const Canvas& canvas, std::uint64_t treeRevision);
    std::size_t AddScope(const Entity& entity, std::size_t outer, bool clips);
    void Collect(const Entity& entity, std::size_t outer);
    void Merge(const Canvas& canvas);
    void Assign(const Item& item);
    void Append(const Item& item);

    std::vector<Scope> m_scopes;
    std::vector<Item> m_items;
    std::vector<Batch> m_batches;
    /// During a merge, the batches from here on are left from the last one, for their memory.
    std::size_t m_batchCount = 0;
    Geometry m_geometry;
    std::uint64_t m_treeRevision = 0;
    bool m_changed = false;
};

} // namespace Nimbus
