#pragma once

#include "base/Vector.h"
#include "ui/content/tweens/UIFollowTarget.h"

namespace Vantor {

/// Keeps a flow item over its fighter's head, shifted by the item's scatter, which the plain follower would wipe at
/// its first placement and so pile every number of a fighter on one spot. The flow text view owns it on the item.
class FlowItemFollow final : public Nimbus::UIFollowTarget {
public:
    /// In the units of the item's parent.
    Nimbus::Vector2 scatter{0};

private:
    void OnUpdate(bool isVisible) override;
};

} // namespace Vantor
