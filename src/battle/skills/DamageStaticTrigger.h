#pragma once

#include "battle/model/BattleTypes.h"

#include <span>

namespace Nimbus {
struct CfgSkillBuffTrigger;
}

namespace Vantor {

class SkillInstance;

/// Who receives the buff group of a buff trigger row.
enum class DamageBuffTriggerType : std::uint8_t {
    Target = 1,
    Self,
    AllFriend,
    FriendInRange,
    EnemyInRange,
    FriendInTarget,
    EnemyInTarget,
    TargetOnDamage,
    FriendInRangeNoSelf,
    /// These two last only while the receiver stays among the targets.
    FriendInRangeOnce,
    EnemyInRangOnce,
    AllEnemy,
    LockTarget,
    MaxAtkFriend,
};

/// The steps around a hit that all striking triggers share.
namespace DamageStaticTrigger {

using BuffRows = std::span<const CfgSkillBuffTrigger* const>;

/// The cast on whose behalf buffs are handed out.
struct Cast {
    SkillInstance& instance;
    /// What runs the script: the sender, or its bullet.
    CharacterInfo& owner;
    CharacterInfo& sender;
    std::int32_t skillCampId;
    std::uint32_t skillTimes;
};

/// The sender's own odds; with type 1 plus `critOdds` against a target with at most `critOddsParam` per mille of its
/// HP.
Fix64 CalCritOdds(const CharacterInfo& sender, const CharacterInfo& target, std::uint8_t critOddsType,
                  Fix64 critOddsParam, Fix64 critOdds);

/// Applies, `activeBuff` times, the groups that the sender has made activatable on each living target.
void ActiveBuffTrigger(const Cast& cast, const CharacterList& targets, std::uint32_t activeBuff);

/// None for group 0; a missing group is logged.
BuffRows GetBuffRows(std::uint32_t groupId);
DamageBuffTriggerType TypeOf(const CfgSkillBuffTrigger& row);

/// Draws the row's chance, appends its receivers to `buffTriggers` and gives them its group, each with a second
/// draw. The run's earlier receivers are passed over; the caller adds these to them after its last row.
void DamageBuffTrigger(const Cast& cast, const CharacterList& targets, const CfgSkillBuffTrigger& row,
                       CharacterList& buffTriggers);

} // namespace DamageStaticTrigger

} // namespace Vantor
