/*
 * Computes the amount of a buff's change from the numbers in its configuration. The functions keep
 * no state and change nothing: one applies a change type to a base, one counts living fighters as
 * a multiplier, and one limits percentage damage to an area boss.
 */
#include "battle/model/ValueChangeCalculator.h"

#include "base/Numbers.h"
#include "battle/model/SceneContextInfo.h"
#include "battle/model/UserInfo.h"

#include <algorithm>

namespace Vantor::ValueChangeCalculator {

namespace {

enum ChangeType : std::uint8_t { Plain, Add, Subtract, AddShare, SubtractShare };
// Starts at 1, so that 0 falls outside the range and leaves the multiplier at one.
enum Superposition : std::uint8_t { Allies = 1, AlliesOfTribes, AlliesOfJobs, Opponents, AlliesWithTags };

/// Whether the number is among the "|"-separated pieces.
bool Lists(std::string_view pieces, std::uint32_t number) {
    // Whole pieces are compared, so 1 is not found in "12|7". After the last piece `end` is the
    // size and `start` goes one past it, which ends the loop.
    for (std::size_t start = 0; start <= pieces.size();) {
        const std::size_t end = std::min(pieces.find('|', start), pieces.size());
        if (ParseNumber<std::uint32_t>(pieces.substr(start, end - start)) == number) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

bool Counts(const UserInfo& ally, std::uint8_t type, std::string_view param) {
    switch (type) {
    case AlliesOfTribes:
        return Lists(param, ally.TribeId());
    case AlliesOfJobs:
        return Lists(param, ally.JobId());
    case AlliesWithTags:
        return std::ranges::any_of(ally.HeroTags(), [&](std::uint32_t tag) { return Lists(param, tag); });
    default:
        return true;
    }
}

} // namespace

Fix64 GetFixChangeValue(std::uint8_t changeType, Fix64 baseValue, Fix64 changeValue) {
    switch (changeType) {
    case Plain:
    case Add:
        return changeValue;
    case Subtract:
        return -changeValue;
    // With a base of 2000 and a change of 150 per mille this gives 300, and the next case -300.
    case AddShare:
        return baseValue * (changeValue / CharacterProperty::s_attrRate);
    case SubtractShare:
        return -baseValue * (changeValue / CharacterProperty::s_attrRate);
    default:
        return Fix64::Zero;
    }
}

Fix64 GetSuperpositionValue(const CharacterInfo& character, std::uint8_t superpositionType,
                            std::string_view superpositionParam) {
    if (superpositionType < Allies || superpositionType > AlliesWithTags || !character.BelongContextInfo()) {
        return Fix64::One;
    }
    const UserManager& users = character.BelongContextInfo()->Characters().UserMgr();
    if (superpositionType == Opponents) {
        // This number is kept by the manager and leaves summons out, whereas the allies below are
        // counted from the camp's list, the character itself included if it is listed.
        return Fix64(users.GetUserNum(character.CampId() == FightCamp::Atk ? FightCamp::Def : FightCamp::Atk));
    }
    return Fix64(std::ranges::count_if(users.CampUsers(character.CampId()), [&](const UserInfo* ally) {
        return !ally->IsDead() && Counts(*ally, superpositionType, superpositionParam);
    }));
}

Fix64 LimitBossPercentDamage(const CharacterInfo& sender, const CharacterInfo& target, Fix64 changeValue,
                             Fix64 limitValue) {
    constexpr Fix64 SenderBars{3};
    const CharacterProperty& boss = target.ActualProperty();
    const Fix64 senderHpMax = sender.ActualProperty().HpMax();
    // A boss maximum of zero would be divided by, and a sender maximum of zero would make the cap
    // zero and so cancel the damage.
    if (!target.IsAreaBoss() || sender.CampId() == target.CampId() || boss.Hp() == Fix64::Zero ||
        boss.HpMax() * senderHpMax * SenderBars == Fix64::Zero) {
        return limitValue;
    }
    // Both amounts are negative, so the larger one is the weaker hit. For 100 per mille, a boss at
    // half its HP and a sender with a maximum of 200, the cap is -0.1 * 0.5 * 200 * 3 = -30, and a
    // hit of -500 becomes -30.
    const Fix64 cap =
        -changeValue / CharacterProperty::s_attrRate * boss.Hp() / boss.HpMax() * senderHpMax * SenderBars;
    return std::max(limitValue, cap);
}

} // namespace Vantor::ValueChangeCalculator
