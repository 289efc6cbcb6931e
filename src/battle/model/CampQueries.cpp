/*
 * Answers the battle's questions about who stands where: fighters of a camp, narrowed by job, sex,
 * slot and state, and ranked by distance or an attribute. GetCharactersByCamp does the filtering
 * and stores a distance with each match. The nearest, farthest, smallest and largest queries go
 * through Trimming, which sorts that list, cuts it to size and puts it back in order of distance.
 * The sorts share SortBy, which settles equal keys by id, and the random query draws from the
 * asker's own generator.
 */
#include "battle/fixed/BattleRandomHelper.h"
#include "battle/model/CharacterManager.h"
#include "battle/model/UserInfo.h"

#include <algorithm>
#include <stdexcept>

namespace Vantor {

namespace {

// Slots up to and including this one belong to PosType::Pre, higher ones to PosType::After.
constexpr std::uint32_t LastFrontSlot = 2;

using Sort = void (*)(TargetList&);
// The end of an ascending list that survives the cut: First keeps the smallest keys, Last the
// largest.
enum class Keep { First, Last };

// The asker is recognised by address. Own accepts it even when its camp is not the filter's, while
// Opponents leaves it out in the same case. Without an asker nobody counts as self and the hidden
// test is skipped. Codes without a case of their own accept everyone, the asker included.
bool MatchesCamp(const UserInfo& user, const CampFilter& filter, const CharacterInfo* self) {
    const bool inCamp = user.CampId() == filter.campId;
    switch (filter.campType) {
    case CampCode::Opponents:
        return !inCamp && &user != self && !(self && user.IsHiddenFrom(*self));
    case CampCode::Own:
        return inCamp || &user == self;
    case CampCode::OwnButSelf:
        return inCamp && &user != self;
    case CampCode::AllButSelf:
        return &user != self;
    default:
        return true;
    }
}

// Pre and After stand for groups of slots and are tested first, so their enum values are not taken
// for slot numbers. Slot 2 passes Pre and fails After; slot 3 does the reverse. Values up to None
// accept every slot, and the remaining ones name a single slot.
bool MatchesSlot(std::uint32_t slot, PosType posType) {
    if (posType == PosType::Pre || posType == PosType::After) {
        return (slot <= LastFrontSlot) == (posType == PosType::Pre);
    }
    return posType <= PosType::None || slot == static_cast<std::uint32_t>(posType);
}

// The dead and the banished are left out of every query built on this. An empty job list and sex 0
// mean no restriction.
bool Matches(const UserInfo& user, const CampFilter& filter, const CharacterInfo* self, PosType posType) {
    return MatchesCamp(user, filter, self) && !user.IsDead() && !user.IsHaveStateFlag(CST_Banishment) &&
           (filter.jobId.empty() || std::ranges::count(filter.jobId, user.JobId()) > 0) &&
           (filter.sex == 0 || filter.sex == user.Sex()) && MatchesSlot(user.ActualProperty().Pos(), posType);
}

/// By insertion: the lists are short, and the wrapped order of ids is not one that `std::sort` may be given.
void SortBy(TargetList& characters, auto&& keyOf) {
    // Everything before `next` is already in order. The entry is copied out first, because the
    // shifting below overwrites its place. With keys 5, 8, 6 the last round moves 8 to the end and
    // puts 6 in the middle.
    for (std::size_t next = 1; next < characters.size(); ++next) {
        const CharacterInfoAndDis entry = characters[next];
        const Fix64 key = keyOf(entry);
        const auto goesBefore = [&](const CharacterInfoAndDis& other) {
            const Fix64 otherKey = keyOf(other);
            // Equal keys put the lower id first: ids 7 and 3 with the same key end as 3, 7, since
            // 3 − 7 is negative.
            return key == otherKey ? entry.CharacterInfo->CompareTo(other.CharacterInfo) < 0 : key < otherKey;
        };
        std::size_t place = next;
        for (; place > 0 && goesBefore(characters[place - 1]); --place) {
            characters[place] = characters[place - 1];
        }
        characters[place] = entry;
    }
}

// Ascending by the actual property as it stands at the moment of the call, so bonuses in force
// count.
void SortByAttribute(TargetList& characters, CharacterPropertyType kind) {
    SortBy(characters,
           [kind](const CharacterInfoAndDis& entry) { return entry.CharacterInfo->ActualProperty().Get(kind); });
}

/// A trimming query: the row's fighters in the order of `sort`, cut down to `num` from one end, nearest first.
struct Trimming {
    PosType posType;
    Sort sort;
    Keep keep;

    void Run(const CharacterManager& manager, CampFilter filter, std::uint32_t num, const CharacterInfo& self,
             TargetList& out) const {
        // Sorting by distance is switched off, since `sort` sets the order next, but the distances
        // are still filled in for the final ordering.
        manager.GetCharactersByCamp(filter, &self, posType, false, DisType::Target, out);
        sort(out);
        if (out.size() > num) {
            // Of five entries with `num` 2, First erases indices 2 to 4 and Last erases 0 to 2, so
            // three go either way. A `num` of 0 empties the list.
            const auto firstDropped = keep == Keep::First ? out.begin() + num : out.begin();
            out.erase(firstDropped, firstDropped + (out.size() - num));
        }
        // Cutting one end off a list sorted by distance leaves it in order, so a second sort is
        // needed just for the other keys.
        if (sort != CharacterManager::SortCharactersByDis) {
            CharacterManager::SortCharactersByDis(out);
        }
    }
};

} // namespace

void CharacterManager::Reset() {
    // Bullets share their skills' dictionaries, and only unshared skills go back to the pool.
    m_bulletMgr.Reset();
    m_userMgr.Reset();
}

// Replaces the contents of `characters`. The filter comes by value because the retry below changes
// it.
void CharacterManager::GetCharactersByCamp(CampFilter filter, const CharacterInfo* self, PosType posType, bool sortDis,
                                           DisType disType, TargetList& characters) const {
    // DisType::Target reads the asker's position, so it cannot do without one; the other distance
    // can.
    if (!self && disType == DisType::Target) {
        throw std::invalid_argument("a query for distances needs an asker");
    }
    const auto distanceOf = [&](const UserInfo& user) {
        if (disType == DisType::Target) {
            // The square orders fighters as the distance itself would, but Dis then holds squared
            // units.
            return Fix64Vector3::GroundDistanceSquare(user.Position(), self->Position());
        }
        // Measured along Z from the edge of the fighter's own camp and not squared. With a half
        // height of 10, an attacker at Z 4 gets 6, and a fighter of another camp at the same spot
        // gets 14.
        const Fix64 edge = user.CampId() == FightCamp::Atk ? m_bounds.HalfBoundHeight : -m_bounds.HalfBoundHeight;
        return Fix64::Abs(edge - user.Position().Z);
    };
    characters.clear();
    m_userMgr.ForEachUser([&](UserInfo& user) {
        if (Matches(user, filter, self, posType)) {
            characters.push_back({&user, distanceOf(user)});
        }
    });
    // When nobody has a wanted job, the search runs again for any job, with camp, sex and slot
    // still applied. The emptied list stops a second retry, and the inner call does the sorting.
    if (characters.empty() && !filter.jobId.empty()) {
        filter.jobId = {};
        GetCharactersByCamp(filter, self, posType, sortDis, disType, characters);
    } else if (sortDis) {
        SortCharactersByDis(characters);
    }
}

void CharacterManager::GetRandomCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                                 TargetList& out) const {
    // Sorted before drawing, so that an index means the same fighter whenever the candidates are
    // the same.
    GetCharactersByCamp(filter, &self, PosType::None, true, DisType::Target, out);
    while (out.size() > num) {
        // Draws who leaves, not who stays: six candidates and `num` 2 take four draws, over 6, 5,
        // 4 and 3 entries. With `num` or fewer candidates the generator is not touched. The
        // survivors remain nearest first.
        out.erase(out.begin() + self.RandomHelper()->NextIndex(out.size()));
    }
}

void CharacterManager::GetNearCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                               TargetList& out) const {
    Trimming{PosType::None, SortCharactersByDis, Keep::First}.Run(*this, filter, num, self, out);
}

void CharacterManager::GetFarCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                              TargetList& out) const {
    // Keeps the farthest `num`, though the result still lists the nearest of them first.
    Trimming{PosType::None, SortCharactersByDis, Keep::Last}.Run(*this, filter, num, self, out);
}

void CharacterManager::GetPreCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                              TargetList& out) const {
    // Within the front slots it keeps those farthest from the asker.
    Trimming{PosType::Pre, SortCharactersByDis, Keep::Last}.Run(*this, filter, num, self, out);
}

void CharacterManager::GetAfterCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                                TargetList& out) const {
    Trimming{PosType::After, SortCharactersByDis, Keep::Last}.Run(*this, filter, num, self, out);
}

void CharacterManager::GetMinLifeCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                                  TargetList& out) const {
    // If equal life straddles the cut, the lower ids stay, because ties are sorted by id.
    Trimming{PosType::None, SortCharactersByLife, Keep::First}.Run(*this, filter, num, self, out);
}

void CharacterManager::GetMaxLifeCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                                  TargetList& out) const {
    // Here the cut takes the front of the list, so among equals the higher ids stay.
    Trimming{PosType::None, SortCharactersByLife, Keep::Last}.Run(*this, filter, num, self, out);
}

void CharacterManager::GetMinLifePerCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                                     TargetList& out) const {
    // Ranks by HpRatio, where the queries by life compare Blood itself.
    Trimming{PosType::None, SortCharactersByLifePer, Keep::First}.Run(*this, filter, num, self, out);
}

void CharacterManager::GetMaxLifePerCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                                     TargetList& out) const {
    Trimming{PosType::None, SortCharactersByLifePer, Keep::Last}.Run(*this, filter, num, self, out);
}

void CharacterManager::GetMinAtkCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                                 TargetList& out) const {
    Trimming{PosType::None, SortCharactersByAtk, Keep::First}.Run(*this, filter, num, self, out);
}

void CharacterManager::GetMaxAtkCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                                 TargetList& out) const {
    Trimming{PosType::None, SortCharactersByAtk, Keep::Last}.Run(*this, filter, num, self, out);
}

void CharacterManager::GetMinDefCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                                 TargetList& out) const {
    Trimming{PosType::None, SortCharactersByDef, Keep::First}.Run(*this, filter, num, self, out);
}

void CharacterManager::GetMaxDefCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                                 TargetList& out) const {
    Trimming{PosType::None, SortCharactersByDef, Keep::Last}.Run(*this, filter, num, self, out);
}

void CharacterManager::GetMaxPowerCharactersByCamp(CampFilter filter, std::uint32_t num, const CharacterInfo& self,
                                                   TargetList& out) const {
    Trimming{PosType::None, SortCharactersByPower, Keep::Last}.Run(*this, filter, num, self, out);
}

void CharacterManager::SortCharactersByDis(TargetList& characters) {
    // Dis is whatever the query stored, a squared distance or one to the edge; a list is filled
    // with one kind, so its entries compare.
    SortBy(characters, [](const CharacterInfoAndDis& entry) { return entry.Dis; });
}

void CharacterManager::SortCharactersByLife(TargetList& characters) {
    SortByAttribute(characters, CharacterPropertyType::Blood);
}

void CharacterManager::SortCharactersByLifePer(TargetList& characters) {
    SortBy(characters,
           [](const CharacterInfoAndDis& entry) { return entry.CharacterInfo->ActualProperty().HpRatio(); });
}

void CharacterManager::SortCharactersByAtk(TargetList& characters) {
    SortByAttribute(characters, CharacterPropertyType::Atk);
}

void CharacterManager::SortCharactersByPower(TargetList& characters) {
    SortByAttribute(characters, CharacterPropertyType::Power);
}

void CharacterManager::SortCharactersByDef(TargetList& characters) {
    SortByAttribute(characters, CharacterPropertyType::Def);
}

CharacterInfo* CharacterManager::GetMaxAtkFriend(const CharacterInfo& self) const {
    CharacterInfo* strongest = nullptr;
    // Starting below zero lets a friend with an attack of 0 still be chosen. The comparison is
    // strict, so of equals the first in camp order wins, and null comes back when no other member
    // is alive.
    Fix64 strongestAtk = Fix64::MinusOne;
    for (UserInfo* user : m_userMgr.CampUsers(self.CampId())) {
        if (user != &self && !user->IsDead() && user->ActualProperty().Atk() > strongestAtk) {
            strongest = user;
            strongestAtk = user->ActualProperty().Atk();
        }
    }
    return strongest;
}

// Picks a corner one unit inside the bounds, on the high X side for a target at zero or below.
// With a width of 20 and a height of 30, an attacker's target at X −3 gives (19, 0, 29); for
// another camp and X 3 it is (1, 0, 1).
Fix64Vector3 CharacterManager::GetFarPosIndex(std::int32_t campType, Fix64 targetX) const {
    return {targetX <= Fix64::Zero ? m_bounds.BoundWidth - Fix64::One : Fix64::One, Fix64::Zero,
            campType == FightCamp::Atk ? m_bounds.BoundHeight - Fix64::One : Fix64::One};
}

} // namespace Vantor
