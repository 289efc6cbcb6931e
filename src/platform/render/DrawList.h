#pragma once

#include "platform/render/DrawCall.h"

#include <array>
#include <optional>
#include <vector>

namespace Nimbus {

class Camera;

/// What one camera draws in one frame, in the one order that canvases and renderers share: by sorting order, then by
/// queue, then by distance, then as submitted. Opaque things of order 0 or less come before all else.
class DrawList {
public:
    /// One pass of one call.
    struct Item {
        /// After the opaque things of order 0 or less.
        bool late;
        int sortingOrder;
        int queue;
        float depth;
        int owner;
        std::uint32_t call;
        int pass;
        int layer;
    };

    const Camera& GetCamera() const { return *m_camera; }
    /// Inside the view; in a light's list, also casting its shadow into the region that `CastInto` gave.
    bool IsVisible(const Bounds& worldBounds) const;
    /// `center` is the world point whose distance counts. Calls that must keep their order give the same one.
    void Add(const DrawCall& call, Vector3 center);

    /// For the render loop.
    void Begin(const Camera& camera, const Matrix4& view, const Matrix4& projection);
    /// Makes this a light's list after `Begin`: only what may shade the other list's view, up to `distance` from its
    /// camera, when swept along `reach`, is visible.
    void CastInto(const DrawList& receivers, float distance, Vector3 reach);
    void SetOwner(int instanceId, int layer);
    void Sort();
    const std::vector<Item>& Items() const { return m_items; }
    const DrawCall& CallOf(const Item& item) const { return m_calls[item.call]; }

private:
    const Camera* m_camera = nullptr;
    const Material* m_plainMaterial = nullptr;
    Matrix4 m_view;
    std::array<Vector4, 6> m_planes;
    std::optional<std::array<Vector4, 6>> m_receivers;
    Vector3 m_reach{0};
    std::vector<DrawCall> m_calls;
    std::vector<Item> m_items;
    int m_owner = 0;
    int m_layer = 0;
};

} // namespace Nimbus
