#pragma once

#include "platform/core/Entity.h"

namespace Nimbus {

class BaseWindow;
class LayoutRect;

/// Keeps a panel clear of a screen notch: on start it asks the scripts for the inset, moves a right-anchored panel
/// inward by it and stretches the window's backgrounds back out to the edge. Templates carry it.
class BangPhoneAdapt final : public Component {
public:
    /// The width over the height of a panel that keeps a fixed aspect instead.
    static constexpr float FittedAspect = 2.165333f;

    Ref<BaseWindow> window;
    Vector2 minOffset{0};
    Vector2 maxOffset{0};
    bool _isBangPhone = false;

private:
    void OnStarted() override;
    void OnEnabled() override;

    static void SetRect(LayoutRect& rect, Vector2 offset);

    /// Only offsets that were recorded are restored.
    bool m_recorded = false;
};

} // namespace Nimbus
