#pragma once

#include "battle/fixed/Fix64Vector3.h"

namespace Vantor {

/// The rectangle around the origin that fighters stay in. Each battle's context has its own.
struct ArenaBounds {
    Fix64 BoundWidth{18};
    Fix64 BoundHeight{24};
    Fix64 HalfBoundWidth{9};
    Fix64 HalfBoundHeight{12};

    /// The front edge in a big-boss battle.
    static constexpr Fix64 ForwardBoundHeight{4};
    /// The disc that a big boss stands for.
    static constexpr Fix64Vector3 BossCenter{Fix64::Zero, Fix64::Zero, Fix64(-13)};
    static constexpr Fix64 BossInterval{6};
    /// The shortest reach that counts against a big boss.
    static constexpr Fix64 BossReach = BossInterval + Fix64::Half;
    /// How far fighters like to stand from each other.
    static constexpr Fix64 Interval = Fix64(3) + Fix64::Half;

    constexpr void InitBound(bool isImitate) {
        *this = isImitate ? ArenaBounds{Fix64(14), Fix64(18), Fix64(7), Fix64(9)} : ArenaBounds();
    }

    constexpr Fix64 MaxZ(bool isBossFight) const { return isBossFight ? ForwardBoundHeight : HalfBoundHeight; }

    /// The edges belong to the arena.
    constexpr bool Contains(const Fix64Vector3& point, bool isBossFight) const {
        return Fix64::Abs(point.X) <= HalfBoundWidth && point.Z >= -HalfBoundHeight && point.Z <= MaxZ(isBossFight);
    }
};

} // namespace Vantor
