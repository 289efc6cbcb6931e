#pragma once

#include "base/Port.h"

#include <cstdint>

namespace Nimbus {

/// The battle arena's bounds as raw fixed-point numbers (one is 2^32), so that the grid steps as the battle does.
struct ArenaBoundsRaw {
    std::int64_t BoundWidth = 0;
    std::int64_t HalfBoundWidth = 0;
    std::int64_t BoundHeight = 0;
    std::int64_t HalfBoundHeight = 0;
    std::int64_t ForwardBoundHeight = 0;
};

/// What the developer tools need of the battle above them. Unwired, no battle runs and there is no arena.
class BattleTools : public Port<BattleTools> {
public:
    virtual bool IsFightRunning() { return false; }
    /// Makes the battle's character manager afresh.
    virtual void ResetDisplayData() {}
    virtual bool ShowEffect() { return true; }
    virtual void SetShowEffect(bool /*show*/) {}
    virtual ArenaBoundsRaw Bounds() { return {}; }
};

} // namespace Nimbus
