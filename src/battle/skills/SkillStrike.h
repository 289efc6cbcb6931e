#pragma once

#include "battle/model/BattleTypes.h"

namespace Vantor {

/// The numbers of one skill hit, as a trigger hands them to the damage step. Powers and chances are per mille.
struct SkillStrike {
    std::uint32_t skillPos = 0;
    /// Fighters of this camp are treated, all others struck.
    std::int32_t skillCampId = 0;
    /// A `DamageKind`, or 0 for the hit reaction alone.
    std::uint8_t damageEnemyType = 0;
    /// What a heal is a share of: 1 and 2 the target's maximum HP, 4 the sender's, 5 the sender's attack.
    std::uint8_t damageFriendType = 0;
    Fix64 power;
    Fix64 powerCorrect = Fix64::One;
    /// Into how many parts the power is divided.
    Fix64 damageTimes = Fix64::One;
    /// A factor on damage.
    Fix64 damageChange = Fix64::One;

    /// Not 0: it cannot be dodged.
    std::uint8_t mustBe = 0;
    Fix64 critOdds;
    /// A `CritType`.
    std::uint8_t critType = 0;
    /// A factor on damage and healing.
    Fix64 crit = Fix64::One;

    /// 0 heals at once, 1 stores the amount on the owner, 2 does both and stores by `bloodSucking2`.
    std::uint8_t bloodSuckType = 0;
    Fix64 bloodSucking;
    Fix64 bloodSucking2;

    /// Ids; 0 is none.
    std::uint32_t hitStatusId = 0;
    std::uint32_t killBuffTriggerGroup = 0;
    std::uint32_t damageEffect = 0;
    std::uint32_t treatEffect = 0;
    std::uint32_t damageAudio = 0;
    float damageAudioVolume = 0;
};

/// When a skill's "Crit" factor applies.
namespace CritType {
/// In the core of the area.
inline constexpr std::uint8_t Core = 1;
/// Always, squared once for each hit of the cast on that target.
inline constexpr std::uint8_t Growing = 2;
inline constexpr std::uint8_t FirstBullets = 3;
inline constexpr std::uint8_t LowHp = 4;
/// The more, the fewer opponents are left.
inline constexpr std::uint8_t FewOpponents = 5;
} // namespace CritType

} // namespace Vantor
