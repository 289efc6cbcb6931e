/*
 * Turns the end of a tower fight into a bit mask of reward boxes. CheckFightEndDataByResult walks
 * the gift rows of the layer, and the limit number of a row picks one condition in Meets, which
 * holds the row's parameters against the fighters, the elapsed time and the kill statistics. A met
 * row adds the bit of its box level, while a fight the attackers did not win keeps just the lowest
 * bit. The statistics belong to the fight manager and are reset at the end, so a fight can be
 * judged by them only once.
 */
#include "battle/flow/FightEndDataHelper.h"

#include "battle/flow/FightManage.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/TowerTables.h"

#include <algorithm>
#include <set>

namespace Vantor {

namespace {

using AwardFighter = battle::protobuff::CBattleEnd::stAwardFighter;
using FightEndDataHelper::AwardGroup;
using Row = MysticTowerGiftMgr;

// The values are compared with the limit column of the gift table, so they count on from 1 without
// a gap: WithoutJobs is 9 and KillsByOneHero is 15. A condition inserted in between would shift
// the meaning of the rows after it.
enum class TowerLimit {
    Win = 1,
    TribeCount,
    NobodyDies,
    DifferentTribes,
    WithHeroes,
    WithinSeconds,
    KillsInTime,
    FewUltimates,
    WithoutJobs,
    OnlyJob,
    WithoutTribes,
    SameJob,
    JobsByRow,
    KillsByRow,
    KillsByOneHero,
};

/// The rows of a formation, as the parameters name them.
constexpr int FrontRow = 1;
constexpr int BackRow = 2;

int RowOf(const AwardFighter& award) {
    return award.ucposition() <= LastFrontSlot ? FrontRow : BackRow;
}

// Drops zero and negative parameters, so an unused column is not taken for a job, tribe or hero
// with id 0: 3, 0, 7, 0, 0, 0 becomes 3, 7.
std::vector<std::uint32_t> PositiveParams(const Row& row) {
    std::vector<std::uint32_t> params;
    for (const int param : {row.param1, row.param2, row.param3, row.param4, row.param5, row.param6}) {
        if (param > 0) {
            params.push_back(param);
        }
    }
    return params;
}

// The pointer leads into the group's own list and is null for an id without an entry, so callers
// must test it.
const AwardFighter* GetFighterItemInfo(const AwardGroup& group, std::uint32_t heroId) {
    const auto found = std::ranges::find(group.stfighterlist(), heroId, &AwardFighter::idhero);
    return found == group.stfighterlist().end() ? nullptr : &*found;
}

/// A won battle, as the reward conditions see it.
struct TowerBattle {
    std::uint32_t seconds;
    const AwardGroup& attackers;
    const AwardGroup& defenders;
    /// The attackers with their summons. While it is empty, no condition that reads it is met.
    const UserList& team;
    const MysticStaticData& record;

    bool Everyone(auto test) const {
        // The test for an empty team is needed because all_of is true for an empty range.
        return !team.empty() && std::ranges::all_of(team, [&](const UserInfo* fighter) { return test(*fighter); });
    }

    bool CheckMysticCharacterAttr(const Row& row) const {
        const std::vector<std::uint32_t> params = PositiveParams(row);
        const auto listed = [&](std::uint32_t trait) { return std::ranges::count(params, trait); };
        switch (static_cast<TowerLimit>(row.limit)) {
        case TowerLimit::WithoutJobs:
            return Everyone([&](const UserInfo& fighter) { return listed(fighter.JobId()) == 0; });
        case TowerLimit::OnlyJob:
            // The job must equal every positive parameter: with the single parameter 3, the whole
            // team must have job 3.
            return Everyone([&](const UserInfo& fighter) { return listed(fighter.JobId()) == std::ssize(params); });
        case TowerLimit::WithoutTribes:
            return Everyone([&](const UserInfo& fighter) { return listed(fighter.TribeId()) == 0; });
        default:
            return CheckTribeCount(row);
        }
    }

    // Counts the fighters whose tribe is among param2 to param6 and asks for at least param1. With
    // param1 = 3 and the tribes 2 and 4, two fighters of tribe 2 and one of tribe 4 are enough.
    bool CheckTribeCount(const Row& row) const {
        int count = 0;
        for (const UserInfo* fighter : team) {
            for (const int tribe : {row.param2, row.param3, row.param4, row.param5, row.param6}) {
                count += std::cmp_equal(fighter->TribeId(), tribe);
            }
        }
        return !team.empty() && count >= row.param1;
    }

    // Goes by the award list and not by the team: one attacker listed with 0 life left fails the
    // row.
    bool CheckAtkCharacterLife() const {
        return std::ranges::count(attackers.stfighterlist(), 0u, &AwardFighter::dwcurlife) == 0;
    }

    // Asks for the opposite of its name: no two fighters may share a tribe. The set refuses a
    // tribe it already holds, so the tribes 1, 2, 1 fail at the third fighter.
    bool CheckIsSameTribe() const {
        std::set<std::uint32_t> seen;
        return Everyone([&](const UserInfo& fighter) { return seen.insert(fighter.TribeId()).second; });
    }

    bool CheckAtkHero(const Row& row) const {
        return !team.empty() && std::ranges::all_of(PositiveParams(row), [&](std::uint32_t hero) {
            return std::ranges::count(team, hero, &UserInfo::TypeIndex) > 0;
        });
    }

    // param1 is the time limit in seconds, itself included, and param2 the number of kills needed
    // by then. With 60 and 3, kills at 20, 45, 60 and 70 seconds meet the row.
    bool CheckKilledByTime(const Row& row) const {
        const auto isInTime = [&](std::uint32_t second) { return std::cmp_less_equal(second, row.param1); };
        return row.param1 >= 1 &&
               std::ranges::count_if(record.GetKilledDefUsedTimes().GetTempList(), isInTime) >= row.param2;
    }

    bool CheckUsedBigSkillTimes(const Row& row) const {
        return row.param1 >= 1 && !team.empty() && std::cmp_less_equal(record.BigSkillUsedTimes(), row.param1);
    }

    bool CheckSameJob() const {
        // Everyone tests for an empty team before it calls this lambda, so front() has a fighter
        // to return.
        return Everyone([&](const UserInfo& fighter) { return fighter.JobId() == team.front()->JobId(); });
    }

    /// It compares jobs, despite its name.
    bool CehckPostionTribe(const Row& row) const {
        // The parameters are two pairs of row and job: 1, 3, 2, 5 wants job 3 in front and job 5
        // at the back. A pair for the other row asks nothing of a fighter.
        return Everyone([&](const UserInfo& fighter) {
            const AwardFighter* award = GetFighterItemInfo(attackers, fighter.GetId());
            const auto fits = [&](int line, int job) {
                return line != RowOf(*award) || std::cmp_equal(fighter.JobId(), job);
            };
            // A fighter without an award entry has no known row and passes. This test must come
            // first, since fits dereferences the entry.
            return !award || (fits(row.param1, row.param2) && fits(row.param3, row.param4));
        });
    }

    /// The first kills must all be of one row.
    bool CheckKilledByPosition(const Row& row) const {
        const std::vector<std::uint32_t>& victims = record.GetKilledDefUsedTimes().GetList();
        if (std::ssize(victims) < row.param1) {
            return false;
        }
        const bool countsFront = row.param2 == FrontRow;
        const bool countsBack = row.param3 == BackRow;
        int front = 0;
        int back = 0;
        // With param1 = 2 and only the front row asked for, the kills front, front, back meet the
        // row, but front, back, front stop the count at 1. Ids not found among the defenders are
        // passed over without ending the run.
        for (const std::uint32_t id : victims) {
            const AwardFighter* victim = GetFighterItemInfo(defenders, id);
            if (!victim) {
                continue;
            }
            if (RowOf(*victim) == FrontRow ? countsBack : countsFront) {
                break;
            }
            front += countsFront;
            back += countsBack;
        }
        return (row.param2 <= 0 || front >= row.param1) && (row.param3 <= 0 || back >= row.param1);
    }

    bool CheckOneHeroKilledTotal(const Row& row) const {
        return std::ranges::any_of(record.GetAtkKilledTotalDect().GetTempList(),
                                   [&](std::uint32_t kills) { return std::cmp_greater_equal(kills, row.param1); });
    }

    bool Meets(const Row& row) const {
        switch (static_cast<TowerLimit>(row.limit)) {
        case TowerLimit::Win:
            return true;
        case TowerLimit::TribeCount:
        case TowerLimit::WithoutJobs:
        case TowerLimit::OnlyJob:
        case TowerLimit::WithoutTribes:
            return CheckMysticCharacterAttr(row);
        case TowerLimit::NobodyDies:
            return CheckAtkCharacterLife();
        case TowerLimit::DifferentTribes:
            return CheckIsSameTribe();
        case TowerLimit::WithHeroes:
            return CheckAtkHero(row);
        case TowerLimit::WithinSeconds:
            return std::cmp_less_equal(seconds, row.param1);
        case TowerLimit::KillsInTime:
            return CheckKilledByTime(row);
        case TowerLimit::FewUltimates:
            return CheckUsedBigSkillTimes(row);
        case TowerLimit::SameJob:
            return CheckSameJob();
        case TowerLimit::JobsByRow:
            return CehckPostionTribe(row);
        case TowerLimit::KillsByRow:
            return CheckKilledByPosition(row);
        case TowerLimit::KillsByOneHero:
            return CheckOneHeroKilledTotal(row);
        }
        // A limit number outside the enum matches no case and counts as not met.
        return false;
    }

    /// The bit of the row's box if it is earned, else the lowest. The sign bit is never used.
    std::uint32_t GetMysticTowerLimit(const Row& row) const {
        constexpr int maskBits = 32;
        // Box level 3 gives bit 2, the value 4. Levels below 1 are taken as 1, and level 33 wraps
        // round to bit 0. An unmet row yields 1, which the caller's mask already holds.
        const int bit = Meets(row) ? (std::max(row.boxLevel, 1) - 1) % maskBits : 0;
        return bit == maskBits - 1 ? 0 : 1u << bit;
    }
};

} // namespace

std::uint32_t FightEndDataHelper::CheckFightEndDataByResult(std::uint32_t layerId, std::uint32_t winCamp,
                                                            std::uint32_t elapseTime, const AwardGroup& attackers,
                                                            const AwardGroup& defenders, FightManage& fightManage) {
    MysticStaticData& record = fightManage.ContextInfo().GetMysticStaticData();
    const TowerBattle battle{elapseTime, attackers, defenders, fightManage.Users().CampUsers(FightCamp::Atk), record};
    std::uint32_t mask = 1;
    for (const Row* row : DBConfigManager::Instance().cfgMyticTowerGiftMgr().GetList()) {
        if (winCamp == FightCamp::Atk && std::cmp_equal(row->LayerId, layerId)) {
            mask |= battle.GetMysticTowerLimit(*row);
        }
    }
    // This must follow the loop, because battle reads the same record by reference.
    record.Reset();
    return mask;
}

} // namespace Vantor
