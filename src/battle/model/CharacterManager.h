#pragma once

#include "battle/model/ArenaBounds.h"
#include "battle/model/BulletManager.h"
#include "battle/model/UserManager.h"

#include <span>

namespace Vantor {

/// A filter on formation slots. Any positive number keeps just that slot.
enum class PosType : std::int32_t { Pre = -2, After, None, First, Second, Third, Fourth, Fifth };

/// What an entry's distance is: squared to the asker, or plain to the fighter's own edge.
enum class DisType : std::uint8_t { Target, Border };

/// The camp codes of the tables. Any other means both camps with the asker, as 4 and 5 do in the shape queries.
namespace CampCode {
inline constexpr std::uint8_t Opponents = 0;
inline constexpr std::uint8_t Own = 1;
inline constexpr std::uint8_t OwnButSelf = 4;
inline constexpr std::uint8_t AllButSelf = 5;
} // namespace CampCode

/// Whom a camp query looks at. Dead and banished fighters never count.
struct CampFilter {
    /// A list that is empty or matches nobody is dropped.
    std::span<const std::uint32_t> jobId;
    /// 0 is any.
    std::uint8_t sex = 0;
    std::int32_t campId = 0;
    std::uint8_t campType = CampCode::Opponents;
};

/// The places of the fighters that a crowding sum counts, in the order of the fighters. Taken once for a search
/// that rates many points, during which nobody moves.
class Crowd {
public:
    /// The sum of the squared distances of those within the radius; 0 is free.
    Fix64 SumAround(const Fix64Vector3& center, Fix64 radius) const;

private:
    friend class CharacterManager;

    explicit Crowd(std::vector<Fix64Vector3> places) : m_places(std::move(places)) {}

    std::vector<Fix64Vector3> m_places;
};

/// The fighters and bullets of one battle, and the queries over them. Its context owns it.
class CharacterManager {
public:
    CharacterManager(const ArenaBounds& bounds, const SyncTimeUtils& clock)
        : m_bounds(bounds), m_bulletMgr(m_userMgr, clock) {}

    UserManager& UserMgr() { return m_userMgr; }
    const UserManager& UserMgr() const { return m_userMgr; }
    BulletManager& BulletMgr() { return m_bulletMgr; }
    void Tick() { m_userMgr.Tick(); }
    void Reset();

    /// Refills `characters`. `DisType::Target` needs an asker.
    void GetCharactersByCamp(CampFilter filter, const CharacterInfo* self, PosType posType, bool sortDis,
                             DisType disType, TargetList& characters) const;

    /// Each refills `out` with at most `num` fighters, nearest first. `Pre` and `After` keep the farthest of their
    /// row; `Random` draws once for each fighter that it leaves out.
    using TrimmingQuery = void (CharacterManager::*)(CampFilter, std::uint32_t, const CharacterInfo&,
                                                     TargetList&) const;
    void GetRandomCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                   TargetList& out) const;
    void GetNearCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                 TargetList& out) const;
    void GetFarCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self, TargetList& out) const;
    void GetPreCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self, TargetList& out) const;
    void GetAfterCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                  TargetList& out) const;
    void GetMinLifeCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                    TargetList& out) const;
    void GetMaxLifeCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                    TargetList& out) const;
    void GetMinLifePerCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                       TargetList& out) const;
    void GetMaxLifePerCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                       TargetList& out) const;
    void GetMinAtkCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                   TargetList& out) const;
    void GetMaxAtkCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                   TargetList& out) const;
    void GetMinDefCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                   TargetList& out) const;
    void GetMaxDefCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                   TargetList& out) const;
    void GetMaxPowerCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                     TargetList& out) const;

    /// Ascending; equal keys go by id.
    static void SortCharactersByDis(TargetList& characters);
    static void SortCharactersByLife(TargetList& characters);
    static void SortCharactersByLifePer(TargetList& characters);
    static void SortCharactersByAtk(TargetList& characters);
    static void SortCharactersByPower(TargetList& characters);
    static void SortCharactersByDef(TargetList& characters);

    /// The strongest other living fighter of the asker's camp, or null.
    CharacterInfo* GetMaxAtkFriend(const CharacterInfo& self) const;
    /// Where a move-away skill walks to. Three of the four points lie outside the arena.
    Fix64Vector3 GetFarPosIndex(std::int32_t campType, Fix64 targetX) const;

    /// The shape queries work on the ground. A fighter within a positive `coreValue` goes into `coreTargets` (if
    /// given) and not into `targets`. Only the circle clears a list, and only `targets`.
    void GetCharactersInCircle(const CharacterInfo* self, Fix64Vector3 center, Fix64 radius, std::int32_t campId,
                               std::uint8_t campType, Fix64 coreValue, CharacterList& targets,
                               CharacterList* coreTargets, bool ignoreHide) const;
    /// From `center`, `h` long and `w` to either side; the core is a narrower strip.
    void GetCharactersInRect(const CharacterInfo* self, Fix64Vector3 center, Fix64 forwardAngle, Fix64 w, Fix64 h,
                             std::int32_t campId, std::uint8_t campType, Fix64 coreValue, CharacterList& targets,
                             CharacterList* coreTargets) const;
    /// `angle` and the core are half-angles.
    void GetCharactersInFan(const CharacterInfo* self, Fix64Vector3 center, Fix64 forwardAngle, Fix64 radius,
                            Fix64 angle, std::int32_t campId, std::uint8_t campType, Fix64 coreValue,
                            CharacterList& targets, CharacterList* coreTargets) const;

    /// How crowded a point is: the sum of the squared distances of the others within the radius; 0 is free. The first
    /// counts moving fighters, but for `target`, where they are heading.
    Fix64 GetCharactersInCircle(const CharacterInfo* self, const CharacterInfo* target, Fix64Vector3 center,
                                Fix64 radius) const;
    Fix64 GetCharactersInCircleByNow(const CharacterInfo* self, Fix64Vector3 center, Fix64 radius) const;
    /// The others that these two sums count, for many points.
    Crowd GetCrowd(const CharacterInfo* self, const CharacterInfo* target) const;
    Crowd GetCrowdByNow(const CharacterInfo* self) const;
    /// Also lowers `minDis` to the squared distance of the nearest opponent, inside the circle or not.
    std::int32_t GetEnemysCountInCircle(const CharacterInfo* self, Fix64Vector3 center, std::int32_t campId,
                                        Fix64 radius, Fix64& minDis) const;

    /// Whether a shape touches a circle. A rectangle is tested by its edges only.
    static bool DudgeLineInCircle(Fix64Vector3 line1, Fix64Vector3 line2, Fix64Vector3 center, Fix64 radius);
    static bool DudgeRectInCircle(Fix64Vector3 starPos, Fix64 forwardAngle, Fix64 w, Fix64 h, Fix64Vector3 circleCenter,
                                  Fix64 circleRadius);
    static bool DudgeFanInCircle(Fix64Vector3 fanCenter, Fix64 forwardAngle, Fix64 fanRadius, Fix64 angle,
                                 Fix64Vector3 circleCenter, Fix64 circleRadius);

    /// Where a circle covers the most opponents of `camp`: on a grid, or with `overlap` on one of them.
    Fix64Vector3 GetMaxEnemyPos(const CharacterInfo& self, std::int32_t camp, Fix64 radius, bool overlap) const;
    Fix64Vector3 GetMaxEnemyPosNormal(const CharacterInfo& self, std::int32_t camp, Fix64 radius) const;
    Fix64Vector3 GetMaxEnemyPosOverlap(const CharacterInfo& self, std::int32_t camp, Fix64 radius) const;

private:
    const ArenaBounds& m_bounds;
    UserManager m_userMgr;
    BulletManager m_bulletMgr;
};

} // namespace Vantor
