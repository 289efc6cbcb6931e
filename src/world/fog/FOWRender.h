#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

#include <memory>

namespace Nimbus {

class Material;

/// Draws the fog texture through the material of its object's first renderer, or disables itself without one.
class FOWRender final : public Component {
public:
    static void Describe(Fields& fields);

    void Activate(bool active);
    /// The object's own switch.
    bool IsActive() const;

    Color unexploredColor{0, 0, 0, 1};
    Color exploredColor{17 / 255.0f, 18 / 255.0f, 41 / 255.0f, 0.65f};
    std::shared_ptr<Material> mMat;

private:
    void OnStarted() override;
    void OnLateFrame() override;
};

/// The render object that covers the whole map, under "LogicApp".
class MapFOWRender {
public:
    /// The local scale per world unit: 5.12 for a world of 256.
    static constexpr float ScalePerWorldUnit = 0.0078125f * 2.56f;

    MapFOWRender(float worldSize, float centerX, float centerZ);

    FOWRender* Render() const;

private:
    Ref<FOWRender> m_render;
};

} // namespace Nimbus
