/*
 * Finds a place for a fighter to stand near a target or a point, judging candidate points by how
 * crowded they are. The walking entry point searches a grid that spreads from the fighter itself,
 * while two of the functions that only return a place try arcs that shrink toward their centre.
 * Both kinds of search hand their points to a `Choice`, which ends them at the first uncrowded
 * one. The walking entry point works across calls: it answers true once the fighter is in range,
 * and a counter in the movement state spaces its searches out. The other entry points move nobody
 * and fall back to the target's position.
 */
#include "battle/model/CharacterInfo.h"
#include "battle/model/MoveHelper.h"
#include "battle/model/SceneContextInfo.h"
#include "framework/log/front/LogSystem.h"

#include <algorithm>
#include <stdexcept>

namespace Vantor::MoveHelper {

namespace {

/// The spacing of the grid and of the circles.
constexpr Fix64 Spacing = Fix64::Half;
/// A walk under way is left alone for this many calls.
constexpr std::int32_t CallsBetweenSearches = 10;

// Callers pass the side as a plain number, so the order here fixes 0, 1 and 2. Only 1 turns the
// arc round to the back, and only 0 opens the whole half circle at the first try.
enum Side : std::uint8_t { AnySide, Behind, InFront };

// Every search comes through here for its arena and crowd. A walk that needs no search, because
// the fighter is in range or may not move, gets by without a battle.
const SceneContextInfo& ContextOf(const CharacterInfo& self) {
    if (!self.BelongContextInfo()) {
        throw std::invalid_argument("only a fighter in a battle can look for a place");
    }
    return *self.BelongContextInfo();
}

/// Keeps the first free point offered, or else the first with the largest crowding sum.
struct Choice {
    std::optional<Fix64Vector3> point;
    Fix64 largestSum;

    /// True for a free point, which ends the search.
    bool Offer(const Fix64Vector3& candidate, Fix64 sum) {
        // The comparison is strict, so of equal sums the earlier point stays, and the visiting
        // order decides between them. Offers with the sums 2, 5 and 5 leave the second point; a
        // later 0 would replace it and end the search.
        if (sum == Fix64::Zero || sum > largestSum) {
            point = candidate;
            largestSum = sum;
        }
        return sum == Fix64::Zero;
    }
};

/// The grid lines of one axis that lie in the arena and in range, counted from the searcher's own.
struct Lines {
    Fix64 origin;
    std::int64_t first;
    std::int64_t last;

    // Both ends are rounded toward the inside of the allowed stretch. With the searcher at 0 and
    // the stretch starting at 1.2, the distance is -1.2, `Below` gives -3 and `first` becomes 3,
    // which is the line at 1.5. A stretch that holds no line gives `first` > `last`.
    Lines(Fix64 searcher, Fix64 min, Fix64 max, Fix64 target, Fix64 range)
        : origin(searcher),
          first(-Below(searcher - std::max(min, target - range))),
          last(Below(std::min(max, target + range) - searcher)) {}

    // Counts half units and rounds down, for negative distances too, because the shift drops one
    // fractional bit less than a whole unit has: 1.2 gives 2 and -1.2 gives -3. A division would
    // round -1.2 to -2 and let in a line outside the stretch.
    static std::int64_t Below(Fix64 distance) { return distance.RawValue() >> (Fix64::FRACTIONAL_PLACES - 1); }

    bool Has(std::int64_t line) const { return line >= first && line <= last; }
    std::int64_t Nearest() const { return std::max({std::int64_t{0}, first, -last}); }
    std::int64_t Farthest() const { return std::max(-first, last); }
    Fix64 At(std::int64_t line) const { return origin + Fix64::FromRaw(line * Spacing.RawValue()); }
};

/// Visits square rings of growing size around the searcher, each column by column from the middle outward, until
/// `visit` says to stop. What lies outside the lines is skipped without being counted through.
void VisitRings(const Lines& columns, const Lines& rows, std::int64_t lastRing, auto&& visit) {
    // Without this check, `Nearest` and `Farthest` would be taken from a range that holds no line.
    if (columns.first > columns.last || rows.first > rows.last) {
        return;
    }
    // True means that `visit` wants to stop, and it is passed up through both loops.
    const auto visitColumn = [&](std::int64_t ring, std::int64_t column) {
        const auto visitRow = [&](std::int64_t row) {
            return visit(Fix64Vector3(columns.At(column), Fix64::Zero, rows.At(row)));
        };
        if (!columns.Has(column)) {
            return false;
        }
        // An inner column touches the ring only at its two ends; the two outermost columns are
        // whole sides. Ring 2 thus has three columns of 2 points and two of 5, 16 in all, and no
        // point comes up in two rings.
        if (std::abs(column) < ring) {
            return (rows.Has(-ring) && visitRow(-ring)) || (rows.Has(ring) && visitRow(ring));
        }
        for (std::int64_t row = std::max(-ring, rows.first); row <= std::min(ring, rows.last); ++row) {
            if (visitRow(row)) {
                return true;
            }
        }
        return false;
    };
    // Rings beyond the farthest allowed line hold no points, so a large `lastRing` costs nothing.
    lastRing = std::min(lastRing, std::max(columns.Farthest(), rows.Farthest()));
    // A ring smaller than the nearest line of either axis has no allowed point, so the search
    // starts at the larger of the two. Ring 0 is the searcher's own place.
    for (std::int64_t ring = std::max(columns.Nearest(), rows.Nearest()); ring <= lastRing; ++ring) {
        for (std::int64_t column = columns.Nearest(); column <= std::min(ring, columns.Farthest()); ++column) {
            // Column 0 is its own mirror image and must not be visited twice.
            if (visitColumn(ring, column) || (column != 0 && visitColumn(ring, -column))) {
                return;
            }
        }
    }
}

std::optional<Fix64Vector3> SearchGrid(const CharacterInfo& self, const CharacterInfo* target, Fix64Vector3 targetPos,
                                       Fix64Vector3 centre, Fix64 range, bool aroundBoss) {
    const SceneContextInfo& context = ContextOf(self);
    const ArenaBounds& bounds = context.Bounds();
    const Fix64Vector3& start = self.Position();
    // The farthest that a side of the arena can lie from the searcher along one axis, taking the
    // arena as symmetric; it limits the number of rings.
    const Fix64 reach =
        std::max(Fix64::Abs(start.X) + bounds.HalfBoundWidth, Fix64::Abs(start.Z) + bounds.HalfBoundHeight);
    const Lines columns(start.X, -bounds.HalfBoundWidth, bounds.HalfBoundWidth, targetPos.X, range);
    const Lines rows(start.Z, -bounds.HalfBoundHeight, bounds.MaxZ(context.IsNormalBossFight()), targetPos.Z, range);

    const Crowd crowd = context.Characters().GetCrowd(&self, target);
    // An unlimited range squares by the slow path, so once for all points.
    const Fix64 rangeSquare = Square(range);
    constexpr Fix64 BossSquare = Square(ArenaBounds::BossInterval);
    Choice choice;
    VisitRings(columns, rows, Lines::Below(reach), [&](const Fix64Vector3& point) {
        // The lines only cut out a square around `targetPos`; this test makes it a circle around
        // `centre`, which can be another point. Around a boss the inner disc is left out as well,
        // its rim included.
        const Fix64 square = Fix64Vector3::GroundDistanceSquare(point, centre);
        if (square > rangeSquare || (aroundBoss && square <= BossSquare)) {
            return false;
        }
        return choice.Offer(point, crowd.SumAround(point, ArenaBounds::Interval));
    });
    return choice.point;
}

/// An arc around a centre, tried in steps of ten degrees to both sides of its middle.
struct Arc {
    static constexpr int HalfTurnSteps = 9;
    static constexpr int NarrowSteps = 4;

    Fix64Vector3 centre;
    Fix64 middle;
    int firstStep;
    int lastStep;

    // A yaw counts from the z axis toward x, but the cosine and sine need an angle from the x
    // axis, hence the quarter round minus the yaw. Yaw 0 gives 90 degrees, which points along +z,
    // and `Behind` turns that to -90. The first try covers 40 degrees to each side, or 90 for
    // `AnySide`; a retry takes only the outer steps, from 50 to 90.
    Arc(const Fix64Vector3& around, Fix64 yaw, std::uint8_t side, bool retry)
        : centre(around),
          middle(Fix64::QuarterRound - yaw - (side == Behind ? Fix64::HalfRound : Fix64::Zero)),
          firstStep(retry ? NarrowSteps + 1 : 0),
          lastStep(retry || side == AnySide ? HalfTurnSteps : NarrowSteps) {}

    Fix64Vector3 At(int step, Fix64 radius) const {
        const Fix64 angle = Fix64::ToRadians(middle + Fix64(10 * step));
        return {centre.X + radius * Fix64::FastCos(angle), Fix64::Zero, centre.Z + radius * Fix64::FastSin(angle)};
    }
};

/// Shrinks the radius until the arc has a point in the arena that `crowdingAt` gives a sum for.
std::optional<Fix64Vector3> SearchArcs(const SceneContextInfo& context, const Arc& arc, Fix64 radius, Fix64 minRadius,
                                       auto&& crowdingAt) {
    const ArenaBounds& bounds = context.Bounds();
    // Circles wider than this pass the arena by, and a table may ask for billions of them.
    const Fix64 widest = (Fix64::Abs(arc.centre.X) + Fix64::Abs(arc.centre.Z) + bounds.BoundHeight) * Fix64::Two;
    // Takes off whole units only, which are multiples of the spacing, so the later circles are the
    // same ones that plain shrinking would reach. With `widest` at 40, a radius of 1000.3 becomes
    // 40.3.
    if (radius > widest) {
        radius -= Fix64::Floor(radius - widest);
    }
    Choice choice;
    const auto isFree = [&](int step) {
        const Fix64Vector3 point = arc.At(step, radius);
        const bool inside = bounds.Contains(point, context.IsNormalBossFight());
        // No sum, from outside the arena or from `crowdingAt` itself, rules a point out entirely;
        // it cannot even be the crowded fallback.
        const std::optional<Fix64> sum = inside ? crowdingAt(point) : std::nullopt;
        return sum && choice.Offer(point, *sum);
    };
    // The given radius is tried even if it is below the minimum. One usable point, however
    // crowded, ends the shrinking, so a free point on a smaller circle is not looked for. From 1.2
    // with a minimum of 0 the circles are at most 1.2, 0.7 and 0.2.
    do {
        for (int step = arc.firstStep; step <= arc.lastStep; ++step) {
            // The first step and the last have no mirror image here. A retry offers 50, 60, -60,
            // 70, -70, 80, -80 and 90 degrees from the middle, in this order.
            if (isFree(step) || (step != arc.firstStep && step != Arc::HalfTurnSteps && isFree(-step))) {
                return choice.point;
            }
        }
        radius -= Spacing;
    } while (!choice.point && radius >= minRadius);
    return choice.point;
}

// A negative distance means unlimited, for which an arc has no radius to start from.
bool RefuseUnlimited(Fix64 skillDis) {
    if (skillDis < Fix64::Zero) {
        LogSystem::Error("闪烁类技能不能配置无限距离");
    }
    return skillDis < Fix64::Zero;
}

// Near a boss the range is at least `BossReach`, since the grid search leaves out the disc around
// it and a short range could lie wholly inside.
Fix64 RangeOf(Fix64 skillDis, bool boss) {
    if (skillDis < Fix64::Zero) {
        return Fix64::MaxValue;
    }
    return boss ? std::max(skillDis, ArenaBounds::BossReach) : skillDis;
}

} // namespace

bool GotoVacancyPosition(CharacterInfo& self, const CharacterInfo* target, Fix64Vector3 targetPos, Fix64 skillDis,
                         bool skillMove) {
    const bool boss = target && target->IsBigBoss();
    const Fix64 range = RangeOf(skillDis, boss);
    if (DudgeInRange(self.Position(), targetPos, range, true)) {
        return true;
    }
    MovementStateInfo& movement = self.MovementStateInfo();
    // A skill's own movement ignores the ban. For others a walk under way is ended here, and the
    // answer stays false.
    if (!skillMove && self.IsHaveStateFlag(CST_BanMove)) {
        if (movement.IsMoving()) {
            StopMove(self);
        }
    } else if (movement.IsMoving() && movement.LockTargetTimes() > 0) {
        movement.SetLockTargetTimes(movement.LockTargetTimes() - 1);
    } else {
        // The counter is set even if no place is found, but it only holds back a fighter that is
        // moving; a standing one searches at each call. After a search the next ten calls of a
        // moving fighter count down from 10 to 0, and the eleventh searches again.
        movement.SetLockTargetTimes(CallsBetweenSearches);
        if (const auto place = SearchGrid(self, target, targetPos, targetPos, range, boss)) {
            WalkTo(self, *place, skillMove, false);
        }
    }
    return false;
}

Fix64Vector3 GetVacancyPosition(const CharacterInfo& self, const CharacterInfo& target, Fix64 skillDis, Fix64 curDis,
                                std::uint8_t direct, bool retry, bool again) {
    if (RefuseUnlimited(skillDis)) {
        return target.Position();
    }
    const SceneContextInfo& context = ContextOf(self);
    const Crowd crowd = context.Characters().GetCrowdByNow(&self);
    const auto crowdingAt = [&](const Fix64Vector3& point) {
        return std::optional(crowd.SumAround(point, ArenaBounds::Interval));
    };
    if (target.IsBigBoss()) {
        // The boss's disc itself is no place to stand, so the radius starts and ends a tenth
        // outside it. The arc lies around the fixed centre on its +z side, whatever `direct` and
        // the boss's heading say.
        constexpr Fix64 MinRadius = ArenaBounds::BossInterval + Fix64::One / Fix64::Ten;
        const Arc arc(ArenaBounds::BossCenter, Fix64::Zero, InFront, retry);
        return SearchArcs(context, arc, std::max(curDis, MinRadius), MinRadius, crowdingAt).value_or(target.Position());
    }
    const Arc arc(target.Position(), target.MovementStateInfo().Rotate().Y, direct, retry);
    if (const auto place = SearchArcs(context, arc, curDis, Fix64::Zero, crowdingAt)) {
        return *place;
    }
    // The second try takes the opposite side, the full skill distance and the outer steps. It
    // passes `retry` as true, which keeps it from calling itself again.
    if (again && direct != AnySide && !retry) {
        return GetVacancyPosition(self, target, skillDis, skillDis, direct == Behind ? InFront : Behind, true, true);
    }
    return target.Position();
}

Fix64Vector3 GetVacancyPosition(const CharacterInfo& self, Fix64Vector3 targetPos, Fix64 skillDis, Fix64 curDis,
                                std::uint8_t direct) {
    if (RefuseUnlimited(skillDis)) {
        return targetPos;
    }
    const SceneContextInfo& context = ContextOf(self);
    const Crowd crowd = context.Characters().GetCrowd(&self, nullptr);
    const auto crowdingAt = [&](const Fix64Vector3& point) -> std::optional<Fix64> {
        // In a boss battle the disc around the boss gives no sum, so a point there is not taken
        // even when everything else is crowded.
        if (context.IsNormalBossFight() &&
            DudgeInRange(point, ArenaBounds::BossCenter, ArenaBounds::BossInterval, false)) {
            return std::nullopt;
        }
        return crowd.SumAround(point, ArenaBounds::Interval);
    };
    // There is no target to take a heading from, so the sides are meant relative to the fighter's
    // own.
    const Arc arc(targetPos, self.MovementStateInfo().Rotate().Y, direct, false);
    return SearchArcs(context, arc, curDis, Fix64::Zero, crowdingAt).value_or(targetPos);
}

Fix64Vector3 GetVacancyPosition(const CharacterInfo& self, Fix64Vector3 targetPos, Fix64 skillDis, bool boss) {
    // With a boss the circle lies around the boss's centre, while the grid lines stay limited to
    // the range around `targetPos`; a place has to satisfy both.
    const Fix64Vector3 centre = boss ? ArenaBounds::BossCenter : targetPos;
    return SearchGrid(self, nullptr, targetPos, centre, RangeOf(skillDis, boss), boss).value_or(targetPos);
}

} // namespace Vantor::MoveHelper
