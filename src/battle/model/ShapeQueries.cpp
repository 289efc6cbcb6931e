/*
 * Finds the living fighters that stand in a circle, rectangle or fan, and the points that catch
 * the most opponents. The list queries share one filter for camp and death, then test the shape at
 * full size and, when a core size is given, again at that size to split the hits into two lists.
 * To them an ordinary fighter is a point on the ground, but a big boss is a circle around the
 * fixed boss centre. The point searches count the opponents around one candidate after another and
 * keep the best.
 */
#include "battle/model/CharacterManager.h"
#include "battle/model/MoveHelper.h"
#include "battle/model/UserInfo.h"

#include <algorithm>

namespace Vantor {

namespace {

constexpr Fix64 Zero = Fix64::Zero;
constexpr Fix64 One = Fix64::One;
constexpr Fix64Vector3 BossCenter = ArenaBounds::BossCenter;
constexpr Fix64 BossInterval = ArenaBounds::BossInterval;

/// Whom an area query looks at, and where it puts them.
struct AreaQuery {
    const CharacterInfo* self;
    std::int32_t campId;
    // `Opponents` and `Own` select by camp; with another value every camp is a candidate.
    std::uint8_t campType;
    Fix64 coreValue;
    CharacterList& targets;
    CharacterList* coreTargets;

    // `self` is never its own opponent and always one of its own, even when `campId` names another
    // camp.
    bool IsCandidate(const UserInfo& user) const {
        if (campType == CampCode::Opponents) {
            return user.CampId() != campId && &user != self;
        }
        return campType != CampCode::Own || user.CampId() == campId || &user == self;
    }

    /// `covers(user, size)` tests the shape at its own size and then at the core's.
    void Run(const UserManager& users, Fix64 size, auto&& covers) const {
        users.ForEachUser([&](UserInfo& user) {
            if (!IsCandidate(user) || user.IsDead() || !covers(user, size)) {
                return;
            }
            // A core hit goes to `coreTargets` instead of `targets`, and to neither when
            // `coreTargets` is null. With a radius of 5 and a core of 2, a fighter 1 away is a
            // core hit, one 4 away a target.
            if (coreValue <= Zero || !covers(user, coreValue)) {
                targets.push_back(&user);
            } else if (coreTargets) {
                coreTargets->push_back(&user);
            }
        });
    }
};

// Adds one round at most, so it suits headings from -360 up: -90 becomes 270.
Fix64 NotNegative(Fix64 heading) {
    return heading < Zero ? heading + Fix64::TotalRound : heading;
}

/// The degrees between a heading and a direction.
Fix64 AngleBetween(Fix64 heading, const Fix64Vector3& direction) {
    // Headings within the same round differ by less than 360, so one fold is enough: 350 and 10
    // differ by 340, which folds to 20.
    const Fix64 angle = Fix64::Abs(heading - Fix64::AngleY(direction));
    return angle > Fix64::HalfRound ? Fix64::TotalRound - angle : angle;
}

/// Of the living fighters but `self`, in the fighters' order.
std::vector<Fix64Vector3> PlacesOfOthers(const UserManager& users, const CharacterInfo* self, auto&& placeOf) {
    std::vector<Fix64Vector3> places;
    places.reserve(users.CampUsers(FightCamp::Atk).size() + users.CampUsers(FightCamp::Def).size());
    users.ForEachUser([&](const UserInfo& user) {
        if (&user != self && !user.IsDead()) {
            places.push_back(placeOf(user));
        }
    });
    return places;
}

// Visits the camps in the order of `FightCamp::Both`. A `campId` outside that list has both as
// opponents.
void ForEachOpponent(const UserManager& users, std::int32_t campId, auto&& visit) {
    for (const std::int32_t camp : FightCamp::Both) {
        if (camp == campId) {
            continue;
        }
        for (const UserInfo* user : users.CampUsers(camp)) {
            if (!user->IsDead()) {
                visit(*user);
            }
        }
    }
}

/// The living opponents of a camp, and the box that they stand in.
struct Opponents {
    std::int32_t count = 0;
    bool hasBoss = false;
    Fix64Vector3 min;
    Fix64Vector3 max;

    Opponents(const UserManager& users, std::int32_t camp) {
        ForEachOpponent(users, camp, [&](const UserInfo& user) {
            const Fix64Vector3& at = user.Position();
            // The first opponent sets both corners; otherwise the default corners would stretch
            // the box.
            if (++count == 1) {
                min = max = at;
            }
            min = {std::min(min.X, at.X), Zero, std::min(min.Z, at.Z)};
            max = {std::max(max.X, at.X), Zero, std::max(max.Z, at.Z)};
            hasBoss |= user.IsBigBoss();
        });
    }
};

/// Visits whole steps from `first` and then `last` itself, until `visit` says to stop.
bool VisitSteps(Fix64 first, Fix64 last, auto&& visit) {
    // From 0 to 2.5 this visits 0, 1, 2 and 2.5. Equal ends give a single visit.
    for (Fix64 value = first; value < last; value += One) {
        if (visit(value)) {
            return true;
        }
    }
    return visit(last);
}

} // namespace

void CharacterManager::GetCharactersInCircle(const CharacterInfo* self, Fix64Vector3 center, Fix64 radius,
                                             std::int32_t campId, std::uint8_t campType, Fix64 coreValue,
                                             CharacterList& targets, CharacterList* coreTargets,
                                             bool ignoreHide) const {
    targets.clear();
    const AreaQuery query{self, campId, campType, coreValue, targets, coreTargets};
    // The same square that `DudgeInRange` works out for each fighter.
    const Fix64 radiusSquare = Square(radius);
    query.Run(m_userMgr, radius, [&](const UserInfo& user, Fix64 size) {
        // True leaves out banished fighters and, when there is a `self`, those hidden from it.
        if (ignoreHide && (user.IsHaveStateFlag(CST_Banishment) || (self && user.IsHiddenFrom(*self)))) {
            return false;
        }
        if (user.IsBigBoss()) {
            return MoveHelper::DudgeInRange(center, BossCenter, size + BossInterval, true);
        }
        const Fix64 limit = size == radius ? radiusSquare : Square(size);
        return Fix64Vector3::GroundDistanceSquare(center, user.Position()) <= limit;
    });
}

// `center` is the middle of the near side, `w` half the width and `h` the length ahead. The core
// is a narrower strip of the same length.
void CharacterManager::GetCharactersInRect(const CharacterInfo* self, Fix64Vector3 center, Fix64 forwardAngle, Fix64 w,
                                           Fix64 h, std::int32_t campId, std::uint8_t campType, Fix64 coreValue,
                                           CharacterList& targets, CharacterList* coreTargets) const {
    const Fix64 heading = NotNegative(forwardAngle);
    const AreaQuery query{self, campId, campType, coreValue, targets, coreTargets};
    query.Run(m_userMgr, w, [&](const UserInfo& user, Fix64 halfWidth) {
        if (user.IsBigBoss()) {
            return DudgeRectInCircle(center, heading, halfWidth, h, BossCenter, BossInterval);
        }
        const Fix64 angle = AngleBetween(heading, user.Position() - center);
        // Behind the near side. The squares below would lose that sign.
        if (angle > Fix64::QuarterRound) {
            return false;
        }
        const Fix64 distance = Fix64::Sqrt(Fix64Vector3::GroundDistanceSquare(center, user.Position()));
        // Splits the distance into a part along the heading and, by Pythagoras, one across it. For
        // a fighter 4 ahead and 3 aside the distance is 5, so the squares are 16 and 25 - 16 = 9.
        const Fix64 alongSquare = Square(Fix64::FastCos(Fix64::ToRadians(angle)) * distance);
        return alongSquare <= Square(h) && Square(distance) - alongSquare <= Square(halfWidth);
    });
}

// `angle` is measured to each side of the heading, so 30 opens a fan of 60 degrees. The core is a
// narrower fan of the same radius.
void CharacterManager::GetCharactersInFan(const CharacterInfo* self, Fix64Vector3 center, Fix64 forwardAngle,
                                          Fix64 radius, Fix64 angle, std::int32_t campId, std::uint8_t campType,
                                          Fix64 coreValue, CharacterList& targets, CharacterList* coreTargets) const {
    const Fix64 heading = NotNegative(forwardAngle);
    const AreaQuery query{self, campId, campType, coreValue, targets, coreTargets};
    query.Run(m_userMgr, angle, [&](const UserInfo& user, Fix64 halfAngle) {
        if (user.IsBigBoss()) {
            return DudgeFanInCircle(center, heading, radius, halfAngle, BossCenter, BossInterval);
        }
        return MoveHelper::DudgeInRange(user.Position(), center, radius, true) &&
               AngleBetween(heading, user.Position() - center) <= halfAngle;
    });
}

Fix64 CharacterManager::GetCharactersInCircle(const CharacterInfo* self, const CharacterInfo* target,
                                              Fix64Vector3 center, Fix64 radius) const {
    // A sum of squared distances, not a number of fighters. Each call collects the places anew, so
    // to rate many points take the crowd once and call `SumAround` on it.
    return GetCrowd(self, target).SumAround(center, radius);
}

Fix64 CharacterManager::GetCharactersInCircleByNow(const CharacterInfo* self, Fix64Vector3 center, Fix64 radius) const {
    return GetCrowdByNow(self).SumAround(center, radius);
}

// A moving fighter counts at the target of its walk, but `target` counts where it is now, even
// while it moves.
Crowd CharacterManager::GetCrowd(const CharacterInfo* self, const CharacterInfo* target) const {
    return Crowd(PlacesOfOthers(m_userMgr, self, [&](const UserInfo& user) -> const Fix64Vector3& {
        const MovementStateInfo& movement = user.MovementStateInfo();
        return &user != target && movement.IsMoving() ? movement.Target() : movement.Position();
    }));
}

Crowd CharacterManager::GetCrowdByNow(const CharacterInfo* self) const {
    return Crowd(PlacesOfOthers(m_userMgr, self, [](const UserInfo& user) { return user.Position(); }));
}

Fix64 Crowd::SumAround(const Fix64Vector3& center, Fix64 radius) const {
    const Fix64 limit = Square(radius);
    // A negative radius has a positive square, so the box needs the absolute value to match
    // `limit`.
    const Fix64Vector3 corner(Fix64::Abs(radius), Zero, Fix64::Abs(radius));
    const Fix64Vector3 min = center - corner;
    const Fix64Vector3 max = center + corner;
    Fix64 sum;
    for (const Fix64Vector3& place : m_places) {
        // The searches rate many points, and most fighters fail on one axis alone.
        if (place.X < min.X || place.X > max.X || place.Z < min.Z || place.Z > max.Z) {
            continue;
        }
        // A fighter on the edge adds nothing: with a radius of 5, fighters at 3, 4 and 5 give 9 +
        // 16 = 25.
        if (const Fix64 square = Fix64Vector3::GroundDistanceSquare(center, place); square < limit) {
            sum += square;
        }
    }
    return sum;
}

// `minDis` is a squared distance that is only ever lowered, so the caller must set it first.
// Opponents outside the circle lower it too.
std::int32_t CharacterManager::GetEnemysCountInCircle(const CharacterInfo* self, Fix64Vector3 center,
                                                      std::int32_t campId, Fix64 radius, Fix64& minDis) const {
    const Fix64 limit = Square(radius);
    std::int32_t count = 0;
    ForEachOpponent(m_userMgr, campId, [&](const UserInfo& user) {
        if (&user != self) {
            const Fix64 square = Fix64Vector3::GroundDistanceSquare(center, user.Position());
            count += square <= limit ? 1 : 0;
            minDis = std::min(minDis, square);
        }
    });
    return count;
}

// A circle that holds either end touches the line. Otherwise it must come near enough to the
// endless line, and its centre must pass the two checks against the ends.
bool CharacterManager::DudgeLineInCircle(Fix64Vector3 line1, Fix64Vector3 line2, Fix64Vector3 center, Fix64 radius) {
    if (MoveHelper::DudgeInRange(line1, center, radius, true) ||
        MoveHelper::DudgeInRange(line2, center, radius, true)) {
        return true;
    }
    // The line is a·x + b·z + c = 0. One along the z axis needs no form of its own, since `beforeEnd` is 0 for it.
    const bool level = line1.Z == line2.Z;
    const Fix64 a = level ? Zero : line1.Z - line2.Z;
    const Fix64 b = level ? One : line2.X - line1.X;
    const Fix64 c = level ? -line1.Z : line1.X * line2.Z - line1.Z * line2.X;
    // The distance formula, squared and multiplied out to avoid a root and a division. For a line
    // from (0, 0) to (4, 0) and a centre at (2, 1), the left side is 1 and the right side the
    // squared radius.
    if (Square(a * center.X + b * center.Z + c) > (a * a + b * b) * radius * radius) {
        return false;
    }
    const Fix64 pastStart = (center.X - line1.X) * (line2.X - line1.X) + (center.Z - line1.Z) * (line2.Z - line1.Z);
    // Leaving z out here is part of the rules.
    const Fix64 beforeEnd = (center.X - line2.X) * (line1.X - line2.X);
    return pastStart > Zero && beforeEnd > Zero;
}

bool CharacterManager::DudgeRectInCircle(Fix64Vector3 starPos, Fix64 forwardAngle, Fix64 w, Fix64 h,
                                         Fix64Vector3 circleCenter, Fix64 circleRadius) {
    const Fix64Vector3 length = Fix64::GetDirY(forwardAngle) * h;
    const Fix64Vector3 left = starPos + Fix64::GetDirY(forwardAngle - Fix64::QuarterRound) * w;
    const Fix64Vector3 right = starPos + Fix64::GetDirY(forwardAngle + Fix64::QuarterRound) * w;
    const auto touches = [&](const Fix64Vector3& from, const Fix64Vector3& to) {
        return DudgeLineInCircle(from, to, circleCenter, circleRadius);
    };
    return touches(left + length, right + length) || touches(right, right + length) || touches(left, left + length) ||
           touches(left, right);
}

bool CharacterManager::DudgeFanInCircle(Fix64Vector3 fanCenter, Fix64 forwardAngle, Fix64 fanRadius, Fix64 angle,
                                        Fix64Vector3 circleCenter, Fix64 circleRadius) {
    if (!MoveHelper::DudgeInRange(fanCenter, circleCenter, fanRadius + circleRadius, true)) {
        return false;
    }
    const auto sideTouches = [&](Fix64 heading) {
        return DudgeLineInCircle(fanCenter + Fix64::GetDirY(heading) * fanRadius, fanCenter, circleCenter,
                                 circleRadius);
    };
    // Within range, a centre inside the angle is enough. Otherwise the circle may still reach over
    // a straight side: with an `angle` of 30 and a centre 40 degrees off, the sides decide.
    return AngleBetween(forwardAngle, circleCenter - fanCenter) <= angle || sideTouches(forwardAngle - angle) ||
           sideTouches(forwardAngle + angle);
}

Fix64Vector3 CharacterManager::GetMaxEnemyPos(const CharacterInfo& self, std::int32_t camp, Fix64 radius,
                                              bool overlap) const {
    return overlap ? GetMaxEnemyPosOverlap(self, camp, radius) : GetMaxEnemyPosNormal(self, camp, radius);
}

Fix64Vector3 CharacterManager::GetMaxEnemyPosNormal(const CharacterInfo& self, std::int32_t camp, Fix64 radius) const {
    // With no opponents the box is one default point, which rates as perfect at once and is
    // returned.
    const Opponents opponents(m_userMgr, camp);
    if (opponents.count == 1) {
        if (opponents.hasBoss) {
            return MoveHelper::GetVacancyPosition(self, BossCenter, ArenaBounds::BossReach, true);
        }
        // `min` is the place of the only opponent here. A radius of 3 becomes 2.5; one of a half
        // or less stays, as it would drop to zero or below.
        return MoveHelper::GetVacancyPosition(self, opponents.min, radius > Fix64::Half ? radius - Fix64::Half : radius,
                                              false);
    }

    Fix64Vector3 best;
    std::int32_t bestCount = 0;
    Fix64 bestNearest;
    const auto rate = [&](const Fix64Vector3& point) {
        Fix64 nearest = Fix64::MaxValue;
        const std::int32_t count = GetEnemysCountInCircle(&self, point, camp, radius, nearest);
        // A squared distance against a plain one; it is part of the rules.
        const bool perfect = count == opponents.count && nearest >= ArenaBounds::Interval;
        // More opponents win; at equal numbers the point whose nearest opponent is farther away
        // wins, and a full tie keeps the earlier point.
        if (perfect || count > bestCount || (count >= 1 && count == bestCount && nearest > bestNearest)) {
            best = point;
            bestCount = count;
            bestNearest = nearest;
        }
        return perfect;
    };
    // A box of 3 by 2 has 4 * 3 = 12 points, and each one goes through all opponents. A perfect
    // point ends both loops.
    VisitSteps(opponents.min.X, opponents.max.X, [&](Fix64 x) {
        return VisitSteps(opponents.min.Z, opponents.max.Z, [&](Fix64 z) { return rate({x, Zero, z}); });
    });
    return best;
}

// Tries only the places where opponents stand, so a lone one yields its own place. With none, the
// default point is returned.
Fix64Vector3 CharacterManager::GetMaxEnemyPosOverlap(const CharacterInfo& self, std::int32_t camp, Fix64 radius) const {
    Fix64Vector3 best;
    std::int32_t bestCount = 0;
    Fix64 bestNearest = Fix64::MaxValue;
    ForEachOpponent(m_userMgr, camp, [&](const UserInfo& user) {
        Fix64 nearest = Fix64::MaxValue;
        const std::int32_t count = GetEnemysCountInCircle(&self, user.Position(), camp, radius, nearest);
        if (count > bestCount || (count == bestCount && nearest < bestNearest)) {
            best = user.Position().OnGround();
            bestCount = count;
            bestNearest = nearest;
        }
    });
    return best;
}

} // namespace Vantor
